// The GUI tests' surroundings: one application object for the whole run, a configuration file
// in a temporary folder (never the user's), and a prompter that answers from a script.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <wx/fileconf.h>

#include "app/AppPrompter.h"

class ScriptedPrompter : public AppPrompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    void ShowMessage(const wxString& text, const wxString& caption) override;
    bool AskYesNo(const wxString& text, const wxString& caption) override;
    long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                   long value, long min, long max) override;
    void BeginBusy() override {}
    void EndBusy() override {}
    int AskChoice(const wxString& message, const wxString& caption,
                  const std::vector<wxString>& choices) override;
    Answer AskYesNoCancel(const wxString& text, const wxString& caption) override;

    // Every question and message in order, as "caption|text".
    std::vector<wxString> asked;
    std::vector<wxString> lastChoices;
    std::deque<int> choiceAnswers;
    std::deque<Answer> yesNoCancelAnswers;
};

// A configuration file of its own in a fresh temporary folder, removed afterwards.
class TempConfig {
public:
    TempConfig();
    ~TempConfig();
    wxFileConfig& Get() { return *m_config; }
    wxString Path() const { return m_path; }

private:
    wxString m_path;
    std::unique_ptr<wxFileConfig> m_config;
};

// A fresh empty folder below the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const wxString& Path() const { return m_path; }
    // Creates the sub-folder (and those above it) and answers its path.
    wxString Make(const wxString& relative) const;
    // Writes an empty file and answers its path.
    wxString Touch(const wxString& relative) const;

private:
    wxString m_path;
};

// The build's data folder.
wxString TestDataFolder();
