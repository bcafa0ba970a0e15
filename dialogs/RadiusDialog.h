// The radius dialog: where the radius of a new sphere or circle comes from (a new slider, a new
// expression, or an existing slider or expression), with the texts after "Value:" and "Name:".
// It only collects them; the document builds the radius object from the answer.
#pragma once

#include <wx/dialog.h>

#include "objects/GuiServices.h"

class wxCloseEvent;
class wxCommandEvent;
class wxTextCtrl;

class RadiusDialog : public wxDialog {
public:
    static constexpr int DialogId = 10443;
    enum ControlId {
        ValueId = 10444,
        NameId = 10445,
        NewSliderId = 10447,
        NewExpressionId = 10448,
        ExistingId = 10449,
    };

    RadiusDialog() { Init(); }
    RadiusDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                              wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // The members as they stand: after OK what the user chose, else the initial ones.
    RadiusAnswer Answer() const;

    wxString RadiusName;
    wxString RadiusValue;
    bool UseNewSlider;
    bool UseNewExpression;
    bool UseExisting;

private:
    void Init();
    void CreateControls();
    void OnUseNewSlider(wxCommandEvent& event);
    void OnUseNewExpression(wxCommandEvent& event);
    void OnUseExisting(wxCommandEvent& event);
    void OnCloseBox(wxCloseEvent& event);

    wxTextCtrl* m_value = nullptr;
    wxTextCtrl* m_name = nullptr;

    wxDECLARE_DYNAMIC_CLASS(RadiusDialog);
    wxDECLARE_EVENT_TABLE();
};

// Runs the radius dialog modally over the parent and answers its members, however it was closed.
RadiusAnswer RunRadiusDialog(wxWindow* parent, const wxString& caption);
