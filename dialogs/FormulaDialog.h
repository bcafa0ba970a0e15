// What the four line and plane equation dialogs share: the formula row, then the check boxes
// "Ausdruck enthaelt Terme" and "Zeige Hilfsobjekte" (ticked exactly when auxiliary objects are
// not hidden by the settings), an optional separator and OK and Cancel. The dialogs check
// nothing: their openers read the bound texts and the two check boxes after the modal run.
#pragma once

#include <wx/dialog.h>

class FormulaRow;
class wxCheckBox;

class FormulaDialog : public wxDialog {
public:
    wxCheckBox* TermeCheckBox = nullptr;
    wxCheckBox* HilfsobjekteCheckBox = nullptr;

protected:
    // Ids of the second row's controls; no separator with wxID_NONE.
    struct ButtonRowIds {
        int terms;
        int auxiliary;
        int separator;
    };
    FormulaDialog() = default;
    bool CreateFormula(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                       const wxSize& size, long style, ButtonRowIds ids);
    // The row of pictures and fields.
    virtual void CreateFormulaRow(wxBoxSizer* row) = 0;
};

// The style and size the openers pass.
constexpr long FormulaDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
