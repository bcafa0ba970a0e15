// The point coordinates dialog: the three coordinates of one point, each with arrow buttons in
// steps of 0.1, and "Punkt fixieren". Every change moves the point and what is built on it at
// once and redraws the view. A modeless window of its point, closed when the point goes.
#pragma once

#include <wx/dialog.h>

#include "dialogs/SpinTextRow.h"

#include "objects/GuiServices.h"

class KynPoint;
class TestGLCanvas;
class wxCheckBox;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class PunktDazuDialog : public wxDialog, public PropertyWindow {
public:
    static constexpr int DialogId = 10077;
    enum ControlId {
        XSpinId = 10078,
        XTextId = 10079,
        YSpinId = 10080,
        YTextId = 10081,
        ZSpinId = 10082,
        ZTextId = 10083,
        FixedId = 10071,
    };

    PunktDazuDialog() = default;
    PunktDazuDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~PunktDazuDialog() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Attaches the dialog to its point and the view it redraws; it takes the point's name.
    void Attach(KynPoint* point, TestGLCanvas* view);
    KynPoint* GetPoint() const { return m_point; }

    // PropertyWindow.
    void SetTitle(const wxString& title) override { wxDialog::SetTitle(title); }
    void ObjectGone() override;
    // Fills the fields from the point; nothing moves meanwhile.
    void ShowObjectValues() override;

private:
    void CreateControls();
    void OnSpin(wxSpinEvent& event);
    void OnText(wxCommandEvent& event);
    void OnFixed(wxCommandEvent& event);
    // The dialog's coordinates and fixed flag into the point; its dependents follow; one redraw.
    void ApplyToPoint();

    // x, y and z.
    SpinTextValues m_rows;
    wxCheckBox* m_fixed = nullptr;
    TestGLCanvas* m_view = nullptr;
    KynPoint* m_point = nullptr;
    float m_x = 0, m_y = 0, m_z = 0;
    bool m_loading = false;

    wxDECLARE_DYNAMIC_CLASS(PunktDazuDialog);
};
