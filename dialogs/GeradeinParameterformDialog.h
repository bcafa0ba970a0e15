// A line by its support vector and direction vector. The texts are bound to the formula's fields.
#pragma once

#include "dialogs/FormulaDialog.h"

// Holds the six texts of a line's two vectors and binds them to the dialog's fields. The full
// constructor builds the window at once; after the default constructor, Create has to be called.
// The fields keep the addresses of the members, which therefore have to stay in place while the
// window exists.
class GeradeinParameterformDialog : public FormulaDialog {
public:
    static constexpr int DialogId = 10231;

    GeradeinParameterformDialog() = default;
    GeradeinParameterformDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxSize(400, 300),
                                long style = FormulaDialogStyle) {
        Create(parent, id, caption, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxString StuetzX, StuetzY, StuetzZ, RichtungX, RichtungY, RichtungZ;

private:
    void CreateFormulaRow(wxBoxSizer* row) override;

    wxDECLARE_DYNAMIC_CLASS(GeradeinParameterformDialog);
};
