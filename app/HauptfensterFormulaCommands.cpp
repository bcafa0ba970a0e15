// The commands that take a sphere by its equation and curves and surfaces by formulas: each
// dialog runs until its texts build or the user cancels; the document work is commands/FormulaCommands.
#include "commands/AppPrompter.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "dialogs/HoehenfunktionDialog.h"
#include "dialogs/KugelDialog.h"
#include "dialogs/ParametrischeFlaecheDialog.h"
#include "dialogs/ParametrischeKurveDialog.h"
#include "objects/KynObject.h"
#include "commands/FormulaCommands.h"
#include "view/TestGLCanvas.h"

// Each handler builds its dialog on the stack and passes it to RunFormulaCommand with a lambda
// that turns the dialog's fields into a build call on Document. RunFormulaCommand shows that same
// dialog object again as long as the build answers FaultyInput. The list box and the view are
// touched only after the loop has ended.
template <typename Dialog, typename Build>
void Hauptfenster::RunFormulaCommand(Dialog& dialog, Build build) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    FormulaResult result;
    do {
        // Any answer but OK leaves here, also after faulty rounds, so nothing is listed or drawn.
        if (prompter->RunModal(dialog) != wxID_OK)
            return;
        result = build(dialog);
    } while (result.outcome == FormulaOutcome::FaultyInput);
    // This runs for each outcome that ends the loop, not just Built. OnNameAndLabel finds an
    // object's row by its document position, so the names have to be appended in document order.
    for (KynObject* object : result.listed)
        ObjectListBox->Append(object->GetName());
    if (result.outcome == FormulaOutcome::Built)
        RenderView();
}

void Hauptfenster::OnSphereEquation(wxCommandEvent&) {
    KugelDialog dialog(this, KugelDialog::DialogId, _("Kugel"));
    RunFormulaCommand(dialog, [this](KugelDialog& typed) {
        return BuildSphereFromEquation(
            Document, {typed.MittelpunktX, typed.MittelpunktY, typed.MittelpunktZ, typed.Radius});
    });
}

void Hauptfenster::OnParametricCurve(wxCommandEvent&) {
    ParametrischeKurveDialog dialog(this, ParametrischeKurveDialog::DialogId,
                                    _("Parametrische Kurve"));
    RunFormulaCommand(dialog, [this](ParametrischeKurveDialog& typed) {
        return BuildParametricCurve(Document, {typed.KurveX, typed.KurveY, typed.KurveZ,
                                               typed.Parameter, typed.Von, typed.Bis});
    });
}

void Hauptfenster::OnHeightFunction(wxCommandEvent&) {
    HoehenfunktionDialog dialog(this, HoehenfunktionDialog::DialogId, _("Hoehenfunktion"));
    RunFormulaCommand(dialog, [this](HoehenfunktionDialog& typed) {
        // The values are matched by position. The two empty entries stand where
        // OnParametricSurface passes FlaecheY and FlaecheZ; without them VonX would move from
        // fourth place to second.
        return BuildHeightFunction(Document, {typed.Funktionsterm,
                                              {},
                                              {},
                                              typed.VonX,
                                              typed.BisX,
                                              typed.VonY,
                                              typed.BisY,
                                              typed.Stuetzpunkte,
                                              typed.VariableX,
                                              typed.VariableY});
    });
}

void Hauptfenster::OnParametricSurface(wxCommandEvent&) {
    ParametrischeFlaecheDialog dialog(this, ParametrischeFlaecheDialog::DialogId,
                                      _("Parametrische Flaeche"));
    RunFormulaCommand(dialog, [this](ParametrischeFlaecheDialog& typed) {
        // Both bounds of the first parameter come before those of the second, and the parameter
        // names follow in that order.
        return BuildParametricSurface(Document,
                                      {typed.FlaecheX, typed.FlaecheY, typed.FlaecheZ, typed.Von1,
                                       typed.Bis1, typed.Von2, typed.Bis2, typed.Stuetzpunkte,
                                       typed.Parameter1, typed.Parameter2});
    });
}
