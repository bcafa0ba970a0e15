// VornixApp: the application object. It starts the program and keeps the global Shift state.
#pragma once

#include <memory>

#include <wx/app.h>

class Hauptfenster;
class WxPrompter;

class VornixApp : public wxApp {
public:
    VornixApp();
    ~VornixApp() override;

    bool OnInit() override;
    int OnExit() override;

    void OnKeyUp(wxKeyEvent& event);

    // The main frame once start-up has made it; the framework owns it.
    Hauptfenster* MainFrame = nullptr;

private:
    std::unique_ptr<WxPrompter> m_prompter;
};
