// A sphere by its equation: the centre's coordinates and the radius, numbers only.
#include "dialogs/KugelDialog.h"

#include "dialogs/FormulaRow.h"

// Asks for a sphere's centre and radius in four numeric fields set between three pictures, with a
// stretching column for the centre and a fixed one for the radius.
wxIMPLEMENT_DYNAMIC_CLASS(KugelDialog, wxDialog);

bool KugelDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, long style) {

    return CreateFormula(parent, id, caption, pos, size, style, OkCancelOnly);
}

void KugelDialog::CreateFormulaRow(wxBoxSizer* row) {
    FormulaRow formula(this, row, 20);
    formula.Picture("kugelgleichung1.png", 221, 259);
    // Uses ids 10252 to 10254, which makes 10255 the next one free for Radius.
    formula.Column(10252, {&MittelpunktX, &MittelpunktY, &MittelpunktZ}, true, true);
    formula.Picture("Kugelgleichung2.png", 194, 263);
    formula.Column(10255, {&Radius}, false, true);
    formula.Picture("Kugelgleichung3.png", 32, 257);
}
