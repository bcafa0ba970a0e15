// Surroundings of a GUI test program: the framework started once for the whole run, log messages
// on the test output, the build's data folder as start directory, and a configuration file of
// its own in a temporary folder (never the user's) as the framework's configuration.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/fileconf.h>

class wxApp;

// A configuration file in a fresh temporary file, removed afterwards.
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

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

protected:
    // The application object the framework runs with.
    virtual wxApp* MakeApp();
    // Called once the framework runs, and before it ends.
    virtual void Started() {}
    virtual void Ending() {}

private:
    std::unique_ptr<TempConfig> m_config;
};

// The build's data folder.
wxString TestDataFolder();

// Runs the framework's event loop for the time, so that real timers fire; for the few tests of
// what timers do.
void RunEventsFor(int milliseconds);

// Runs the framework's event loop until the condition holds or about the time has passed; for
// tests that wait for the display server or a window manager.
template <typename Condition> void RunEventsUntil(Condition condition, int milliseconds = 3000) {
    for (int waited = 0; waited < milliseconds && !condition(); waited += 25)
        RunEventsFor(25);
}
