// A plane by its support vector and two direction vectors. The texts are bound to the formula's
// fields.
#pragma once

#include "dialogs/FormulaDialog.h"

// Holds the nine components of three vectors as public texts and hands their addresses to the
// fields of the formula row. With the default constructor no window exists until Create is called.
class EbeneinParameterformDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10235;

    EbeneinParameterformDialog() = default;
    EbeneinParameterformDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxSize(400, 300),
                               long style = FormulaDialogStyle) {
        // Called from the constructor's body, when the strings are already built and a virtual
        // call finds this class's CreateFormulaRow.
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString StuetzX, StuetzY, StuetzZ, Richtung1X, Richtung1Y, Richtung1Z, Richtung2X, Richtung2Y,
        Richtung2Z;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;

    wxDECLARE_DYNAMIC_CLASS(EbeneinParameterformDialog);
};
