// VornixApp: the application object. It starts the program, runs the keyboard shortcuts and keeps
// the global Shift state (keys in VornixAppKeys.cpp).
#pragma once

#include <memory>

#include <wx/app.h>
#include <wx/weakref.h>

#include "app/Hauptfenster.h"

class WxPrompter;

class VornixApp : public wxApp {
public:
    VornixApp();
    ~VornixApp() override;

    bool OnInit() override;
    int OnExit() override;

    // The program-wide shortcuts (KeyTable.h); keys that are none go on to the focused window.
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // Refreshes what the updates since the last frame marked, once nothing else is waiting.
    void OnIdle(wxIdleEvent& event);

    // The command line as main received it, in bytes; start-up reads it (see CommandLineRequest).
    static int CommandLineCount;
    static const char* const* CommandLine;

    // The main frame once start-up has made it; the framework owns it, and the reference turns
    // null when the frame is destroyed, so keys that come afterwards do not reach it.
    wxWeakRef<Hauptfenster> MainFrame;

private:
    std::unique_ptr<WxPrompter> m_prompter;
};
