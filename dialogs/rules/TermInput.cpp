// The term dialog's texts applied to a new or an existing term.
#include "dialogs/rules/TermInput.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "dialogs/rules/EquationFields.h"
#include "document/Konstruktion.h"
#include "terms/KynTerm.h"

namespace {

// The term's links changed with its text: the document's order and the term's dependents follow.
void Relink(Konstruktion& document, KynTerm& term) {
    term.Update();
    if (!document.SortTopologically())
        wxLogError(wxGetTranslation("Umsortieren Fehlgeschlagen!"));
    term.InvalidateDependents();
    term.UpdateDependents();
}

} // namespace

KynTerm* BuildTermFromInput(Konstruktion& document, const TermInputTexts& input) {
    const std::vector<wxString> parameters = SplitParameterList(input.parameterList);
    if (input.expression.empty() || !document.AcceptsStoredTexts(parameters))
        return nullptr;
    // The document stores the text as it reads back, so the typed one is not set again.
    KynTerm* term = document.CreateTerm(input.expression);
    if (!term)
        return nullptr;
    document.RenameObject(term, input.name, true);
    term->SetParameterNames(parameters);
    Relink(document, *term);
    term->SetDisplayHUD(input.showHud);
    term->SetFontSize(input.fontSize);
    term->Update();
    return term;
}

bool ApplyTermInput(Konstruktion& document, KynTerm& term, const TermInputTexts& input) {
    const std::vector<wxString> parameters = SplitParameterList(input.parameterList);
    if (!input.expression.empty() &&
        (!document.AcceptsTermText(input.expression) || !document.AcceptsStoredTexts(parameters)))
        return false;
    // One step. A new text lets the old parents go: undo gives them back their children in order.
    // Without one the parents stay as they are, and the step keeps the term alone.
    ObjectIndexList changed = {document.PositionOf(&term)};
    if (!input.expression.empty() && input.expression != term.GetTermString())
        for (KynObject* parent : term.GetParents())
            changed.push_back(document.PositionOf(parent));
    document.RecordObjectsSettingsChange(changed);
    if (!input.expression.empty()) {
        document.ChangeTermText(term, input.expression);
        term.SetParameterNames(parameters);
        Relink(document, term);
    }
    term.SetDisplayHUD(input.showHud);
    term.SetFontSize(input.fontSize);
    document.SetModified(true);
    return true;
}
