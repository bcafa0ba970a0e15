// The two small dialogs of the tool-bar editor: one command of a bar (name, icon, help text) and
// one macro of a command (name, macro file, icon, whether it takes the bar's preselection). Each
// row is a label and a stretching field, some with a chooser button; a cancelled chooser empties
// its field.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxSizer;
class wxTextCtrl;

class EditCommandDialog : public wxDialog {
public:
    static constexpr int DialogId = 10408;
    enum ControlId { NameId = 10415, IconId = 10416, HelpTextId = 10417, ChooseIconId = 10418 };

    EditCommandDialog() = default;
    EditCommandDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxTextCtrl* name = nullptr;
    wxTextCtrl* icon = nullptr;
    wxTextCtrl* helpText = nullptr;

private:
    void OnChooseIcon(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(EditCommandDialog);
};

class EditMacroDialog : public wxDialog {
public:
    static constexpr int DialogId = 10414;
    enum ControlId {
        NameId = 10420,
        FileId = 10421,
        IconId = 10422,
        ChooseMacroId = 10423,
        ChooseIconId = 10424,
        PreselectionId = 10425,
    };

    EditMacroDialog() = default;
    EditMacroDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    wxTextCtrl* name = nullptr;
    wxTextCtrl* file = nullptr;
    wxTextCtrl* icon = nullptr;
    wxCheckBox* usePreselection = nullptr;

private:
    void OnChooseMacro(wxCommandEvent& event);
    void OnChooseIcon(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(EditMacroDialog);
};
