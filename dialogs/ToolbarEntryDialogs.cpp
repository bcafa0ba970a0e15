// The command and macro dialogs of the tool-bar editor.
#include "dialogs/ToolbarEntryDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "commands/AppPrompter.h"
#include "dialogs/DialogWindow.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"

// Builds two entry forms from shared helpers. Each Create first makes the window and a column,
// then adds its rows, then lets FinishEntryDialog add the buttons, fit and centre, and last binds
// the chooser buttons. The order matters: controls need the window as their parent, and the fit
// counts only rows already in the column. Typed values stay in the public controls, which are null
// until Create has succeeded. The macros let wxWidgets create either dialog by class name through
// its default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(EditCommandDialog, wxDialog);
wxIMPLEMENT_DYNAMIC_CLASS(EditMacroDialog, wxDialog);

namespace {

constexpr int EntryBorder = 5;

// A row of the label and its stretching field, with a chooser button when buttonId is set.
wxTextCtrl* AddEntryRow(wxWindow& dialog, wxSizer& column, const char* label, int fieldId,
                        int buttonId = 0, const char* buttonLabel = nullptr) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // wxGROW gives the row the column's full width; without it the field's proportion of 1 would
    // have no spare width to take.
    column.Add(row, 0, wxGROW | wxALL, EntryBorder);
    row->Add(new wxStaticText(&dialog, wxID_STATIC, wxGetTranslation(label)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, EntryBorder);
    auto* field = new wxTextCtrl(&dialog, fieldId, wxEmptyString);
    row->Add(field, 1, wxALIGN_CENTER_VERTICAL | wxALL, EntryBorder);
    // An id of 0 means no button, and the null label is then never read.
    if (buttonId)
        row->Add(new wxButton(&dialog, buttonId, wxGetTranslation(buttonLabel)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, EntryBorder);
    return field;
}

void AddOkCancelRow(wxWindow& dialog, wxSizer& column) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column.Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, EntryBorder);
    // The standard ids are handled by wxDialog itself, which closes on them, so neither dialog
    // binds these buttons.
    row->Add(new wxButton(&dialog, wxID_OK, _("&OK")), 0, wxALL, EntryBorder);
    row->Add(new wxButton(&dialog, wxID_CANCEL, _("&Cancel")), 0, wxALL, EntryBorder);
}

// Puts the chosen file into the field; a cancelled chooser answers and leaves an empty field.
void ChooseInto(wxTextCtrl& field, const char* prompt, const wxString& folder,
                const wxString& extension) {
    AppPrompter* prompter = GetAppPrompter();
    // With no prompter the field keeps its text, unlike after a cancelled chooser.
    if (!prompter)
        return;
    // The extension comes without its dot: "png" makes the pattern "*.png".
    field.SetValue(prompter->ChooseFile(wxGetTranslation(prompt), folder, wxEmptyString, extension,
                                        "*." + extension, false));
}

// Makes the dialog's window and answers the column its rows go into; null when that fails.
wxBoxSizer* CreateEntryDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id,
                              const wxString& caption, const wxPoint& pos, const wxSize& size,
                              long style) {
    if (!CreateDialogWindow(dialog, parent, id, caption, pos, size, style))
        return nullptr;
    // No window owns the column until FinishEntryDialog hands it over with SetSizer, so a Create
    // that returned in between would have to delete it.
    return new wxBoxSizer(wxVERTICAL);
}

// The OK and Cancel row below the rows; the dialog fitted to them and centred.
void FinishEntryDialog(wxDialog& dialog, wxSizer* column) {
    AddOkCancelRow(dialog, *column);
    dialog.SetSizer(column);
    // Fits the dialog to its rows and makes that its smallest size, so the size passed to Create
    // does not last. Centring comes afterwards because it depends on the final size.
    column->SetSizeHints(&dialog);
    dialog.Centre(wxBOTH);
}

} // namespace

EditCommandDialog::EditCommandDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style) {
    // The result of Create is dropped here; after a failure the field pointers are still null.
    Create(parent, id, caption, pos, size, style);
}

bool EditCommandDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style) {
    wxBoxSizer* column = CreateEntryDialog(*this, parent, id, caption, pos, size, style);
    if (!column)
        return false;
    // The order of these calls is the order of the rows from top to bottom, and also the order in
    // which Tab visits them.
    name = AddEntryRow(*this, *column, "Name:", NameId);
    icon = AddEntryRow(*this, *column, "Icon:", IconId, ChooseIconId, "Choose File");
    helpText = AddEntryRow(*this, *column, "Helptext:", HelpTextId);
    FinishEntryDialog(*this, column);
    // Button events travel up from the button to its parent, so the dialog can catch them by id
    // without keeping a pointer to the button.
    Bind(wxEVT_BUTTON, &EditCommandDialog::OnChooseIcon, this, ChooseIconId);
    return true;
}

void EditCommandDialog::OnChooseIcon(wxCommandEvent&) {
    ChooseInto(*icon, "Select an icon", wxEmptyString, "png");
}

EditMacroDialog::EditMacroDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool EditMacroDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style) {
    wxBoxSizer* column = CreateEntryDialog(*this, parent, id, caption, pos, size, style);
    if (!column)
        return false;
    name = AddEntryRow(*this, *column, "Name:", NameId);
    file = AddEntryRow(*this, *column, "File:", FileId, ChooseMacroId, "Choose");
    icon = AddEntryRow(*this, *column, "Icon:", IconId, ChooseIconId, "Choose");
    usePreselection = new wxCheckBox(this, PreselectionId, _("Use Preselection"));
    // The box carries its own label, so it goes straight into the column instead of through
    // AddEntryRow.
    column->Add(usePreselection, 0, wxALL, EntryBorder);
    FinishEntryDialog(*this, column);
    Bind(wxEVT_BUTTON, &EditMacroDialog::OnChooseMacro, this, ChooseMacroId);
    Bind(wxEVT_BUTTON, &EditMacroDialog::OnChooseIcon, this, ChooseIconId);
    return true;
}

void EditMacroDialog::OnChooseMacro(wxCommandEvent&) {
    // Starts in the folder stored under "LoadKonstruktion" and offers "*.kynsave" files.
    // ChooseInto takes the folder as const, so a pick elsewhere does not change the setting.
    ChooseInto(*file, "Select a Makro", GlobalSettings().StringValues["LoadKonstruktion"],
               "kynsave");
}

void EditMacroDialog::OnChooseIcon(wxCommandEvent&) {
    // Icons start in the same stored folder as macros, whereas the command dialog passes an empty
    // one.
    ChooseInto(*icon, "Select an icon", GlobalSettings().StringValues["LoadKonstruktion"], "png");
}
