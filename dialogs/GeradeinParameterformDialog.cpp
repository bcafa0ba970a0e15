// A line by its support vector and direction vector.
#include "dialogs/GeradeinParameterformDialog.h"

#include "dialogs/FormulaRow.h"

// Asks for a line in parameter form: Create passes the window data to the base class, and
// CreateFormulaRow sets two columns of three unrestricted text fields between three pictures.
wxIMPLEMENT_DYNAMIC_CLASS(GeradeinParameterformDialog, wxDialog);

bool GeradeinParameterformDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style) {
    return CreateFormula(parent, id, caption, pos, size, style, {10348, 10200, 10349});
}

void GeradeinParameterformDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    formula.Picture("parameterform1.png", 125, 164);
    // Takes ids 10000 to 10002. This column alone stretches, so it gets the row's spare width.
    formula.Column(10000, {&StuetzX, &StuetzY, &StuetzZ}, true);
    formula.Picture("parameterform2.png", 187, 164);
    formula.Column(10003, {&RichtungX, &RichtungY, &RichtungZ}, false);
    formula.Picture("klammerzu.png", 28, 165);
}
