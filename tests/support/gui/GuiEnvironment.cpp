// The GUI test programs' start and end of the framework.
#include "support/gui/GuiEnvironment.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

#include "objects/Globals.h"
#include "objects/SceneBuffers.h"
#include "support/SourceTree.h"

TempConfig::TempConfig() {
    m_path = wxFileName::CreateTempFileName("zentrik-config-");
    m_config = std::make_unique<wxFileConfig>("Vornix", wxEmptyString, m_path, wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE);
}

TempConfig::~TempConfig() {
    m_config.reset();
    wxRemoveFile(m_path);
}

wxString TestDataFolder() { return wxString::FromUTF8(ProgramDataDir().string()); }

wxApp* GuiEnvironment::MakeApp() { return new wxApp; }

void GuiEnvironment::SetUp() {
    // The scene's buffers are sized as the program's start sizes them; the pictures the tests
    // export draw in further contexts, for which the library grows them.
    SizeSceneBuffersForOneContext();
    wxApp::SetInstance(MakeApp());
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display";
    // Log messages go to the test output, never into a message box that waits for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // A failed framework assertion fails the test instead of waiting in a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                          const wxString& condition, const wxString& message) {
        ADD_FAILURE_AT(file.utf8_str(), line)
            << "wx assertion in " << function << ": " << condition << " " << message;
    });
    StartDirectory = TestDataFolder();
    m_config = std::make_unique<TempConfig>();
    wxConfigBase::Set(&m_config->Get());
    // Nothing may make a configuration in the user's folder behind the tests' back.
    wxConfigBase::DontCreateOnDemand();
    Started();
}

void GuiEnvironment::TearDown() {
    Ending();
    wxConfigBase::Set(nullptr);
    m_config.reset();
    wxEntryCleanup();
}

void RunEventsFor(int milliseconds) {
    wxGUIEventLoop loop;
    wxTimer stop;
    // The time can run out while a run started inside this one (a modal dialog, a test's own
    // wait in a dialog's script) is still going; this run then ends once that one has.
    stop.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.ScheduleExit(); });
    stop.StartOnce(milliseconds);
    loop.Run();
}
