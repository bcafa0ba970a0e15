// VornixApp: the application object. It starts the program and keeps the global Shift state.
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

    void OnKeyUp(wxKeyEvent& event);
    // Refreshes what the updates since the last frame marked, once nothing else is waiting.
    void OnIdle(wxIdleEvent& event);

    // The main frame once start-up has made it; the framework owns it, and the reference turns
    // null when the frame is destroyed, so keys that come afterwards do not reach it.
    wxWeakRef<Hauptfenster> MainFrame;

private:
    std::unique_ptr<WxPrompter> m_prompter;
};
