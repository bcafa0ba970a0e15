// The coordinate dialogs' value row.
#include "dialogs/SpinTextRow.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/ArrowButtons.h"
#include "objects/Einstellungen.h"

// Builds rows of label, arrows and text, and keeps each row's number in step with both controls.
// Arrows hold whole positions, which are the number times stepsPerUnit. A dialog passes its arrow
// events to FromArrows and its text events to FromText; the row they answer tells it which number
// changed, and no row means there is nothing to apply. The numbers stay the caller's and are
// reached through pointers, so they must outlive the rows.
SpinTextRow AddSpinTextRow(wxWindow& parent, wxSizer& sizer, const wxString& label, int spinId,
                           int textId, const wxString& text) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    sizer.Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    line->Add(new wxStaticText(&parent, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxString name = label;
    // EndsWith writes the rest into name only when the colon is there; a label without one stays
    // whole.
    name.EndsWith(":", &name);
    SpinTextRow row{new ArrowButtons(&parent, spinId), new wxTextCtrl(&parent, textId, text), name};
    line->Add(row.spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    line->Add(row.text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

void SpinTextValues::Add(const SpinTextRow& controls, float* value, int stepsPerUnit) {
    m_rows.push_back({controls, value, stepsPerUnit});
}

void SpinTextValues::FocusFirstTextWhenShown(wxWindow& window) {
    // The handler captures this object, so it must live as long as the window can send show
    // events. Hiding sends the same event, hence the IsShown test.
    window.Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || m_rows.empty())
            return;
        wxTextCtrl& first = *m_rows.front().controls.text;
        first.SetFocus();
        first.SelectAll();
    });
}

void SpinTextValues::ShowOnArrows() {
    // Positions are whole, so digits finer than a step are lost on the arrows only: at 10 steps
    // per unit 1.27 stands at 12, and one step up gives 13, thus 1.3.
    for (Row& row : m_rows)
        row.controls.spin->SetValue(TruncatedToInt(*row.value * row.stepsPerUnit));
}

void SpinTextValues::Show() {
    ShowOnArrows();
    for (Row& row : m_rows)
        row.controls.text->ChangeValue(wxString::Format("%f", *row.value));
    m_fields.AllTaken();
}

std::optional<size_t> SpinTextValues::FromArrows(int spinId, int position) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        if (row.controls.spin->GetId() != spinId)
            continue;
        *row.value = static_cast<float>(position / double(row.stepsPerUnit));
        // SetValue sends a text event at once, which leads back into FromText while this call is
        // still running; the flag makes FromText ignore it.
        m_skipNextText = true;
        row.controls.text->SetValue(wxString::Format("%f", *row.value));
        // A text control that sends no event for an unchanged text leaves the flag set.
        m_skipNextText = false;
        m_fields.Taken(*row.controls.text);
        return i;
    }
    return std::nullopt;
}

std::optional<size_t> SpinTextValues::FromText(int textId) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        if (row.controls.text->GetId() != textId)
            continue;
        // The flag is used up by one event, so the next text the user types is read.
        if (m_skipNextText) {
            m_skipNextText = false;
            return std::nullopt;
        }
        // A refused text leaves the number and the arrows as they were.
        const std::optional<double> typed = m_fields.Read(*row.controls.text, row.controls.name);
        if (!typed)
            return std::nullopt;
        *row.value = static_cast<float>(*typed);
        // Only the arrows are moved; rewriting the text here would disturb the user's typing.
        row.controls.spin->SetValue(TruncatedToInt(*typed * row.stepsPerUnit));
        return i;
    }
    return std::nullopt;
}
