// The tool-bar editor window: its controls, the copies into the bar's folder, load and save.
#include "dialogs/NewToolbarDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "commands/AppPrompter.h"
#include "commands/ReplaceQuestion.h"
#include "dialogs/ArrowButtons.h"
#include "dialogs/ToolbarEntryDialogs.h"
#include "dialogs/rules/FileCopy.h"
#include "document/TextFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"

// Runs the window in which a user tool bar is put together, with m_record as the one model behind
// the controls. Typing goes straight into the record, while Add and Edit open a modal dialog,
// check its texts, copy files when something is added, and only then change the record and the
// list boxes. List rows follow the order of the record's commands and macros, so a row number
// serves as an index into them. m_savedText keeps the serialized record of the last load or save,
// and closing compares against it. Without an application prompter, messages are dropped and the
// handlers that need a dialog do nothing.
wxIMPLEMENT_ABSTRACT_CLASS(NewToolbarDialog, wxFrame);

namespace {

constexpr int EditorBorder = 5;
// Load and Save share this filter; OnNameChanged appends the same extension by hand, so the two
// must be changed together.
const wxString ToolbarWildcard = "*.kyntoolbar";

std::filesystem::path ToPath(const wxString& path) {
    // The bytes are read as UTF-8 explicitly. A path built from a plain narrow string would use
    // the system code page on Windows and garble names with umlauts.
    return std::filesystem::u8path(path.utf8_string());
}

// Cuts the folder part off: "icons/cube.png" gives "cube.png", a bare name stays as it is, and an
// empty path gives an empty name.
wxString FileNameOf(const wxString& path) { return wxFileName(path).GetFullName(); }

// A label over its stretching list box, as one column of a command or macro row.
wxListBox* AddListColumn(wxWindow* parent, wxSizer& row, const char* label, int id) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 lets both list columns of a row share the width that the button column, added
    // with 0, leaves over.
    row.Add(column, 1, wxGROW | wxALL, EditorBorder);
    column->Add(new wxStaticText(parent, wxID_STATIC, wxGetTranslation(label)), 0, wxALL,
                EditorBorder);
    auto* list =
        new wxListBox(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    column->Add(list, 1, wxGROW | wxALL, EditorBorder);
    return list;
}

// The middle column of a command or macro row: "Add", "Edit" and an arrow button.
wxSizer* AddButtonColumn(wxWindow* parent, wxSizer& row, int addId, int editId, int spinId) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    row.Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALL, EditorBorder);
    column->Add(new wxButton(parent, addId, _("Add")), 0, wxGROW | wxALL, EditorBorder);
    column->Add(new wxButton(parent, editId, _("Edit")), 0, wxGROW | wxALL, EditorBorder);
    column->Add(new ArrowButtons(parent, spinId), 0, wxALIGN_CENTER_HORIZONTAL | wxALL,
                EditorBorder);
    // Returned so that the macro row can put its check box below the arrows. The row sizer already
    // owns the column, so a caller must not delete it.
    return column;
}

void AddLabel(wxWindow* parent, wxSizer& row, const char* label) {
    row.Add(new wxStaticText(parent, wxID_STATIC, wxGetTranslation(label)), 0,
            wxALIGN_CENTER_VERTICAL | wxALL, EditorBorder);
}

void AddVerticalLine(wxWindow* parent, wxSizer& row) {
    row.Add(new wxStaticLine(parent, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
            0, wxGROW | wxALL, EditorBorder);
}

} // namespace

NewToolbarDialog::NewToolbarDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style) {
    // The comparison text is taken first, from the still empty record, so a window opened and
    // closed at once has nothing to ask about. The folder check runs last, so a message it shows
    // finds the controls complete.
    Init();
    Create(parent, id, caption, pos, size, style);
    CheckRootFolder();
}

void NewToolbarDialog::Init() { m_savedText = m_record.Serialize(); }

