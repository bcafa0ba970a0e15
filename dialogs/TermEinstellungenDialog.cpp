// The term settings dialog's fields.
#include "dialogs/TermEinstellungenDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogWindow.h"
#include "dialogs/SpinWidening.h"
#include "dialogs/rules/EquationFields.h"
#include "terms/KynTerm.h"

// Holds a term's settings in controls between its opener and the term: LoadFromTerm copies them
// in, the getters and Texts read them out, and nothing here changes a term. The values live only
// in the controls, so the opener must read them before the dialog is destroyed. A dialog made with
// the default constructor has null control pointers until Create has run, and its other methods
// need them.
wxIMPLEMENT_DYNAMIC_CLASS(TermEinstellungenDialog, wxDialog);

TermEinstellungenDialog::TermEinstellungenDialog(wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool TermEinstellungenDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void TermEinstellungenDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    // Rows appear in the order of these calls. Proportion 1 gives the control the width left
    // beside its label, 0 keeps its own width.
    const auto labelled = [&](const wxString& label, wxWindow* control, int proportion) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        column->Add(row, 0, wxEXPAND | wxALL, 5);
        row->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(control, proportion, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    m_name = new wxTextCtrl(this, NameTextId, wxEmptyString);
    // The name stays locked unless the opener calls EnableNameField.
    m_name->Disable();
    labelled(_("Name:"), m_name, 1);
    m_expression = new wxTextCtrl(this, ExpressionTextId, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, wxTE_MULTILINE);
    // This is the column's only item with a proportion above 0, so the expression takes all the
    // height gained when the window grows.
    column->Add(m_expression, 1, wxEXPAND | wxALL, 5);
    m_hud = new wxCheckBox(this, HudCheckId, _("Im HUD darstellen"));
    // The ticked box and the font size of 22 are what a dialog shows when no term is loaded;
    // LoadFromTerm replaces both.
    m_hud->SetValue(true);
    column->Add(m_hud, 0, wxALL, 5);
    m_parameters = new wxTextCtrl(this, ParameterTextId, wxEmptyString);
    labelled(_("Variablenliste:"), m_parameters, 1);
    m_fontSize = new wxSpinCtrl(this, FontSizeSpinId, "22", wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, 100, 22);
    labelled(_("Fontgroesse:"), m_fontSize, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);
}

void TermEinstellungenDialog::LoadFromTerm(KynTerm* term) {
    // Without a term the fields keep their starting values.
    if (!term)
        return;
    m_expression->ChangeValue(term->GetTermString());
    m_hud->SetValue(term->IsDisplayHUD());
    // A size of 150 widens the range from 0..100 to 0..150 and shows as 150; setting it directly
    // would cut it to 100, and OK would then hand back the wrong size. The wider range stays for
    // later loads.
    ShowIntegerWidening(*m_fontSize, term->GetFontSize());
    m_parameters->ChangeValue(JoinParameterList(term->GetParameterNames()));
    const int kind = term->GetTermKind();
    // This is set on each load, so a term of another kind loaded afterwards can be edited again. A
    // locked expression can still be selected, and GetExpression still returns it.
    m_expression->SetEditable(kind != TermKind::VECTOR_LENGTH && kind != TermKind::SCALAR_PRODUCT);
}

// Nothing here locks the field again, and LoadFromTerm neither fills nor locks it.
void TermEinstellungenDialog::EnableNameField() { m_name->Enable(); }
wxString TermEinstellungenDialog::GetNameText() const { return m_name->GetValue(); }
wxString TermEinstellungenDialog::GetExpression() const { return m_expression->GetValue(); }
wxString TermEinstellungenDialog::GetParameterList() const { return m_parameters->GetValue(); }
bool TermEinstellungenDialog::IsHudShown() const { return m_hud->GetValue(); }
int TermEinstellungenDialog::GetFontSize() const { return m_fontSize->GetValue(); }

TermInputTexts TermEinstellungenDialog::Texts() const {
    // The values are matched by position. Expression, name and parameter list are all strings, so
    // swapping two of them would still compile and mix up the fields.
    return {GetExpression(), GetNameText(), GetParameterList(), IsHudShown(), GetFontSize()};
}
