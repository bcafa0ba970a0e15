// The radius dialog's controls, validators and the filter that follows the choice.
#include "dialogs/RadiusDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include "dialogs/DialogWindow.h"

// Binds three radio buttons and two text fields to the public members through validators, and
// turns those members into an answer. The validators fill the controls from the members when the
// dialog is shown and copy them back at OK, so Answer, which reads only the members, must run
// after the dialog has ended. Until then a change of radio button acts on the value field alone:
// it swaps the field's filter or disables it.
wxIMPLEMENT_DYNAMIC_CLASS(RadiusDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(RadiusDialog, wxDialog)
    EVT_RADIOBUTTON(NewSliderId, RadiusDialog::OnUseNewSlider)
    EVT_RADIOBUTTON(NewExpressionId, RadiusDialog::OnUseNewExpression)
    EVT_RADIOBUTTON(ExistingId, RadiusDialog::OnUseExisting)
    EVT_CLOSE(RadiusDialog::OnCloseBox)
wxEND_EVENT_TABLE()
    // clang-format on

    RadiusDialog::RadiusDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style) {
    // Init nulls the control pointers that Create fills, so it must run first; the other way
    // round, the focus call would go through a null pointer.
    Init();
    Create(parent, id, caption, pos, size, style);
    m_value->SetFocus();
}

void RadiusDialog::Init() {
    RadiusName.clear();
    RadiusValue.clear();
    // One flag is true, as in the radio group these flags are shown in.
    UseNewSlider = true;
    UseNewExpression = false;
    UseExisting = false;
    m_value = nullptr;
    m_name = nullptr;
}

bool RadiusDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void RadiusDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    // The validator keeps the flag's address, not its value, so the flag has to live as long as
    // the button; both belong to the dialog.
    const auto radio = [&](int id, const wxString& label, bool* flag, long style) {
        auto* button = new wxRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize, style,
                                         wxGenericValidator(flag));
        column->Add(button, 0, wxALL, 5);
    };
    // wxRB_GROUP opens the group and the next two buttons join it by order of creation, so another
    // group made in between would split them.
    radio(NewSliderId, _("Use new slider"), &UseNewSlider, wxRB_GROUP);
    radio(NewExpressionId, _("Use new expression"), &UseNewExpression, 0);
    radio(ExistingId, _("Use existing slider / expression"), &UseExisting, 0);
    const auto field = [&](int id, const wxString& label, wxString* text) {
        column->Add(new wxStaticText(this, wxID_STATIC, label), 0,
                    wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        auto* control = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                       wxTextValidator(wxFILTER_NONE, text));
        column->Add(control, 0, wxEXPAND | wxALL, 5);
        return control;
    };
    m_value = field(ValueId, _("Value:"), &RadiusValue);
    m_name = field(NameId, _("Name:"), &RadiusName);
    column->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

RadiusAnswer RadiusDialog::Answer() const {
    RadiusAnswer answer;
    // The flags are tested in this order and the slider is the fallback: with only UseExisting
    // set, the first test fails and the second gives ExistingTerm.
    answer.choice = UseNewExpression ? RadiusAnswer::NewExpression
                    : UseExisting    ? RadiusAnswer::ExistingTerm
                                     : RadiusAnswer::NewSlider;
    answer.value = RadiusValue;
    answer.name = RadiusName;
    return answer;
}

void RadiusDialog::OnUseNewSlider(wxCommandEvent& WXUNUSED(event)) {
    // The new validator is bound to the same member as the one it replaces, so the text still
    // reaches RadiusValue at OK. Enable undoes an earlier OnUseExisting.
    m_value->SetValidator(wxTextValidator(wxFILTER_NUMERIC, &RadiusValue));
    m_value->Enable();
}

void RadiusDialog::OnUseNewExpression(wxCommandEvent& WXUNUSED(event)) {
    m_value->SetValidator(wxTextValidator(wxFILTER_NONE, &RadiusValue));
    m_value->Enable();
}

void RadiusDialog::OnUseExisting(wxCommandEvent& WXUNUSED(event)) { m_value->Disable(); }

// Without a Cancel button the framework would take the close box for OK and copy the fields
// into the members; the close box cancels and leaves them as they were.
void RadiusDialog::OnCloseBox(wxCloseEvent& WXUNUSED(event)) {
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

RadiusAnswer RunRadiusDialog(wxWindow* parent, const wxString& caption) {
    RadiusDialog dialog(parent, RadiusDialog::DialogId, caption);
    // The result of ShowModal is not needed: after the close box the members still hold what Init
    // set, so the caller gets a new slider with empty value and name.
    dialog.ShowModal();
    return dialog.Answer();
}
