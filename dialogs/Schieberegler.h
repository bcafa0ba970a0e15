// The slider dialog: minimum, maximum and value of a slider object, each change applied at once
// to the slider and what is built on it. Run modally by the object editor.
#pragma once

#include <wx/dialog.h>

#include "dialogs/LiveNumberFields.h"

class KynSchieberegler;
class TestGLCanvas;
class wxSpinCtrlDbl;
class wxTextCtrl;

class Schieberegler : public wxDialog {
public:
    static constexpr int DialogId = 10034;
    enum ControlId {
        MinimumId = 10061,
        MaximumId = 10062,
        ValueTextId = 10331,
    };

    Schieberegler() = default;
    Schieberegler(wxWindow* parent, wxWindowID id, const wxString& caption,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    void SetSlider(KynSchieberegler* slider, TestGLCanvas* view);
    // Fills the fields from the slider; a bound beyond the controls' range widens it.
    void LoadFromSlider();

private:
    void CreateControls();
    void OnChange(wxCommandEvent& event);
    // Bounds, then the typed value where it is a number inside them, into the slider.
    void ApplyToSlider();

    wxSpinCtrlDbl* m_minimum = nullptr;
    wxSpinCtrlDbl* m_maximum = nullptr;
    wxTextCtrl* m_value = nullptr;
    LiveNumberFields m_valueField;
    KynSchieberegler* m_slider = nullptr;
    TestGLCanvas* m_view = nullptr;
    bool m_loading = false;

    wxDECLARE_DYNAMIC_CLASS(Schieberegler);
};
