// The application object of the GUI tests and their scripted prompter and temporary files.
#include "GuiEnvironment.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/Language.h"
#include "app/ProgramStart.h"
#include "app/VornixApp.h"

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The instance must be set before wxEntryStart, which otherwise looks for a registered way
        // to create one. wxEntryCleanup deletes it.
        wxApp::SetInstance(new VornixApp);
        // Static, because wxWidgets takes the count by reference and keeps the argument pointers
        // beyond this call. The closing null is not counted.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv));
        // Log messages go to the test output, never into a message box that waits for a click.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        AddImageHandlers();
        // Tests hand their own temporary configuration; none is made in the user's folder.
        wxConfigBase::DontCreateOnDemand();
    }
    void TearDown() override {
        // The language goes first, while the library it belongs to is still initialised.
        ReleaseLanguage();
        wxEntryCleanup();
    }
};

// Initialising this constant registers the environment before main runs. GoogleTest takes
// ownership and deletes the object.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

ScriptedPrompter::ScriptedPrompter() { Prompter = this; }

// The pointer is cleared, not set back to an earlier prompter, so only one of these may exist at a
// time.
ScriptedPrompter::~ScriptedPrompter() { Prompter = nullptr; }

void ScriptedPrompter::ShowMessage(const wxString& text, const wxString& caption) {
    asked.push_back(caption + "|" + text);
}

bool ScriptedPrompter::AskYesNo(const wxString& text, const wxString& caption) {
    asked.push_back(caption + "|" + text);
    // Recorded and then answered with No.
    return false;
}

long ScriptedPrompter::AskNumber(const wxString& message, const wxString&, const wxString& caption,
                                 long, long, long) {
    asked.push_back(caption + "|" + message);
    return -1;
}

int ScriptedPrompter::AskChoice(const wxString& message, const wxString& caption,
                                const std::vector<wxString>& choices) {
    asked.push_back(caption + "|" + message);
    lastChoices = choices;
    // With no answer left the question counts as cancelled. The choices have been kept by then, so
    // a test can look at them either way.
    if (choiceAnswers.empty())
        return -1;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

AppPrompter::Answer ScriptedPrompter::AskYesNoCancel(const wxString& text,
                                                     const wxString& caption) {
    asked.push_back(caption + "|" + text);
    // An unscripted question is cancelled.
    if (yesNoCancelAnswers.empty())
        return Cancel;
    const Answer answer = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return answer;
}

TempFolder::TempFolder() {
    m_path = wxFileName::CreateTempFileName("zentrik-app-");
    // CreateTempFileName reserves the name by creating a file, which has to go before a folder can
    // take its place.
    wxRemoveFile(m_path);
    wxFileName::Mkdir(m_path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

TempFolder::~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

wxString TempFolder::Make(const wxString& relative) const {
    const wxString path = m_path + "/" + relative;
    wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return path;
}

wxString TempFolder::Touch(const wxString& relative) const {
    const wxString path = m_path + "/" + relative;
    // Opening a file creates no folders, so those above it are made first; existing ones are no
    // error.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The temporary object closes the file at the end of the statement and leaves it empty.
    wxFile(path, wxFile::write);
    return path;
}

TempConfig::TempConfig() {
    m_path = wxFileName::CreateTempFileName("zentrik-config-");
    m_config = std::make_unique<wxFileConfig>("Vornix", wxEmptyString, m_path, wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE);
}

TempConfig::~TempConfig() {
    // wxFileConfig writes pending changes when destroyed, so it must go before the file is
    // removed, or the file would come back.
    m_config.reset();
    wxRemoveFile(m_path);
}

wxString TestDataFolder() { return ZENTRIK_DATA_DIR; }
