// What the formula dialogs share: the formula row, rows of their own below it, then (for the line
// and plane equations) the check boxes "Ausdruck enthaelt Terme" and "Zeige Hilfsobjekte" (ticked
// exactly when auxiliary objects are not hidden by the settings) and an optional separator, and
// OK and Cancel. The dialog takes the least size its controls need. The dialogs check nothing:
// their openers read the bound texts and the check boxes after the modal run.
#pragma once

#include <wx/dialog.h>

class FormulaRow;
class wxCheckBox;

class FormulaDialog : public wxDialog {
public:
    wxCheckBox* TermeCheckBox = nullptr;
    wxCheckBox* HilfsobjekteCheckBox = nullptr;

protected:
    // Ids of the button row's controls; no check boxes with terms wxID_NONE, no separator with
    // separator wxID_NONE.
    struct ButtonRowIds {
        int terms;
        int auxiliary;
        int separator;
    };
    FormulaDialog() = default;
    bool CreateFormula(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                       const wxSize& size, long style, ButtonRowIds ids);
    static constexpr ButtonRowIds OkCancelOnly{wxID_NONE, wxID_NONE, wxID_NONE};
    // The row of pictures and fields.
    virtual void CreateFormulaRow(wxBoxSizer* row) = 0;
    // Rows between the formula and the buttons.
    virtual void CreateRowsBelowFormula(wxBoxSizer*) {}
};

// The style and size the openers pass.
constexpr long FormulaDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
