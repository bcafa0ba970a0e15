// Changing a line or plane that was entered as an equation: its equation dialog opens with the
// equation as it stands and runs until the typed texts pass or the user cancels, each refusal
// told by the check; the change itself is dialogs/rules/EquationEdit.
#include <optional>

#include <wx/checkbox.h>

#include "app/EquationDialogs.h"
#include "app/Hauptfenster.h"
#include "commands/AppPrompter.h"
#include "dialogs/rules/EquationEdit.h"
#include "view/TestGLCanvas.h"

void Hauptfenster::EditEquation(KynObject& object) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    std::optional<EquationEdit> edit = EquationEdit::Of(object);
    if (!edit) {
        prompter->ShowMessage(
            object.GetType() == KYN_LINE
                ? _("Die Gerade wurde konstruiert, bitte aendern Sie die Ausgangsobjekte!")
                : _("Die Ebene wurde konstruiert, bitte aendern Sie die Ausgangsobjekte!"),
            "Message");
        return;
    }
    if (const wxString refusal = edit->Refusal(); !refusal.empty()) {
        prompter->ShowMessage(refusal, "Message");
        return;
    }
    // The dialog finds its pictures through the data folder, whatever the working directory.
    EquationDialog dialog = MakeEquationDialog(edit->Form(), this);
    for (size_t i = 0; i < dialog.fields.size() && i < edit->Shown().size(); ++i)
        *dialog.fields[i] = edit->Shown()[i];
    for (;;) {
        dialog.dialog->TermeCheckBox->SetValue(edit->TermMode());
        dialog.dialog->TermeCheckBox->Disable();
        if (prompter->RunModal(*dialog.dialog) != wxID_OK)
            return;
        const std::vector<wxString> typed = dialog.Texts();
        switch (edit->Check(Document, typed)) {
        case EquationEdit::Verdict::Unchanged:
            return;
        case EquationEdit::Verdict::Refused:
        case EquationEdit::Verdict::Faulty:
            continue;
        case EquationEdit::Verdict::Valid:
            edit->Apply(Document, typed);
            RenderView();
            return;
        }
    }
}
