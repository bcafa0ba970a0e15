// A plane by the coefficients and the constant of its coordinate equation.
#include "dialogs/EbeneinKoordinatenformDialog.h"

#include "dialogs/FormulaRow.h"

// Lays out an equation as four text fields with a picture between each two, and gives each field
// the address of one of the dialog's strings. Create passes the window's arguments on;
// CreateFormulaRow supplies the contents.
wxIMPLEMENT_DYNAMIC_CLASS(EbeneinKoordinatenformDialog, wxDialog);

bool EbeneinKoordinatenformDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                          const wxPoint& pos, const wxSize& size, long style) {
    return CreateFormula(parent, id, caption, pos, size, style, {10439, 10000, wxID_NONE});
}

void EbeneinKoordinatenformDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    // Ids and strings go in pairs, from 10247 with KoeffizientX to 10250 with Konstante.
    formula.Field(10247, &KoeffizientX);
    formula.Picture("koordinatenform1.png", 144, 60);
    formula.Field(10248, &KoeffizientY);
    formula.Picture("koordinatenform2.png", 141, 73);
    formula.Field(10249, &KoeffizientZ);
    formula.Picture("koordinatenform3.png", 155, 62);
    formula.Field(10250, &Konstante);
}
