// A sphere by its equation: the centre's coordinates and the radius, numbers only.
#pragma once

#include "dialogs/FormulaDialog.h"

// Holds a sphere's centre and radius as texts bound to numeric fields. The full constructor
// creates the window itself; the default one leaves that to a call of Create. The texts are not
// converted here, so whoever uses them has to parse them.
class KugelDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10251;

    KugelDialog() = default;
    KugelDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString MittelpunktX, MittelpunktY, MittelpunktZ, Radius;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;

    wxDECLARE_DYNAMIC_CLASS(KugelDialog);
};
