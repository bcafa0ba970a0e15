// The GUI tests' start: one application object for the whole run, the program's folder as start
// directory, a configuration file of its own in a temporary folder, and a scripted prompter.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>

#include "objects/Globals.h"
#include "support/FakeGui.h"

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static char name[] = "view_gui_tests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display";
        StartDirectory = ZENTRIK_SOURCE_DIR;
        m_configPath = wxFileName::CreateTempFileName("zentrik-config");
        delete wxConfigBase::Set(new wxFileConfig("Zentrik", wxEmptyString, m_configPath,
                                                  wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
        m_prompter = new FakePrompter;
    }
    void TearDown() override {
        delete m_prompter;
        delete wxConfigBase::Set(nullptr);
        wxRemoveFile(m_configPath);
        wxEntryCleanup();
    }

private:
    wxString m_configPath;
    FakePrompter* m_prompter = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
    return RUN_ALL_TESTS();
}
