// The term settings dialog: a term's expression, its parameter list, whether it shows in the
// heads-up display and its font size. It only holds the fields; its opener reads them after OK.
#pragma once

#include <wx/dialog.h>

#include "dialogs/rules/TermInput.h"

class KynTerm;
class wxCheckBox;
class wxSpinCtrl;
class wxTextCtrl;

class TermEinstellungenDialog : public wxDialog {
public:
    static constexpr int DialogId = 10318;
    enum ControlId {
        NameTextId = 10392,
        ExpressionTextId = 10319,
        HudCheckId = 10320,
        ParameterTextId = 10000,
        FontSizeSpinId = 10321,
    };

    TermEinstellungenDialog() = default;
    TermEinstellungenDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxSize(500, 300),
                            long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Fills the fields from the term; the expression of a measuring term cannot be edited.
    void LoadFromTerm(KynTerm* term);

    // The name field is for a new term only: its opener enables it.
    void EnableNameField();
    wxString GetNameText() const;
    wxString GetExpression() const;
    wxString GetParameterList() const;
    bool IsHudShown() const;
    int GetFontSize() const;
    // All fields at once, as the document takes them.
    TermInputTexts Texts() const;

private:
    void CreateControls();

    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_expression = nullptr;
    wxCheckBox* m_hud = nullptr;
    wxTextCtrl* m_parameters = nullptr;
    wxSpinCtrl* m_fontSize = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TermEinstellungenDialog);
};
