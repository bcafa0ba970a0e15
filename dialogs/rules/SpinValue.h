// The number behind a real-valued spin control, without its window: range, increment, snapping,
// the printed form, reading typed text, and what arrows, keys and typed text do to the value.
// The window (dialogs/wxSpinCtrlDbl) shows the text and sends the events these rules decide.
#pragma once

#include <optional>

#include <wx/string.h>

class SpinValue {
public:
    enum Format { FormatFixed = 0, FormatExponential = 1, FormatGeneral = 2 };

    SpinValue() { SetDigits(-1, FormatGeneral); }
    SpinValue(double minimum, double maximum, double initial, double increment);

    double Value() const { return m_value; }
    double DefaultValue() const { return m_default; }
    double Increment() const { return m_increment; }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    const wxString& FormatText() const { return m_format; }

    // Minimum not above maximum; without a valid range every value is in it.
    bool HasValidRange() const { return m_minimum <= m_maximum; }
    bool IsInRange(double value) const;

    // Takes `value` (snapped to the increment's grid when snapping is on) when it is in the
    // range; the stored value is what the printed text reads back as. False, and nothing
    // changed, outside the range.
    bool SetValue(double value);
    // The value's text as the control shows it.
    wxString Text() const { return Print(m_value); }
    wxString Print(double value) const;

    // Stores the range; a value beyond a valid new range moves to its nearer end.
    void SetRange(double minimum, double maximum);
    void SetIncrement(double increment);
    void SetSnapToIncrement(bool snap);
    // Digits below -1 change nothing; -1 with the general kind prints "%lg".
    void SetDigits(int digits, Format kind);

    // A typed text as a number, as every dialog field reads one (a decimal comma included); none
    // for a text that is no number or one beyond what a construction file keeps.
    static std::optional<double> Parse(const wxString& text);

    // Typed text applied (Enter, focus loss, before a step). Answers whether the value changed.
    // With forceValid a number outside a valid range is clamped into it; otherwise it changes
    // nothing. Text that is no number changes nothing; the caller reprints the value when
    // forceValid is set.
    bool ApplyTyped(const wxString& text, bool forceValid);
    // One arrow-button step up or down: the value moves by the increment when the result is in
    // the range; false (and no event) otherwise.
    bool Step(bool up);
    // An arrow or page key with its modifiers: the value moves by increment × multiplier (× 10
    // for pages) when the result is in the range; the key sends its event either way.
    void KeyStep(double increments);
    static double KeyMultiplier(bool shift, bool ctrl, bool alt);
    // The integer a spin event carries: value + 0.5 truncated toward zero.
    static int EventInteger(double value);

private:
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_value = 0.0;
    double m_default = 0.0;
    double m_increment = 1.0;
    int m_digits = -1;
    bool m_snap = false;
    wxString m_format;
};
