// The graph of a function of two variables over a rectangle, with its number of sample points.
#pragma once

#include "dialogs/FormulaDialog.h"

// Keeps the texts of a function's term, variable names, ranges and sample count, all as strings
// bound to fields. Creation takes one step with the full constructor, or two with the default
// constructor and Create. Create writes the starting values, so the texts other than Funktionsterm
// are empty before it.
class HoehenfunktionDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10260;

    HoehenfunktionDialog() = default;
    HoehenfunktionDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(400, 300), long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString Funktionsterm, VonX, VonY, BisX, BisY, Stuetzpunkte, VariableX, VariableY;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;
    void CreateRowsBelowFormula(wxBoxSizer* column) override;

    wxDECLARE_DYNAMIC_CLASS(HoehenfunktionDialog);
};
