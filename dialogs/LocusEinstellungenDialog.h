// The locus settings dialog: start values and steps of the locus's two parameters, the number of
// meshes, jump suppression, the clipping box and the fitting to circles. Every change reaches the
// locus at once, which recomputes itself, and the view redraws. A modeless window of its locus,
// hidden when the locus goes.
#pragma once

#include <wx/dialog.h>

#include "dialogs/LiveNumberFields.h"
#include "objects/GuiServices.h"

class KynLocus;
class TestGLCanvas;
class wxCheckBox;
class wxSlider;
class wxSpinCtrl;
class wxSpinCtrlDbl;
class wxTextCtrl;

class LocusEinstellungenDialog : public wxDialog, public PropertyWindow {
public:
    static constexpr int DialogId = 10043;
    enum ControlId {
        StartXId = 10044,
        StartYId = 10045,
        StepXId = 10049,
        StepYId = 10051,
        MeshCountId = 10054,
        JumpCheckId = 10033,
        JumpSizeId = 10145,
        ClipSliderId = 10060,
        ClipTextId = 10068,
        CircleXId = 10000,
        CircleYId = 10001,
    };

    LocusEinstellungenDialog() = default;
    LocusEinstellungenDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxSize(400, 300),
                             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX |
                                          wxRESIZE_BORDER);
    ~LocusEinstellungenDialog() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Attaches the dialog to its locus and the view it redraws; it takes the locus's name.
    void Attach(KynLocus* locus, TestGLCanvas* view);
    KynLocus* GetLocus() const { return m_locus; }

    // PropertyWindow.
    void SetTitle(const wxString& title) override { wxDialog::SetTitle(title); }
    void ObjectGone() override;
    // Fills the controls from the locus; a value beyond a control's range widens it, so that a
    // later change elsewhere never writes a different value back.
    void ShowObjectValues() override;

private:
    void CreateControls();
    void OnChange(wxCommandEvent& event);
    void OnClipSlider(wxCommandEvent& event);
    void ApplyToLocus();

    wxSpinCtrlDbl* m_startX = nullptr;
    wxSpinCtrlDbl* m_startY = nullptr;
    wxSpinCtrlDbl* m_stepX = nullptr;
    wxSpinCtrlDbl* m_stepY = nullptr;
    wxSpinCtrl* m_meshCount = nullptr;
    wxCheckBox* m_jump = nullptr;
    wxSpinCtrl* m_jumpSize = nullptr;
    wxSlider* m_clipSlider = nullptr;
    wxTextCtrl* m_clipText = nullptr;
    LiveNumberFields m_clipField;
    wxCheckBox* m_circleX = nullptr;
    wxCheckBox* m_circleY = nullptr;
    TestGLCanvas* m_view = nullptr;
    KynLocus* m_locus = nullptr;
    bool m_loading = false;

    wxDECLARE_DYNAMIC_CLASS(LocusEinstellungenDialog);
};
