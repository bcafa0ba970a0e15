// A plane by one of its points and a normal vector.
#include "dialogs/EbeneinNormalenformDialog.h"

#include "dialogs/FormulaRow.h"

// Lays out a formula as two columns of three text fields, set between three pictures and bound to
// the dialog's six strings.
wxIMPLEMENT_DYNAMIC_CLASS(EbeneinNormalenformDialog, wxDialog);

bool EbeneinNormalenformDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style) {
    return CreateFormula(parent, id, caption, pos, size, style, {10006, 10007, 10350});
}

void EbeneinNormalenformDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    formula.Picture("normalenform1.png", 223, 250);
    // The first ids lie three apart, one for each string: 10000 to 10002 here, 10003 to 10005 in
    // the next column.
    formula.Column(10000, {&StuetzX, &StuetzY, &StuetzZ}, true);
    formula.Picture("normalenform2.png", 217, 250);
    formula.Column(10003, {&NormaleX, &NormaleY, &NormaleZ}, false);
    formula.Picture("normalenform3.png", 193, 250);
}
