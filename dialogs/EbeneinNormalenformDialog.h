// A plane by one of its points and a normal vector. The texts are bound to the formula's fields.
#pragma once

#include "dialogs/FormulaDialog.h"

class EbeneinNormalenformDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10245;

    EbeneinNormalenformDialog() = default;
    EbeneinNormalenformDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxSize(400, 300),
                              long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString StuetzX, StuetzY, StuetzZ, NormaleX, NormaleY, NormaleZ;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;

    wxDECLARE_DYNAMIC_CLASS(EbeneinNormalenformDialog);
};
