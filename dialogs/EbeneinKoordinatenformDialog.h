// A plane by the coefficients and the constant of its coordinate equation. The texts are bound to
// the formula's fields.
#pragma once

#include "dialogs/FormulaDialog.h"

class EbeneinKoordinatenformDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10246;

    EbeneinKoordinatenformDialog() = default;
    EbeneinKoordinatenformDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxSize(400, 300),
                                 long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString KoeffizientX, KoeffizientY, KoeffizientZ, Konstante;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;

    wxDECLARE_DYNAMIC_CLASS(EbeneinKoordinatenformDialog);
};
