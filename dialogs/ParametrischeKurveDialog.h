// A space curve by three coordinate expressions in one parameter over an interval.
#pragma once

#include "dialogs/FormulaDialog.h"

// Keeps the curve's entries as strings that live as long as the dialog, which the fields need
// because they are given the members' addresses. Strings set after default construction are still
// in place when Create runs, while the long constructor creates the window at once with all of
// them empty.
class ParametrischeKurveDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10256;

    ParametrischeKurveDialog() = default;
    ParametrischeKurveDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxSize(400, 300),
                             long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString KurveX, KurveY, KurveZ, Parameter, Von, Bis;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;
    void CreateRowsBelowFormula(wxBoxSizer* column) override;

    wxDECLARE_DYNAMIC_CLASS(ParametrischeKurveDialog);
};
