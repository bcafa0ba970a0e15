// The prompter of the running program: the framework's message boxes and entry dialogs.
#pragma once

#include "commands/AppPrompter.h"

// Puts each question in a modal dialog and hands the answer straight back, so the calling command
// waits until the user has decided. Cancelling is told through the return value, in a form that
// differs by method: a special number, an enumerator, an empty optional or an empty result. The
// class adds no fields, so calls do not depend on one another, except that BeginBusy and EndBusy
// must come in pairs.
class WxPrompter : public AppPrompter {
public:
    void ShowMessage(const wxString& text, const wxString& caption) override;
    bool AskYesNo(const wxString& text, const wxString& caption) override;
    long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                   long value, long min, long max) override;
    // The radius dialog over the active window.
    RadiusAnswer AskRadius(const wxString& caption) override;
    void BeginBusy() override;
    void EndBusy() override;
    int AskChoice(const wxString& message, const wxString& caption,
                  const std::vector<wxString>& choices) override;
    Answer AskYesNoCancel(const wxString& text, const wxString& caption) override;
    std::optional<wxString> AskText(const wxString& message, const wxString& caption,
                                    const wxString& value) override;
    ChosenFile PickFile(const wxString& message, const wxString& folder,
                        const wxString& defaultName, const wxString& extension,
                        const wxString& wildcard, bool save) override;
    wxString ChooseFolder(const wxString& message) override;
    // Unlike the questions above, this and ChooseFont take their parent window from the caller.
    wxColour ChooseColour(wxWindow* parent, const wxString& caption) override;
    wxFont ChooseFont(wxWindow* parent, const wxString& caption) override;
    int RunModal(wxDialog& dialog) override;
    void ShowPopupMenu(wxWindow& window, wxMenu& menu) override;
};
