// The animation settings dialog: start, stop and step of an animation's curve parameter as texts.
// Start and stop can be taken from where the animation's point now lies on its curve; "Werte
// uebernehmen" and OK write the three numbers into the animation, the close box drops what was
// typed. A modeless window of its animation, closed when the animation goes.
#pragma once

#include <wx/dialog.h>

#include "objects/GuiServices.h"

class KynAnimation;
class KynLinear;
class KynPoint;
class TestGLCanvas;
class wxTextCtrl;

class DialogAnimationseinstellungen : public wxDialog, public PropertyWindow {
public:
    static constexpr int DialogId = 10288;
    enum ControlId {
        StartTextId = 10289,
        StopTextId = 10290,
        StepTextId = 10291,
        TakeStartId = 10292,
        TakeStopId = 10293,
        ApplyId = 10294,
    };

    DialogAnimationseinstellungen();
    DialogAnimationseinstellungen(wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxSize(400, 300),
                                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX |
                                               wxRESIZE_BORDER);
    ~DialogAnimationseinstellungen() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Attaches the dialog to its animation; it takes the animation's name. The view's document
    // is marked modified by applied values.
    void SetAnimation(KynAnimation* animation, TestGLCanvas* view);
    KynAnimation* GetAnimation() const { return m_animation; }

    // PropertyWindow.
    void SetTitle(const wxString& title) override { wxDialog::SetTitle(title); }
    void ObjectGone() override;
    // The animation's start, end and step into the fields, without text events.
    void ShowObjectValues() override;

private:
    void CreateControls();
    // The parameter of the point's place on the curve into the field; nothing else changes.
    // Nothing happens unless the animation's parents are a point and a curve.
    void TakeFromDrawing(wxTextCtrl* field);
    void OnTakeStart(wxCommandEvent& event);
    void OnTakeStop(wxCommandEvent& event);
    // The three fields into the animation, all or none: a field that is not one number is
    // refused with a message naming it. False when refused.
    bool ApplyFields();
    void OnApply(wxCommandEvent& event);
    // Applies, then hides; a refused field keeps the dialog open.
    void OnOk(wxCommandEvent& event);
    // Hides without applying; the next opening shows the animation's values again.
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // The animation's parents, looked up at each use: null unless they are a point and a curve.
    KynPoint* AnimatedPoint() const;
    KynLinear* Curve() const;

    wxTextCtrl* m_start = nullptr;
    wxTextCtrl* m_stop = nullptr;
    wxTextCtrl* m_step = nullptr;
    // The validators' texts: shown when the dialog is shown, taken back by OK.
    wxString m_startValue;
    wxString m_stopValue;
    wxString m_stepValue;
    TestGLCanvas* m_view = nullptr;
    KynAnimation* m_animation = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DialogAnimationseinstellungen);
};
