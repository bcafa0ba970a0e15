// The real-valued spin control's window: text field, arrow buttons, keys and focus.
#include "dialogs/wxSpinCtrlDbl.h"

#include <algorithm>
#include <cmath>

#include <wx/spinctrl.h>
#include <wx/valtext.h>

#include "dialogs/ArrowButtons.h"
#include "dialogs/FieldWidth.h"

// Joins a text field and arrow buttons around one SpinValue, which holds the number and decides
// what an input does to it. Typed text enters through ApplyTypedText, arrows through Step and keys
// through OnTextChar. After a change ShowValue writes the number to the field before SendSpinEvent
// reports it, because the event takes its text from the field. The field's modified flag tells
// typed text from shown text. Control and field point at each other, and whichever is destroyed
// first clears the other's pointer.
wxIMPLEMENT_DYNAMIC_CLASS(wxSpinCtrlDbl, wxControl);

namespace {

// The arrow buttons report steps only; their own position stays in the middle of this range.
constexpr int SpinButtonRange = 1000;

} // namespace

wxSpinCtrlDblTextCtrl::wxSpinCtrlDblTextCtrl(wxSpinCtrlDbl* owner, wxWindowID id,
                                             const wxString& value, const wxSize& size,
                                             const wxValidator& validator)
    : wxTextCtrl(owner, id, value, wxPoint(0, 0), size, wxTE_PROCESS_ENTER | wxTE_NOHIDESEL,
                 validator, "text"),
      m_owner(owner) {
    Bind(wxEVT_CHAR, &wxSpinCtrlDblTextCtrl::OnChar, this);
    Bind(wxEVT_KILL_FOCUS, &wxSpinCtrlDblTextCtrl::OnKillFocus, this);
    // Enter arrives as this event only because the field was made with wxTE_PROCESS_ENTER.
    Bind(wxEVT_TEXT_ENTER, &wxSpinCtrlDblTextCtrl::OnEnter, this);
}

// Clears the control's pointer when the field is destroyed first, so the control's checks of
// m_text hold.
wxSpinCtrlDblTextCtrl::~wxSpinCtrlDblTextCtrl() {
    if (m_owner)
        m_owner->m_text = nullptr;
}

void wxSpinCtrlDblTextCtrl::OnChar(wxKeyEvent& event) {
    if (m_owner)
        m_owner->OnTextChar(event);
    else
        event.Skip();
}

void wxSpinCtrlDblTextCtrl::OnKillFocus(wxFocusEvent& event) {
    if (m_owner)
        m_owner->ApplyTypedText(true, true);
    // Skipped so that the native field still does its own focus handling.
    event.Skip();
}

void wxSpinCtrlDblTextCtrl::OnEnter(wxCommandEvent& event) {
    if (m_owner)
        m_owner->ApplyTypedText(true, true);
    event.Skip();
}

wxSpinCtrlDbl::wxSpinCtrlDbl(wxWindow* parent, wxWindowID id, const wxString& value,
                             const wxPoint& pos, const wxSize& size, long style, int min, int max,
                             int initial, const wxString& name) {
    Create(parent, id, value, pos, size, style, min, max, initial, 1.0, -1, name);
}

// The field forgets its owner before it is deleted, so neither its destructor nor a late focus
// event reaches back into a control being destroyed. Deleting a child window also takes it off the
// parent's list, so the base class does not delete it again.
wxSpinCtrlDbl::~wxSpinCtrlDbl() {
    if (m_text) {
        m_text->ForgetOwner();
        delete m_text;
    }
    delete m_spin;
}

