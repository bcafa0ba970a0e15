// Hauptfenster: "Termeingabe", a new term typed into the term dialog with its name, parameter
// list, heads-up display and font size. Creation and rename are two undo steps.
#include <wx/intl.h>

#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "dialogs/rules/TermInput.h"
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
    KynTerm* term = BuildTermFromInput(Document, dialog.Texts());
    if (!term)
        return;
    // A new term stays last unless the sort moved it; then the list is shown anew.
    if (Document.PositionOf(term) + 1 == static_cast<int>(Document.GetObjects().size()))
        AppendRow(term->GetName());
    else
        RefillObjectList();
    RenderView();
}
