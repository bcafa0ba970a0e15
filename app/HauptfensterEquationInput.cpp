// Hauptfenster: a line or plane from an equation typed into its form's dialog. In number mode a
// text that is no number (named in the message), or numbers that give no line or plane, bring
// the dialog back with the texts kept; the objects are built as one undo sequence.
#include <wx/checkbox.h>
#include <wx/intl.h>

#include "commands/AppPrompter.h"
#include "app/EquationDialogs.h"
#include "app/Hauptfenster.h"

void Hauptfenster::OnLineFromParametricForm(wxCommandEvent& WXUNUSED(event)) {
    BuildFromEquationDialog(EquationForm::LineParametric);
}

void Hauptfenster::OnPlaneFromParametricForm(wxCommandEvent& WXUNUSED(event)) {
    BuildFromEquationDialog(EquationForm::PlaneParametric);
}

void Hauptfenster::OnPlaneFromNormalForm(wxCommandEvent& WXUNUSED(event)) {
    BuildFromEquationDialog(EquationForm::PlaneNormal);
}

void Hauptfenster::OnPlaneFromCoordinateForm(wxCommandEvent& WXUNUSED(event)) {
    BuildFromEquationDialog(EquationForm::PlaneCoordinate);
}

void Hauptfenster::BuildFromEquationDialog(EquationForm form) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    // The dialog finds its pictures through the data folder, whatever the working directory.
    EquationDialog made = MakeEquationDialog(form, this);
    EquationInput input{form, {}, false, true};
    for (;;) {
        if (prompter->RunModal(*made.dialog) != wxID_OK)
            return;
        input.texts = made.Texts();
        input.termMode = made.dialog->TermeCheckBox->GetValue();
        input.showAuxiliary = made.dialog->HilfsobjekteCheckBox->GetValue();
        if (AcceptsEquationInput(Document, input))
            break;
    }
    BuildFromEquation(Document, input, [this](const wxString& name) { AppendRow(name); });
    RenderView();
}