bool wxSpinCtrlDbl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& pos, const wxSize& size, long style, double min,
                           double max, double initial, double increment, int digits,
                           const wxString& name) {
    if (!wxControl::Create(parent, id, pos, size, style | wxNO_BORDER, wxDefaultValidator, name))
        return false;
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
    wxSize shown = size;
    // Measuring makes temporary child windows, so it has to come after wxControl::Create.
    const wxSize best = DoGetBestSize();
    if (shown.x == -1)
        shown.x = best.x;
    if (shown.y == -1)
        shown.y = best.y;

    // Filters single characters only, with comma and exponent allowed; whether they form a number
    // is decided by SpinValue::Parse.
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    validator.SetCharIncludes(" 0123456789+-.,eE");
    m_spin = new ArrowButtons(this, id, wxPoint(0, 0), wxSize(-1, shown.y),
                              wxSP_VERTICAL | wxSP_ARROW_KEYS | wxSP_WRAP, "wxSpinButton");
    m_spin->SetRange(-SpinButtonRange, SpinButtonRange);
    m_spin->SetValue(0);
    m_spin->Bind(wxEVT_SPIN_UP, &wxSpinCtrlDbl::OnSpinUp, this);
    m_spin->Bind(wxEVT_SPIN_DOWN, &wxSpinCtrlDbl::OnSpinDown, this);
    m_text = new wxSpinCtrlDblTextCtrl(this, id, value,
                                       wxSize(shown.x - m_spin->GetSize().x, shown.y), validator);
    Bind(wxEVT_KILL_FOCUS, &wxSpinCtrlDbl::OnKillFocus, this);
    Bind(wxEVT_SIZE, &wxSpinCtrlDbl::OnSize, this);
    SetSize(shown);
    SetMinSize(shown);
    LayOut();

    // The number starts from `initial` even when `value` is given; that text then stays in the
    // field as passed.
    m_number = SpinValue(min, max, initial, increment);
    m_number.SetDigits(digits, SpinValue::FormatGeneral);
    if (value.empty())
        ShowValue();
    return true;
}

void wxSpinCtrlDbl::ShowValue() {
    if (!m_text)
        return;
    const wxString text = m_number.Text();
    // wxTextCtrl::SetValue sends a text event, so an unchanged text is not set again.
    if (m_text->GetValue() != text)
        m_text->SetValue(text);
    // Marks the text as shown, not typed, so the next step or key does not read it back in.
    m_text->SetModified(false);
}

void wxSpinCtrlDbl::SetValue(double value) {
    if (m_text && m_number.SetValue(value))
        ShowValue();
}

// On a range of 0 to 100, 150 makes it 0 to 150 and is then shown. Infinity and NaN are turned
// away first, as they would spoil the limits.
void wxSpinCtrlDbl::SetValueWidening(double value) {
    if (!std::isfinite(value))
        return;
    if (!m_number.IsInRange(value))
        m_number.SetRange(std::min(m_number.Minimum(), value), std::max(m_number.Maximum(), value));
    SetValue(value);
}

void wxSpinCtrlDbl::SetValueText(const wxString& text, bool force) {
    if (!m_text)
        return;
    if (const auto value = SpinValue::Parse(text)) {
        SetValue(*value);
    } else if (force) {
        // ChangeValue sends no text event. The forced text lasts until Enter or a focus loss, when
        // ApplyTypedText finds no number in it and shows the value again.
        m_text->ChangeValue(text);
        m_text->SetModified(false);
    }
}

void wxSpinCtrlDbl::SetRange(double minimum, double maximum) {
    // The new range may move the value, so the field is refreshed afterwards.
    m_number.SetRange(minimum, maximum);
    ShowValue();
}

void wxSpinCtrlDbl::SetIncrement(double increment) {
    m_number.SetIncrement(increment);
    ShowValue();
}

void wxSpinCtrlDbl::SetDigits(int digits, SpinValue::Format kind) {
    m_number.SetDigits(digits, kind);
    ShowValue();
}

bool wxSpinCtrlDbl::SetFont(const wxFont& font) { return m_text && m_text->SetFont(font); }

// Can be called repeatedly for one input: after ShowValue the text reads back as the stored value,
// so a second call finds no change and sends no second event.
void wxSpinCtrlDbl::ApplyTypedText(bool sendEvent, bool forceValid) {
    if (!m_text)
        return;
    if (m_number.ApplyTyped(m_text->GetValue(), forceValid)) {
        ShowValue();
        if (sendEvent)
            SendSpinEvent();
    } else if (forceValid && !SpinValue::Parse(m_text->GetValue())) {
        // No number: the field shows the value again.
        m_text->SetValue(m_number.Text());
        m_text->SetModified(false);
    }
}

void wxSpinCtrlDbl::SendSpinEvent() {
    wxSpinEvent event(wxEVT_SPINCTRL, GetId());
    event.SetEventObject(this);
    // The integer is only a rounded form; the number with its decimals travels in the event's
    // string.
    event.SetInt(SpinValue::EventInteger(m_number.Value()));
    if (m_text)
        event.SetString(m_text->GetValue());
    ProcessWindowEvent(event);
}

