// A surface by three coordinate expressions in two parameters over two intervals, with its number
// of sample points.
#include "dialogs/ParametrischeFlaecheDialog.h"

#include "dialogs/FormulaRow.h"

// Fills the formula dialog with the rows for a surface: Create sets the starting texts and hands
// over to CreateFormula, and the two row methods tie each entry field to a string member by its
// address.
wxIMPLEMENT_DYNAMIC_CLASS(ParametrischeFlaecheDialog, wxDialog);

bool ParametrischeFlaecheDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                        const wxPoint& pos, const wxSize& size, long style) {
    // Seven members get starting texts here, so values set before Create are overwritten; the
    // three coordinate expressions keep theirs.
    Von1 = Von2 = "-5";
    Bis1 = Bis2 = "5";
    Stuetzpunkte = "40";
    Parameter1 = "t";
    Parameter2 = "u";
    return CreateFormula(parent, id, caption, pos, size, style, OkCancelOnly);
}

void ParametrischeFlaecheDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    formula.Picture("ParameterformNeu1.png", 56, 188);
    formula.NarrowField(10000, &Parameter1);
    formula.Picture("Komma.png", 17, 170);
    formula.NarrowField(10001, &Parameter2);
    formula.Picture("ParameterformNeu2.png", 119, 188);
    // The three expressions stand in one column in the order x, y, z, between the bracket
    // pictures.
    formula.Column(10268, {&FlaecheX, &FlaecheY, &FlaecheZ}, true);
    formula.Picture("klammerzu.png", 28, 165);
}

void ParametrischeFlaecheDialog::CreateRowsBelowFormula(wxBoxSizer* column) {
    AddNumberRow(this, column, {{"t von:", 10271, &Von1}, {"bis:", 10272, &Bis1}});
    AddNumberRow(this, column, {{"u von:", 10273, &Von2}, {"bis:", 10274, &Bis2}});
    AddNumberRow(this, column, {{"Stuetzpunkte:", 10275, &Stuetzpunkte}});
}
