// MakroBeschreibungDialog: the description of a macro and one help text per input. The help-text
// field shows the text of one input at a time; "<<" and ">>" step between the inputs, and ">>"
// past the last one adds an empty text.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxTextCtrl;

class MakroBeschreibungDialog : public wxDialog {
public:
    enum { DescriptionId = 10334, HelpTextId = 10335, PreviousId = 10336, NextId = 10337 };

    MakroBeschreibungDialog() = default;
    MakroBeschreibungDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // The texts the dialog starts with; the field shows the first help text.
    void SetTexts(const wxString& description, const std::vector<wxString>& helpTexts);
    wxString GetDescription() const;
    const std::vector<wxString>& GetHelpTexts() const { return m_helpTexts; }
    int GetCurrentIndex() const { return m_current; }
    wxTextCtrl* GetHelpTextCtrl() const { return m_helpText; }

private:
    void CreateControls();
    // The field's text becomes the current input's help text, appended when the list is short.
    void StoreHelpText();
    // Shows the current input's text and stores it back, as a typed change would.
    void ShowHelpText(wxString text);
    void OnHelpTextChanged(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);

    wxTextCtrl* m_description = nullptr;
    wxTextCtrl* m_helpText = nullptr;
    std::vector<wxString> m_helpTexts;
    int m_current = 0;

    wxDECLARE_DYNAMIC_CLASS(MakroBeschreibungDialog);
    wxDECLARE_EVENT_TABLE();
};