bool NewToolbarDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos, const wxSize& size, long style) {
    // When the frame cannot be made, no controls are built and the control pointers stay null.
    if (!wxFrame::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void NewToolbarDialog::CreateControls() {
    // As the frame's only child besides a tool bar, the panel is stretched over the client area by
    // wxFrame itself, so the frame needs no sizer. The panel also provides moving between the
    // controls with the Tab key.
    auto* panel = new wxPanel(this, PanelId, wxDefaultPosition, wxDefaultSize,
                              wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(nameRow, 0, wxGROW | wxALL, EditorBorder);
    AddLabel(panel, *nameRow, "Name:");
    m_name = new wxTextCtrl(panel, NameId, wxEmptyString);
    nameRow->Add(m_name, 1, wxALIGN_CENTER_VERTICAL | wxALL, EditorBorder);
    AddLabel(panel, *nameRow, "Directory:");
    m_directory = new wxTextCtrl(panel, DirectoryId, wxEmptyString);
    nameRow->Add(m_directory, 1, wxALIGN_CENTER_VERTICAL | wxALL, EditorBorder);
    AddVerticalLine(panel, *nameRow);
    nameRow->Add(new wxButton(panel, TestId, _("Test")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 EditorBorder);

    auto* preselectionRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(preselectionRow, 0, wxALL, EditorBorder);
    m_usePreselection = new wxCheckBox(panel, UsePreselectionId, _("Use preselection"));
    preselectionRow->Add(m_usePreselection, 0, wxALIGN_CENTER_VERTICAL | wxALL, EditorBorder);
    preselectionRow->Add(new wxButton(panel, GetPreselectionId, _("Get preselection from window")),
                         0, wxALIGN_CENTER_VERTICAL | wxALL, EditorBorder);

    auto* commandRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(commandRow, 1, wxGROW | wxALL, EditorBorder);
    m_commands = AddListColumn(panel, *commandRow, "Command:", CommandListId);
    AddButtonColumn(panel, *commandRow, AddCommandId, EditCommandId, CommandSpinId);
    m_icons = AddListColumn(panel, *commandRow, "Icons:", IconListId);

    column->Add(new wxStaticLine(panel, wxID_STATIC), 0, wxGROW | wxALL, EditorBorder);

    auto* macroRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(macroRow, 1, wxGROW | wxALL, EditorBorder);
    m_macros = AddListColumn(panel, *macroRow, "Macros:", MacroListId);
    wxSizer* macroButtons = AddButtonColumn(panel, *macroRow, AddMacroId, EditMacroId, MacroSpinId);
    // Shown as the dialog always had it; the macro dialog's own box is the one that counts.
    macroButtons->Add(new wxCheckBox(panel, MacroPreselectionId, _("Use preselection")), 0, wxALL,
                      EditorBorder);
    m_subIcons = AddListColumn(panel, *macroRow, "Subicons:", SubIconListId);

    auto* bottomRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(bottomRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, EditorBorder);
    bottomRow->Add(new wxButton(panel, LoadId, _("Load")), 0, wxALL, EditorBorder);
    bottomRow->Add(new wxButton(panel, SaveId, _("Save")), 0, wxALL, EditorBorder);
    AddVerticalLine(panel, *bottomRow);
    bottomRow->Add(new wxButton(panel, CloseId, _("Close window")), 0, wxALL, EditorBorder);

    // Command events climb from a control through the panel to the frame, so binding here by id is
    // enough. The binding comes after all controls exist, so no handler meets a null control
    // pointer.
    Bind(wxEVT_TEXT, &NewToolbarDialog::OnNameChanged, this, NameId);
    Bind(wxEVT_TEXT, &NewToolbarDialog::OnDirectoryChanged, this, DirectoryId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnTest, this, TestId);
    Bind(wxEVT_CHECKBOX, &NewToolbarDialog::OnUsePreselection, this, UsePreselectionId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnGetPreselection, this, GetPreselectionId);
    Bind(wxEVT_LISTBOX, &NewToolbarDialog::OnCommandSelected, this, CommandListId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnAddCommand, this, AddCommandId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnEditCommand, this, EditCommandId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnAddMacro, this, AddMacroId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnEditMacro, this, EditMacroId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnLoad, this, LoadId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnSave, this, SaveId);
    Bind(wxEVT_BUTTON, &NewToolbarDialog::OnCloseButton, this, CloseId);
    Bind(wxEVT_CLOSE_WINDOW, &NewToolbarDialog::OnClose, this);
}

wxString NewToolbarDialog::RootFolder() const {
    // The setting is read at each call, so a path changed while the window is open counts from the
    // next use on.
    return GlobalSettings().StringValues["UserToolbars"];
}

void NewToolbarDialog::Tell(const wxString& text) {
    // Without a prompter the text is lost silently, so callers must not depend on the user having
    // seen it.
    if (AppPrompter* prompter = GetAppPrompter())
        prompter->ShowMessage(text, "Message");
}

void NewToolbarDialog::CheckRootFolder() {
    // An existing folder is the quiet case. A failure is only reported: the window stays open and
    // the user decides whether to go on.
    switch (EnsureFolder(ToPath(RootFolder()))) {
    case FolderState::Existed:
        break;
    case FolderState::Created:
        Tell(_("The user-toolbar directory was created for you."));
        break;
    case FolderState::Failed:
        Tell(_("The user-toolbar directory could not be created, please abort toolbar creation "
               "and make sure you have write-permissions to the user-toolbar directory. See "
               "Extras - Settings - Paths to check or change this directory."));
        break;
    }
}

// Whole texts are compared instead of keeping a changed flag, so renaming "A" to "B" and back to
// "A" leaves nothing unsaved. A value that Serialize() does not write would go unnoticed here.
bool NewToolbarDialog::HasUnsavedChanges() const { return m_record.Serialize() != m_savedText; }

void NewToolbarDialog::OnNameChanged(wxCommandEvent&) {
    // Runs for each typed character and also when OnLoad calls SetValue. With the root "/bars" and
    // the name "Solids", m_filePath becomes "/bars/Solids.kyntoolbar".
    m_record.SetName(m_name->GetValue());
    m_filePath = RootFolder() + wxFileName::GetPathSeparator() + m_name->GetValue() + ".kyntoolbar";
}

void NewToolbarDialog::OnDirectoryChanged(wxCommandEvent&) {
    m_record.SetDirectory(m_directory->GetValue());
    // Only the path text is put together here; the folder itself is made by CopyIntoFolder when a
    // file has to go into it.
    m_folderPath = RootFolder() + wxFileName::GetPathSeparator() + m_directory->GetValue();
}

void NewToolbarDialog::OnTest(wxCommandEvent&) {
    // Each try replaces the one before.
    wxToolBar* previous = GetToolBar();
    // The frame lets go of the old bar before it is destroyed, so it does not lay out a bar that
    // is gone. On the first try there is no previous bar and only the new one is set.
    SetToolBar(nullptr);
    if (previous)
        previous->Destroy();
    // The record gets the current root before it builds the bar, so a try uses the path set now
    // and not the one of an earlier try.
    m_record.SetRootFolder(RootFolder());
    int lastId = 0;
    SetToolBar(m_record.CreateToolBar(this, 0, lastId));
}

void NewToolbarDialog::OnUsePreselection(wxCommandEvent&) {
    // Zero stands for no preselection, as OnLoad also reads it. The fetched code is kept apart:
    // with 42 fetched, ticking stores 42, unticking stores 0 and ticking again brings 42 back.
    m_record.preselectionCode = m_usePreselection->IsChecked() ? m_fetchedCode : 0;
}

void NewToolbarDialog::OnGetPreselection(wxCommandEvent&) {
    // Without a callback the code fetched before stays, 0 at the start, and is still the one
    // reported below. The signature is unsigned, so one with its top bit set turns negative: all
    // 64 bits set become -1.
    if (m_selectionSignature)
        m_fetchedCode = static_cast<std::int64_t>(m_selectionSignature());
    // With the box unticked the code is only remembered; OnUsePreselection puts it into the record
    // once the box is ticked.
    if (m_usePreselection->IsChecked())
        m_record.preselectionCode = m_fetchedCode;
    // The cast makes the argument fit "%lld" on platforms where std::int64_t is a plain long.
    Tell(_("The preselection is ") +
         wxString::Format("%lld", static_cast<long long>(m_fetchedCode)));
}

void NewToolbarDialog::OnCommandSelected(wxCommandEvent&) {
    const int selected = m_commands->GetSelection();
    // wxNOT_FOUND is -1 and no valid index, so it must not reach FillMacroLists, which looks the
    // command up with at().
    if (selected != wxNOT_FOUND)
        FillMacroLists(selected);
}

void NewToolbarDialog::FillMacroLists(int command) {
    // Both lists are emptied and refilled together, which keeps the icon in row n beside the macro
    // in row n. The selected macro is lost with this, so Edit needs a new choice.
    m_macros->Clear();
    m_subIcons->Clear();
    for (const MakroDefinition& macro : m_record.commands.at(command).macros) {
        m_macros->Append(macro.name);
        m_subIcons->Append(macro.icon);
    }
}

void NewToolbarDialog::FillCommandLists() {
    m_commands->Clear();
    m_icons->Clear();
    // Rows are appended in record order to unsorted lists. A sorted list box would break the
    // handlers that use the row number as the index of a command.
    for (const KommandoDefinition& command : m_record.commands) {
        m_commands->Append(command.name);
        m_icons->Append(command.icon);
    }
}

bool NewToolbarDialog::ReadyToAdd() {
    // The two paths are empty only until the first text event. A directory typed and then erased
    // leaves the root and a separator in m_folderPath, so the directory field itself is tested
    // again further down.
    if (m_filePath.empty() || m_folderPath.empty()) {
        Tell(_("Please specify name and directory for the toolbar first!"));
        return false;
    }
    // The folder becomes a copy target: one folder name below "UserToolbars", nothing else.
    if (m_directory->GetValue().empty() ||
        !CustomToolbar::IsPlainFolderName(m_directory->GetValue())) {
        Tell(_("The directory must be the name of one folder in the user-toolbar directory!"));
        return false;
    }
    return CustomToolbar::TakesBarTexts(m_name->GetValue(), m_directory->GetValue());
}

bool NewToolbarDialog::CopyIntoFolder(const wxString& source, CopiedFile kind) {
    // An entry without an icon or macro file is allowed and has nothing to copy. A file already in
    // the bar's folder is left alone, which also avoids copying it onto itself.
    if (source.empty() || LiesInFolder(ToPath(source), ToPath(m_folderPath)))
        return true;
    // The folder is made when the first file needs it. This is the one place that returns false,
    // since without a folder there is nowhere to copy to.
    switch (EnsureFolder(ToPath(m_folderPath))) {
    case FolderState::Existed:
        break;
    case FolderState::Created:
        Tell(_("The toolbar directory did not exist, it was created for you."));
        break;
    case FolderState::Failed:
        Tell(_("The toolbar directory could not be created. Please abort toolbar creation and "
               "make sure that you have write permissions to the user-toolbar directory!"));
        return false;
    }
    // Only the bare name survives, so "a/cube.png" and "b/cube.png" have the same target in the
    // bar's folder. The returned text is empty on success.
    const std::string failure = CopyFileReplacing(
        ToPath(source), ToPath(m_folderPath + wxFileName::GetPathSeparator() + FileNameOf(source)));
    // The kind changes only the wording of the messages, not the way the file is copied.
    const bool icon = kind == CopiedFile::Icon;
    if (failure.empty())
        Tell(icon ? _("The icon file was copied to the toolbar directory.")
                  : _("The macro file was copied to the toolbar directory."));
    else
        Tell(icon ? _("The icon file could not be copied to the toolbar directiory. Please abort "
                      "toolbar creation and make sure you have write permissions to the "
                      "toolbar-directory!")
                  : _("The macro file could not be copied to the toolbar directiory. Please abort "
                      "toolbar creation and make sure you have write permissions to the "
                      "toolbar-directory!"));
    // A failed copy has been reported but does not end the Add: the entry still goes into the
    // record under the file's bare name.
    return true;
}

void NewToolbarDialog::OnAddCommand(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    // ReadyToAdd comes before the dialog opens, so the user does not fill in an entry that has no
    // folder to go to.
    if (!ReadyToAdd() || !prompter)
        return;
    EditCommandDialog dialog(this, EditCommandDialog::DialogId, _("Edit Command"));
    if (prompter->RunModal(dialog) != wxID_OK)
        return;
    // The bar keeps the icon's bare name; its texts are checked before anything is copied.
    const wxString icon = dialog.icon->GetValue();
    wxString helpText = dialog.helpText->GetValue();
    if (!CustomToolbar::TakesCommandTexts(dialog.name->GetValue(), FileNameOf(icon), helpText) ||
        !CopyIntoFolder(icon, CopiedFile::Icon))
        return;
    // The record and both lists get the new command together, each with the bare icon name.
    // Leaving one of them out would shift all later rows against their commands.
    m_record.AddCommand(dialog.name->GetValue(), FileNameOf(icon), helpText);
    m_commands->Append(dialog.name->GetValue());
    m_icons->Append(FileNameOf(icon));
}

void NewToolbarDialog::OnEditCommand(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    const int selected = m_commands->GetSelection();
    // Edit needs a selected row and does nothing without one; unlike Add it does not ask for a
    // name and directory first.
    if (selected == wxNOT_FOUND || !prompter)
        return;
    // This reference points into the record, so nothing may add or remove commands while the
    // dialog is open.
    KommandoDefinition& command = m_record.commands.at(selected);
    EditCommandDialog dialog(this, EditCommandDialog::DialogId, _("Edit Command"));
    dialog.name->ChangeValue(command.name);
    dialog.icon->ChangeValue(command.icon);
    dialog.helpText->ChangeValue(command.helpText);
    if (prompter->RunModal(dialog) != wxID_OK)
        return;
    wxString helpText = dialog.helpText->GetValue();
    if (!CustomToolbar::TakesCommandTexts(dialog.name->GetValue(), dialog.icon->GetValue(),
                                          helpText))
        return;
    m_record.SetCommand(selected, dialog.name->GetValue(), dialog.icon->GetValue(), helpText);
    // The rows are filled from the record through the reference, not from the dialog, so they show
    // what SetCommand kept.
    m_commands->SetString(selected, command.name);
    m_icons->SetString(selected, command.icon);
}

void NewToolbarDialog::OnAddMacro(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!ReadyToAdd() || !prompter)
        return;
    // A macro belongs to a command, so without a selected command the Add ends quietly before a
    // dialog opens.
    const int command = m_commands->GetSelection();
    if (command == wxNOT_FOUND)
        return;
    EditMacroDialog dialog(this, EditMacroDialog::DialogId, _("Edit Macro"));
    if (prompter->RunModal(dialog) != wxID_OK)
        return;
    const wxString file = dialog.file->GetValue();
    const wxString icon = dialog.icon->GetValue();
    // The order of these tests matters: refused texts stop everything before a file is touched,
    // and the icon is copied only when the macro's step has not failed for want of a folder.
    if (!CustomToolbar::TakesMacroTexts(dialog.name->GetValue(), FileNameOf(file),
                                        FileNameOf(icon)) ||
        !CopyIntoFolder(file, CopiedFile::Macro) || !CopyIntoFolder(icon, CopiedFile::Icon))
        return;
    m_record.AddMacro(command, dialog.name->GetValue(), FileNameOf(file), FileNameOf(icon),
                      dialog.usePreselection->IsChecked());
    // The macro lists show the macros of the selected command, the one just extended, so a single
    // appended row keeps them in step without a refill.
    m_macros->Append(dialog.name->GetValue());
    m_subIcons->Append(FileNameOf(icon));
}

void NewToolbarDialog::OnEditMacro(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    const int command = m_commands->GetSelection();
    const int row = m_macros->GetSelection();
    if (command == wxNOT_FOUND || row == wxNOT_FOUND || !prompter)
        return;
    // Two indexes lead to the macro: the command row chooses the command and the macro row the
    // entry within it. Both lists therefore need a selection.
    MakroDefinition& macro = m_record.commands.at(command).macros.at(row);
    EditMacroDialog dialog(this, EditMacroDialog::DialogId, _("Edit Macro"));
    dialog.name->ChangeValue(macro.name);
    dialog.file->ChangeValue(macro.file);
    dialog.icon->ChangeValue(macro.icon);
    dialog.usePreselection->SetValue(macro.usePreselection);
    if (prompter->RunModal(dialog) == wxID_OK &&
        CustomToolbar::TakesMacroTexts(dialog.name->GetValue(), dialog.file->GetValue(),
                                       dialog.icon->GetValue())) {
        // The four fields are written straight into the record, and only after OK and the text
        // check, so a cancelled or refused edit leaves all of them as they were.
        macro.name = dialog.name->GetValue();
        macro.file = dialog.file->GetValue();
        macro.icon = dialog.icon->GetValue();
        macro.usePreselection = dialog.usePreselection->IsChecked();
    }
    // This also runs after a cancelled or refused edit, where it writes the unchanged texts back
    // into their rows.
    m_macros->SetString(row, macro.name);
    m_subIcons->SetString(row, macro.icon);
}

void NewToolbarDialog::OnLoad(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    const wxString path = prompter->ChooseFile(_("Select a toolbar to load"), RootFolder(),
                                               wxEmptyString, "kyntoolbar", ToolbarWildcard, false);
    if (path.empty())
        return;
    // The tag reader takes the file's lines joined together.
    wxString text = ReadTextFile(path).text;
    text.Replace("\n", wxEmptyString);
    // The text is parsed into a throwaway bar first. A refused file thus leaves m_record, the
    // controls and the unsaved changes untouched.
    CustomToolbar check;
    if (!check.Parse(text)) {
        Tell(_("The toolbar file names a directory that is not one folder in the user-toolbar "
               "directory; it was not loaded."));
        return;
    }
    // The result is not looked at, because the same text has just been accepted by the throwaway
    // bar.
    m_record.Parse(text);
    const wxString refused = m_record.RefusedMacrosMessage(wxFileName(path).GetFullName());
    if (!refused.empty())
        Tell(refused);
    FillCommandLists();
    // SetValue sends text events, unlike ChangeValue. They run OnNameChanged and
    // OnDirectoryChanged, which set m_filePath and m_folderPath, so an Add works right after
    // loading.
    m_name->SetValue(m_record.GetName());
    m_directory->SetValue(m_record.GetDirectory());
    // Ticking the box from code sends no check box event, so OnUsePreselection does not run and
    // the loaded code stays in the record.
    if (m_record.preselectionCode != 0)
        m_usePreselection->SetValue(true);
    // Taken after the text events above have written into the record; otherwise a bar just loaded
    // could count as changed.
    m_savedText = m_record.Serialize();
}

void NewToolbarDialog::OnSave(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    // The folder name is checked here too, because Save can be pressed without any Add having gone
    // through ReadyToAdd. The record can be asked instead of the fields, since each text event
    // copies them into it.
    if (!CustomToolbar::IsPlainFolderName(m_record.GetDirectory())) {
        Tell(_("The directory must be the name of one folder in the user-toolbar directory!"));
        return;
    }
    if (!CustomToolbar::TakesBarTexts(m_record.GetName(), m_record.GetDirectory()))
        return;
    // The user chooses the file here, so its name need not match the bar's name. m_filePath is not
    // used for saving; it only shows ReadyToAdd that a name was entered.
    const wxString path = prompter->ChooseFile(_("Select a file to save the toolbar"), RootFolder(),
                                               wxEmptyString, "kyntoolbar", ToolbarWildcard, true);
    if (path.empty() || !MayReplaceFile(path))
        return;
    // The text is made once and serves both the file and the later comparison, so the two cannot
    // differ.
    const wxString text = m_record.Serialize();
    // After a failed write m_savedText stays as it was, so the changes still count as unsaved and
    // closing asks about them.
    if (!WriteTextFileReplacing(path, text)) {
        Tell(_("The toolbar could not be saved: ") + path);
        return;
    }
    m_savedText = text;
}

// Close() sends the close event, so the button takes the same way through the question in OnClose
// as the window's own close box.
void NewToolbarDialog::OnCloseButton(wxCommandEvent&) { Close(); }

void NewToolbarDialog::OnClose(wxCloseEvent& event) {
    AppPrompter* prompter = GetAppPrompter();
    // A close that cannot be vetoed, such as a forced one, skips the question and goes through.
    // The question comes last in the condition, so it appears only when there is something to lose
    // and someone to ask.
    if (event.CanVeto() && HasUnsavedChanges() && prompter &&
        !prompter->AskYesNo(_("The toolbar has changes that were not saved. Close the window "
                              "and lose them?"),
                            "Message")) {
        event.Veto();
        return;
    }
    // Handling the close event replaces wxWidgets' own handler, so the window must be destroyed
    // here or it would stay open.
    Destroy();
}
