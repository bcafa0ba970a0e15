// A plane by its support vector and two direction vectors.
#include "dialogs/EbeneinParameterformDialog.h"

#include "dialogs/FormulaRow.h"

// Lays out a formula as three columns of three text fields, each column following a picture and a
// last picture closing the row. The nine fields are bound to the dialog's strings.
wxIMPLEMENT_DYNAMIC_CLASS(EbeneinParameterformDialog, wxDialog);

bool EbeneinParameterformDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                        const wxPoint& pos, const wxSize& size, long style) {
    return CreateFormula(parent, id, caption, pos, size, style, {10000, 10001, wxID_NONE});
}

void EbeneinParameterformDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 16, wxSize(50, -1));
    formula.Picture("parameterform1.png", 125, 164);
    // First ids 10236, 10239 and 10242 leave three ids to a column, so a fourth string would
    // collide with the next.
    formula.Column(10236, {&StuetzX, &StuetzY, &StuetzZ}, true);
    formula.Picture("parameterform2.png", 187, 164);
    formula.Column(10239, {&Richtung1X, &Richtung1Y, &Richtung1Z}, false);
    formula.Picture("parameterform3.png", 187, 170);
    formula.Column(10242, {&Richtung2X, &Richtung2Y, &Richtung2Z}, false);
    formula.Picture("klammerzu.png", 28, 165);
}
