// Hauptfenster: "Termeingabe", a new term typed into the term dialog with its name, parameter
// list, heads-up display and font size. Creation and rename are two undo steps.
#include <wx/intl.h>
#include <wx/log.h>

#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "dialogs/rules/EquationFields.h"
#include "terms/KynTerm.h"

void Hauptfenster::OnTermInput(wxCommandEvent& WXUNUSED(event)) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    TermEinstellungenDialog dialog(this, TermEinstellungenDialog::DialogId,
                                   _("TermEinstellungenDialog"));
    dialog.EnableNameField();
    if (prompter->RunModal(dialog) != wxID_OK)
        return;
    const wxString expression = dialog.GetExpression();
    if (expression.empty())
        return;
    KynTerm* term = Document.CreateTerm(expression);
    if (!term)
        return;
    Document.RenameObject(term, dialog.GetNameText(), true);
    term->SetTermString(expression);
    term->SetParameterNames(SplitParameterList(dialog.GetParameterList()));
    term->Update();
    if (!Document.SortTopologically())
        wxLogError(_("Umsortieren Fehlgeschlagen!"));
    term->InvalidateDependents();
    term->UpdateDependents();
    term->SetDisplayHUD(dialog.IsHudShown());
    term->SetFontSize(dialog.GetFontSize());
    // A new term stays last unless the sort moved it; then the list is shown anew.
    if (Document.PositionOf(term) + 1 == static_cast<int>(Document.GetObjects().size()))
        AppendRow(term->GetName());
    else
        RefillObjectList();
    term->Update();
    RenderView();
}