void wxSpinCtrlDbl::Step(bool up) {
    // The arrows go back to the middle once their event is over: the toolkit stores the position
    // they reported after the handlers ran, and one set meanwhile would count as a step back.
    CallAfter([this] { m_spin->SetValue(0); });
    // Typed text is taken in without an event of its own, so the step's event covers both: 7 typed
    // over 3, then up by 1, reports 8 once.
    if (m_text && m_text->IsModified())
        ApplyTypedText(false, true);
    if (m_number.Step(up)) {
        ShowValue();
        SendSpinEvent();
    }
}

void wxSpinCtrlDbl::OnSpinUp(wxSpinEvent&) { Step(true); }
void wxSpinCtrlDbl::OnSpinDown(wxSpinEvent&) { Step(false); }

// Up and down move by one increment and the page keys by ten, times the modifiers: Shift with Page
// Up gives 20 increments. Keys handled here are not skipped, so the field does not act on them as
// well.
void wxSpinCtrlDbl::OnTextChar(wxKeyEvent& event) {
    const double multiplier =
        SpinValue::KeyMultiplier(event.ShiftDown(), event.ControlDown(), event.AltDown());
    double increments = 0;
    switch (event.GetKeyCode()) {
    case WXK_UP:
        increments = multiplier;
        break;
    case WXK_DOWN:
        increments = -multiplier;
        break;
    case WXK_PAGEUP:
        increments = 10 * multiplier;
        break;
    case WXK_PAGEDOWN:
        increments = -10 * multiplier;
        break;
    case WXK_ESCAPE:
        ResetToDefault();
        SendSpinEvent();
        return;
    case WXK_SPACE:
        // Space throws away what was typed and shows the stored number again, without a spin
        // event.
        m_text->SetValue(m_number.Text());
        m_text->SetModified(false);
        return;
    case WXK_TAB:
        // Navigation starts from the control, not from the field inside it, so Tab leaves the
        // control as a whole; with Ctrl it asks for a change of window.
        Navigate((event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                    : wxNavigationKeyEvent::IsForward) |
                 (event.ControlDown() ? wxNavigationKeyEvent::WinChange : 0));
        return;
    default:
        // Other keys go on to the field, where they are typed as usual.
        event.Skip();
        return;
    }
    // Typed text comes first, so the increments are added to the number the user sees.
    if (m_text->IsModified())
        ApplyTypedText(false, true);
    m_number.KeyStep(increments);
    ShowValue();
    SendSpinEvent();
}

// Focus given to the control goes to the field, where keys are handled.
void wxSpinCtrlDbl::SetFocus() {
    if (m_text)
        m_text->SetFocus();
    else
        wxControl::SetFocus();
}

void wxSpinCtrlDbl::OnKillFocus(wxFocusEvent& event) {
    ApplyTypedText(true, true);
    event.Skip();
}

void wxSpinCtrlDbl::OnSize(wxSizeEvent& event) {
    LayOut();
    event.Skip();
}

// The arrows keep their width and the field takes the rest: at 100 pixels with arrows of 16 the
// field gets 84. Without both children there is nothing to place.
void wxSpinCtrlDbl::LayOut() {
    if (!m_spin || !m_text)
        return;
    const wxSize size = GetClientSize();
    const int buttonWidth = m_spin->GetSize().x;
    m_text->SetSize(0, 0, size.x - buttonWidth, size.y);
    m_spin->SetSize(size.x - buttonWidth, 0, -1, size.y);
}

wxSize wxSpinCtrlDbl::DoGetBestSize() const {
    // The height of the framework's integer spin control; the width of a field that shows a
    // typical number whole beside the arrows. Taken once.
    static wxSize best;
    // The static result is shared by all controls of this class, so the probes are made for the
    // first measurement only.
    if (best == wxSize()) {
        auto* self = const_cast<wxSpinCtrlDbl*>(this);
        auto* probe = new wxSpinCtrl(self, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0, "wxSpinCtrl");
        auto* field = new wxTextCtrl(self, wxID_ANY);
        auto* arrows = new ArrowButtons(self, wxID_ANY);
        best = wxSize(WidthToShow(*field, TypicalNumber) + arrows->GetBestSize().x,
                      std::max(probe->GetBestSize().y, 22));
        // The probes are real children of this control and would stay in it if they were not
        // destroyed.
        for (wxWindow* made : std::initializer_list<wxWindow*>{probe, field, arrows})
            made->Destroy();
    }
    return best;
}
