// Fields applied as they are typed: what they take, how a field not taken looks, and OK.
#include "dialogs/LiveNumberFields.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/textctrl.h>

#include "objects/GuiServices.h"
#include "objects/TypedNumber.h"

namespace {

// A light red behind a text the dialog does not take.
const wxColour UntakenBackground(255, 205, 205);

} // namespace

// A text such as "1e" gives no value and enters the field in m_untaken; the next readable text
// takes it out again through Taken.
std::optional<double> LiveNumberFields::Read(wxTextCtrl& field, const wxString& name) {
    const TypedNumber number = ReadTypedNumber(field.GetValue());
    if (number) {
        Taken(field);
        return number.value;
    }
    const wxString refusal = TypedNumberRefusal(number.fault, name);
    // A field has at most one entry. A new refusal replaces the old one in place, so the front
    // entry stays the field that has been untaken longest.
    const auto marked = std::find_if(m_untaken.begin(), m_untaken.end(),
                                     [&](const Untaken& entry) { return entry.field == &field; });
    if (marked == m_untaken.end())
        m_untaken.push_back({&field, refusal});
    else
        marked->refusal = refusal;
    field.SetBackgroundColour(UntakenBackground);
    field.SetToolTip(refusal);
    field.Refresh();
    return std::nullopt;
}

void LiveNumberFields::Taken(wxTextCtrl& field) {
    const auto marked = std::find_if(m_untaken.begin(), m_untaken.end(),
                                     [&](const Untaken& entry) { return entry.field == &field; });
    if (marked == m_untaken.end())
        return;
    m_untaken.erase(marked);
    // The null colour gives the field its default background back.
    field.SetBackgroundColour(wxNullColour);
    field.UnsetToolTip();
    field.Refresh();
}

void LiveNumberFields::AllTaken() {
    // Each call removes the front entry, so the loop ends. The reference passed is to the control,
    // not to the entry being erased.
    while (!m_untaken.empty())
        Taken(*m_untaken.front().field);
}

void LiveNumberFields::RefuseAtOk(wxWindow& window) {
    // The handler captures this object, so it must neither move nor end while the window can still
    // send the event.
    window.Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            if (m_untaken.empty()) {
                // Skipping passes the click on to the dialog's own OK handling; without it the
                // dialog stays open.
                event.Skip();
                return;
            }
            ShowUserMessage(m_untaken.front().refusal);
            m_untaken.front().field->SetFocus();
        },
        wxID_OK);
}
