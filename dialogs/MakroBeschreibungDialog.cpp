// The macro description dialog. The field is filled with ChangeValue, which raises no event on
// any toolkit, and the list is updated explicitly; typing reaches the same update through the
// field's change event.
#include "dialogs/MakroBeschreibungDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"

// Edits a description and a list of help texts, of which one at a time is shown in a single field.
// SetTexts loads both, and the two arrow buttons move m_current through the list. StoreHelpText
// copies the field into the current entry at each change, so nothing has to be saved before a step
// or on OK. The controls are made in Create, which therefore has to run before SetTexts and
// GetDescription.
wxIMPLEMENT_DYNAMIC_CLASS(MakroBeschreibungDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(MakroBeschreibungDialog, wxDialog)
    EVT_TEXT(MakroBeschreibungDialog::HelpTextId, MakroBeschreibungDialog::OnHelpTextChanged)
    EVT_BUTTON(MakroBeschreibungDialog::PreviousId, MakroBeschreibungDialog::OnPrevious)
    EVT_BUTTON(MakroBeschreibungDialog::NextId, MakroBeschreibungDialog::OnNext)
wxEND_EVENT_TABLE();
// clang-format on

MakroBeschreibungDialog::MakroBeschreibungDialog(wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool MakroBeschreibungDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void MakroBeschreibungDialog::CreateControls() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Beschreibung:")), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_description = new wxTextCtrl(this, DescriptionId, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, wxTE_MULTILINE);
    sizer->Add(m_description, 0, wxEXPAND | wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Hilfetext:")), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_helpText = new wxTextCtrl(this, HelpTextId);
    sizer->Add(m_helpText, 0, wxEXPAND | wxALL, 5);

    const auto addRow = [this, sizer](std::initializer_list<std::pair<int, wxString>> buttons) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        for (const auto& [id, label] : buttons)
            row->Add(new wxButton(this, id, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    addRow({{PreviousId, _("<<")}, {NextId, _(">>")}});
    // These two standard ids need no entry in the event table, because wxDialog itself handles
    // them.
    addRow({{wxID_CANCEL, _("&Cancel")}, {wxID_OK, _("&OK")}});
}

void MakroBeschreibungDialog::SetTexts(const wxString& description,
                                       const std::vector<wxString>& helpTexts) {
    m_description->ChangeValue(description);
    // The dialog works on its own copy, so the caller's list stays unchanged whatever the user
    // types.
    m_helpTexts = helpTexts;
    m_current = 0;
    // With no text, or an empty first one, the list is left as it was given: an empty list gets
    // its first entry only when the user types or steps forward.
    if (!m_helpTexts.empty() && !m_helpTexts.front().empty())
        ShowHelpText(m_helpTexts.front());
}

wxString MakroBeschreibungDialog::GetDescription() const { return m_description->GetValue(); }

void MakroBeschreibungDialog::StoreHelpText() {
    const wxString text = m_helpText->GetValue();
    // m_current is at most the size of the list. When the two are equal, as when typing starts on
    // an empty list with both at 0, the added text lands exactly at m_current.
    if (m_current >= int(m_helpTexts.size()))
        m_helpTexts.push_back(text);
    else
        m_helpTexts[m_current] = text;
}

// Taking the text by value keeps it independent of the list entry that StoreHelpText writes to.
void MakroBeschreibungDialog::ShowHelpText(wxString text) {
    m_helpText->ChangeValue(text);
    StoreHelpText();
}

void MakroBeschreibungDialog::OnHelpTextChanged(wxCommandEvent&) { StoreHelpText(); }

void MakroBeschreibungDialog::OnPrevious(wxCommandEvent&) {
    // There is no wrapping round: at the first text the button does nothing. Otherwise m_current
    // is at least 1, and one less is a valid index.
    if (m_current <= 0)
        return;
    --m_current;
    ShowHelpText(m_helpTexts[size_t(m_current)]);
}

void MakroBeschreibungDialog::OnNext(wxCommandEvent&) {
    // The text being left is already stored, so the index can move at once. With two texts and
    // m_current at 1, the step gives 2, which is past the end, and a third, empty text is added
    // even if nothing is typed into it.
    ++m_current;
    if (m_current < int(m_helpTexts.size())) {
        ShowHelpText(m_helpTexts[size_t(m_current)]);
        return;
    }
    // Past the end an empty text is added, and showing it adds the current input's own (so
    // that a step from an empty list leaves two entries).
    m_helpTexts.emplace_back();
    ShowHelpText(wxString());
}
