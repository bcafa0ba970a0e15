// A surface by three coordinate expressions in two parameters over two intervals, with its number
// of sample points.
#pragma once

#include "dialogs/FormulaDialog.h"

// Holds the surface's entries as plain strings, which the caller reads and converts itself. The
// default constructor leaves the window unmade until Create is called, as creation by class name
// requires. The other constructor calls Create from its body, when the members exist and virtual
// calls already reach the row methods of this class.
class ParametrischeFlaecheDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10267;

    ParametrischeFlaecheDialog() = default;
    ParametrischeFlaecheDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxSize(400, 300),
                               long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString FlaecheX, FlaecheY, FlaecheZ, Von1, Bis1, Von2, Bis2, Stuetzpunkte, Parameter1,
        Parameter2;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;
    void CreateRowsBelowFormula(wxBoxSizer* column) override;

    wxDECLARE_DYNAMIC_CLASS(ParametrischeFlaecheDialog);
};
