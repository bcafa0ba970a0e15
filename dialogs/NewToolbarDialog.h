// The tool-bar editor: a window of its own in which the user builds a user tool bar (name,
// folder, preselection, commands with icons, help texts and macros), copies its files into the
// bar's folder, tries it out on the window and loads or saves its ".kyntoolbar" file. The frame
// builds its bars from the saved files at the next start. One editor is open at a time: the
// frame's menu raises it again; the frame finds it among its windows and keeps no reference.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/frame.h>

#include "commands/CustomToolbar.h"

class wxCheckBox;
class wxCloseEvent;
class wxListBox;
class wxTextCtrl;

class NewToolbarDialog : public wxFrame {
public:
    static constexpr int WindowId = 10393;
    enum ControlId {
        PanelId = 10394,
        NameId = 10395,
        CommandSpinId = 10396,
        UsePreselectionId = 10397,
        GetPreselectionId = 10398,
        DirectoryId = 10399,
        CommandListId = 10400,
        AddCommandId = 10401,
        EditCommandId = 10402,
        MacroSpinId = 10403,
        IconListId = 10404,
        MacroListId = 10405,
        AddMacroId = 10406,
        EditMacroId = 10407,
        MacroPreselectionId = 10409,
        SubIconListId = 10410,
        LoadId = 10411,
        SaveId = 10412,
        CloseId = 10413,
        TestId = 10426,
    };

    NewToolbarDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(600, 600),
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    // Where "Get preselection from window" reads the main frame's selection signature.
    void ReadSelectionSignatureWith(std::function<std::uint64_t()> signature) {
        m_selectionSignature = std::move(signature);
    }

    const CustomToolbar& Record() const { return m_record; }
    std::int64_t FetchedPreselection() const { return m_fetchedCode; }
    // Whether the record differs from what was last loaded or saved.
    bool HasUnsavedChanges() const;

private:
    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    // Makes the "UserToolbars" folder when it is missing, and says how that went.
    void CheckRootFolder();
    wxString RootFolder() const;

    void OnNameChanged(wxCommandEvent& event);
    void OnDirectoryChanged(wxCommandEvent& event);
    void OnTest(wxCommandEvent& event);
    void OnUsePreselection(wxCommandEvent& event);
    void OnGetPreselection(wxCommandEvent& event);
    void OnCommandSelected(wxCommandEvent& event);
    void OnAddCommand(wxCommandEvent& event);
    void OnEditCommand(wxCommandEvent& event);
    void OnAddMacro(wxCommandEvent& event);
    void OnEditMacro(wxCommandEvent& event);
    void OnLoad(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // Whether an "Add" may go on: a name and a folder were entered, the folder is one folder
    // name below "UserToolbars", and the bar's file keeps both as typed. Says what is wrong when
    // not.
    bool ReadyToAdd();
    enum class CopiedFile { Icon, Macro };
    // Brings the file the user entered into the bar's folder unless it lies there already.
    // False when the folder is missing and cannot be made: the "Add" then ends unchanged.
    bool CopyIntoFolder(const wxString& source, CopiedFile kind);
    // The command and icon lists anew from the record, without a selected row.
    void FillCommandLists();
    void FillMacroLists(int command);
    void Tell(const wxString& text);

    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_directory = nullptr;
    wxCheckBox* m_usePreselection = nullptr;
    wxListBox* m_commands = nullptr;
    wxListBox* m_icons = nullptr;
    wxListBox* m_macros = nullptr;
    wxListBox* m_subIcons = nullptr;
    std::function<std::uint64_t()> m_selectionSignature;
    std::int64_t m_fetchedCode = 0;
    wxString m_filePath;
    wxString m_folderPath;
    CustomToolbar m_record;
    // The record's text as last loaded or saved.
    wxString m_savedText;

    wxDECLARE_ABSTRACT_CLASS(NewToolbarDialog);
};
