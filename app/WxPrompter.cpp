// The framework's dialogs behind the prompter.
#include "app/WxPrompter.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include "dialogs/RadiusDialog.h"

namespace {

// The window a question stands over: the active top-level window, else the main window. A
// question without a parent is free to land under the window it blocks.
wxWindow* QuestionParent() {
    // The active window may be a control deep inside a dialog, so the climb to its top-level
    // parent yields the dialog itself. A question asked while a dialog is open thus stands over
    // that dialog and not over the main window behind it.
    if (wxWindow* active = wxGetActiveWindow())
        return wxGetTopLevelParent(active);
    return wxTheApp->GetTopWindow();
}

} // namespace

void WxPrompter::ShowMessage(const wxString& text, const wxString& caption) {
    wxMessageBox(text, caption, wxOK, QuestionParent());
}

bool WxPrompter::AskYesNo(const wxString& text, const wxString& caption) {
    // Any result other than wxYES counts as a no, so a caller should phrase the text so that false
    // is the harmless answer.
    return wxMessageBox(text, caption, wxYES_NO, QuestionParent()) == wxYES;
}

long WxPrompter::AskNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                           long value, long min, long max) {
    // Cancelling answers -1, which the caller can tell from an entered number only when min to max
    // leaves -1 out.
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, QuestionParent());
}

RadiusAnswer WxPrompter::AskRadius(const wxString& caption) {
    return RunRadiusDialog(QuestionParent(), caption);
}

// The framework counts nested calls, so the busy cursor stays until EndBusy has been called as
// often as this.
void WxPrompter::BeginBusy() { wxBeginBusyCursor(); }

void WxPrompter::EndBusy() { wxEndBusyCursor(); }

int WxPrompter::AskChoice(const wxString& message, const wxString& caption,
                          const std::vector<wxString>& choices) {
    wxArrayString texts;
    for (const wxString& choice : choices)
        texts.Add(choice);
    wxSingleChoiceDialog dialog(QuestionParent(), message, caption, texts);
    dialog.Centre();
    // The selection is the zero-based place in choices, since texts was filled in the same order:
    // picking the second of three entries answers 1. Cancelling answers -1, which is no valid
    // index.
    return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
}

AppPrompter::Answer WxPrompter::AskYesNoCancel(const wxString& text, const wxString& caption) {
    switch (wxMessageBox(text, caption, wxYES_NO | wxCANCEL, QuestionParent())) {
    case wxYES:
        return Yes;
    case wxNO:
        return No;
    // Closing the box without choosing lands here too, so a dismissed question is never taken for
    // a No.
    default:
        return Cancel;
    }
}

std::optional<wxString> WxPrompter::AskText(const wxString& message, const wxString& caption,
                                            const wxString& value) {
    wxTextEntryDialog dialog(QuestionParent(), message, caption, value);
    dialog.Centre();
    // Cancelling gives no value at all, which keeps it apart from an empty text confirmed with OK.
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetValue();
}

AppPrompter::ChosenFile WxPrompter::PickFile(const wxString& message, const wxString& folder,
                                             const wxString& defaultName, const wxString& extension,
                                             const wxString& wildcard, bool save) {
    // As the framework's file selector sets it up, keeping the filter the user chose.
    wxFileDialog chooser(QuestionParent(), message, folder, defaultName,
                         wildcard.empty() && !extension.empty() ? "*." + extension : wildcard,
                         save ? wxFD_SAVE : wxFD_OPEN);
    // Preselects the filter that matches the extension, so it has to come before the dialog is
    // shown. With no wildcard and the extension "txt", the one filter is "*.txt".
    chooser.SetFilterIndexFromExt(extension);
    if (chooser.ShowModal() != wxID_OK)
        return {};
    // The filter index is read after the dialog closes, so it is the user's last choice and counts
    // from zero in the order of the wildcard's filters.
    return {chooser.GetPath(), chooser.GetFilterIndex()};
}

wxString WxPrompter::ChooseFolder(const wxString& message) {
    return wxDirSelector(message, wxEmptyString, wxDD_DEFAULT_STYLE, wxDefaultPosition,
                         QuestionParent());
}

wxColour WxPrompter::ChooseColour(wxWindow* parent, const wxString& caption) {
    // The null colour means no preset. Cancelling gives an invalid colour, so test it with IsOk
    // before use; ChooseFont follows the same rule.
    return wxGetColourFromUser(parent, wxNullColour, caption);
}

wxFont WxPrompter::ChooseFont(wxWindow* parent, const wxString& caption) {
    return wxGetFontFromUser(parent, wxNullFont, caption);
}

// The answer is the code the dialog ended with; the dialog is not destroyed here and stays the
// caller's.
int WxPrompter::RunModal(wxDialog& dialog) { return dialog.ShowModal(); }

// Opens at the mouse position, as no other is passed, and returns once the menu is dismissed.
void WxPrompter::ShowPopupMenu(wxWindow& window, wxMenu& menu) { window.PopupMenu(&menu); }
