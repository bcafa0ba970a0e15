// A space curve by three coordinate expressions in one parameter over an interval.
#include "dialogs/ParametrischeKurveDialog.h"

#include "dialogs/FormulaRow.h"

// Lays out the formula dialog for a curve with one parameter name, three coordinate expressions
// and the two ends of the interval, each field tied to a string member by its address.
wxIMPLEMENT_DYNAMIC_CLASS(ParametrischeKurveDialog, wxDialog);

bool ParametrischeKurveDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                      const wxPoint& pos, const wxSize& size, long style) {

    // No starting texts are set here: the fields' strings are empty unless the caller filled them
    // before calling Create.
    return CreateFormula(parent, id, caption, pos, size, style, OkCancelOnly);
}

void ParametrischeKurveDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    formula.Picture("ParameterformNeu1.png", 56, 188);
    formula.NarrowField(10000, &Parameter);
    formula.Picture("ParameterformNeu2.png", 119, 188);
    formula.Column(10257, {&KurveX, &KurveY, &KurveZ}, true);
    formula.Picture("klammerzu.png", 28, 165);
}

void ParametrischeKurveDialog::CreateRowsBelowFormula(wxBoxSizer* column) {
    // The interval's ends are texts too, so they are not checked as numbers here.
    AddNumberRow(this, column,
                 {{"Definitionsbereich von", 10440, &Von, 30}, {"bis", 10441, &Bis, 30}});
}
