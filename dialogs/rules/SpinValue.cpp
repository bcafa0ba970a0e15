// Rules of the real-valued spin control's number.
#include "dialogs/rules/SpinValue.h"

#include <cmath>

#include "objects/Einstellungen.h"
#include "objects/TypedNumber.h"

// Keeps one number together with the printf format that shows it, and lets changes to the number
// run through SetValue. That method checks the range, snaps if asked, and stores what the printed
// text reads back as, so text and value agree. SetIncrement, SetSnapToIncrement and SetDigits
// therefore end by setting the current value again under the new rule. Typed text, steps and keys
// each decide what to do outside the range before or by calling SetValue.
SpinValue::SpinValue(double minimum, double maximum, double initial, double increment)
    : m_minimum(minimum), m_maximum(maximum), m_value(initial), m_default(initial),
      m_increment(increment) {
    SetDigits(-1, FormatGeneral);
}

bool SpinValue::IsInRange(double value) const {
    return !HasValidRange() || (m_minimum <= value && value <= m_maximum);
}

wxString SpinValue::Print(double value) const { return wxString::Format(m_format, value); }

bool SpinValue::SetValue(double value) {
    if (!IsInRange(value))
        return false;
    if (m_snap && m_increment != 0) {
        // The grid starts at the default value, not at 0 or the minimum. With default 1 and
        // increment 0.5, 2.3 lies 2.6 steps away and becomes 2.5; a value halfway between two grid
        // points takes the upper one. A quotient that is not finite leaves the value unsnapped.
        const double steps = (value - m_default) / m_increment;
        if (std::isfinite(steps)) {
            const double below = std::floor(steps), above = std::ceil(steps);
            value = m_default + m_increment * (steps - below < above - steps ? below : above);
        }
    }
    // The stored value is the one the text shows.
    m_value = Parse(Print(value)).value_or(value);
    return true;
}

void SpinValue::SetRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    // A minimum above the maximum is stored as well and switches the limits off, so there is no
    // end to move the value to.
    if (!HasValidRange())
        return;
    if (m_value > m_maximum)
        SetValue(m_maximum);
    else if (m_value < m_minimum)
        SetValue(m_minimum);
}

void SpinValue::SetIncrement(double increment) {
    m_increment = increment;
    SetValue(m_value);
}

void SpinValue::SetSnapToIncrement(bool snap) {
    m_snap = snap;
    SetValue(m_value);
}

void SpinValue::SetDigits(int digits, Format kind) {
    if (digits < -1)
        return;
    if (digits == -1 && kind != FormatGeneral) {
        // The increment's own decimals, as it prints in general notation.
        const wxString increment = wxString::Format("%lg", m_increment);
        // An increment of 0.25 prints as "0.25": length 4, point at 1, so 2 decimals.
        const int point = increment.Find('.');
        digits = point == wxNOT_FOUND ? 0 : static_cast<int>(increment.length()) - point - 1;
    }
    m_digits = digits;
    if (kind == FormatGeneral)
        m_format = digits == -1 ? wxString("%lg") : wxString::Format("%%.%dlg", digits);
    else if (kind == FormatExponential)
        m_format = wxString::Format("%%.%dle", digits);
    else
        m_format = wxString::Format("%%.%dlf", digits);
    // Rounds the stored value to the new format: 2.345 becomes 2.3 with one fixed decimal, and
    // more digits later do not bring the rest back.
    SetValue(m_value);
}

std::optional<double> SpinValue::Parse(const wxString& text) {
    const TypedNumber number = ReadTypedNumber(text);
    return number ? std::optional<double>(number.value) : std::nullopt;
}

bool SpinValue::ApplyTyped(const wxString& text, bool forceValid) {
    std::optional<double> typed = Parse(text);
    if (!typed)
        return false;
    double value = *typed;
    if (HasValidRange()) {
        if (!forceValid && !IsInRange(value))
            return false;
        if (forceValid)
            value = value > m_maximum ? m_maximum : value < m_minimum ? m_minimum : value;
    }
    if (value == m_value)
        return false;
    SetValue(value);
    return true;
}

bool SpinValue::Step(bool up) {
    // A step past the end is refused, not shortened: at 99.5 with increment 1 and maximum 100 the
    // value stays 99.5.
    const double next = m_value + (up ? m_increment : -m_increment);
    if (!IsInRange(next))
        return false;
    SetValue(next);
    return true;
}

void SpinValue::KeyStep(double increments) { SetValue(m_value + m_increment * increments); }

double SpinValue::KeyMultiplier(bool shift, bool ctrl, bool alt) {
    return (shift ? 2.0 : 1.0) * (ctrl ? 10.0 : 1.0) * (alt ? 100.0 : 1.0);
}

int SpinValue::EventInteger(double value) { return TruncatedToInt(value + 0.5); }
