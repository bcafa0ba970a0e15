// The graph of a function of two variables over a rectangle, with its number of sample points.
#include "dialogs/HoehenfunktionDialog.h"

#include "dialogs/FormulaRow.h"

// Asks for a term in two variables, the names of those variables, a range for each and a number of
// sample points. Create sets the starting texts, CreateFormulaRow builds the row with the names
// and the term, and CreateRowsBelowFormula adds the numeric fields.
wxIMPLEMENT_DYNAMIC_CLASS(HoehenfunktionDialog, wxDialog);

bool HoehenfunktionDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style) {
    // Every call of Create resets these seven texts, so a caller's own values have to be set after
    // it. Funktionsterm is not touched.
    VonX = VonY = "-5";
    BisX = BisY = "5";
    Stuetzpunkte = "40";
    VariableX = "x";
    VariableY = "y";
    return CreateFormula(parent, id, caption, pos, size, style, OkCancelOnly);
}

void HoehenfunktionDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    formula.Picture("Hoehenfunktion1neu.png", 45, 49);
    formula.NarrowField(10001, &VariableX);
    formula.Picture("Hoehenfunktion2neu.png", 12, 49);
    formula.NarrowField(10002, &VariableY);
    formula.Picture("Hoehenfunktion3neu.png", 62, 49);
    formula.Column(10263, {&Funktionsterm}, true);
}

void HoehenfunktionDialog::CreateRowsBelowFormula(wxBoxSizer* column) {
    AddNumberRow(this, column, {{"x von:", 10261, &VonX}, {"bis:", 10262, &BisX}});
    // Id 10263 is left out of these rows because the field of Funktionsterm has it.
    AddNumberRow(this, column, {{"y von:", 10264, &VonY}, {"bis:", 10265, &BisY}});
    AddNumberRow(this, column, {{"Stuetzpunkte:", 10266, &Stuetzpunkte}});
}
