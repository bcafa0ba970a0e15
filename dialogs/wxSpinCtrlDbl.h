// A spin control for real numbers: a text field for typing the number and arrow buttons that
// step it by an increment. Its number follows the rules of SpinValue; it reports a change as the
// framework's spin-control event (a wxSpinEvent) under its own id, and every text change of its
// field as a text event under the same id.
#pragma once

#include <wx/control.h>
#include <wx/textctrl.h>

#include "dialogs/rules/SpinValue.h"

class wxSpinButton;
class wxSpinEvent;
class wxSpinCtrlDbl;

// The text field inside the control; it hands its keys and its loss of focus to the control.
class wxSpinCtrlDblTextCtrl : public wxTextCtrl {
public:
    wxSpinCtrlDblTextCtrl(wxSpinCtrlDbl* owner, wxWindowID id, const wxString& value,
                          const wxSize& size, const wxValidator& validator);
    ~wxSpinCtrlDblTextCtrl() override;
    void ForgetOwner() { m_owner = nullptr; }

private:
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnEnter(wxCommandEvent& event);

    wxSpinCtrlDbl* m_owner;
};

class wxSpinCtrlDbl : public wxControl {
public:
    wxSpinCtrlDbl() = default;
    // The dialogs' constructor: an integer range and start value, increment 1, "%lg".
    wxSpinCtrlDbl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0, int min = 0, int max = 100, int initial = 0,
                  const wxString& name = "wxSpinCtrlDbl");
    ~wxSpinCtrlDbl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                const wxSize& size, long style, double min, double max, double initial,
                double increment, int digits, const wxString& name);

    double GetValue() const { return m_number.Value(); }
    void SetValue(double value);
    // The value shown even outside the range, which then widens to take it in; a value that is
    // no finite number changes nothing.
    void SetValueWidening(double value);
    // A number text becomes the value; other text shows as it is only when forced.
    void SetValueText(const wxString& text, bool force);
    void SetRange(double minimum, double maximum);
    void SetIncrement(double increment);
    void SetDigits(int digits, SpinValue::Format kind = SpinValue::FormatGeneral);
    void ResetToDefault() { SetValue(m_number.DefaultValue()); }
    bool HasValidRange() const { return m_number.HasValidRange(); }
    bool IsInRange(double value) const { return m_number.IsInRange(value); }
    bool SetFont(const wxFont& font) override;
    // The typed text becomes the value (Enter, focus loss, before a step).
    void ApplyTypedText(bool sendEvent, bool forceValid);
    void SendSpinEvent();
    wxTextCtrl* GetTextCtrl() const { return m_text; }

    void SetFocus() override;

private:
    friend class wxSpinCtrlDblTextCtrl;
    // Shows the number's text when it differs from the field's (sending the field's text event).
    void ShowValue();
    void Step(bool up);
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    void OnTextChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    wxSize DoGetBestSize() const override;
    void LayOut();

    SpinValue m_number;
    wxSpinButton* m_spin = nullptr;
    wxSpinCtrlDblTextCtrl* m_text = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxSpinCtrlDbl);
};
