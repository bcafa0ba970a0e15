// Start-up and end of the application.
#include "app/VornixApp.h"

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include "app/Hauptfenster.h"
#include "app/Language.h"
#include "app/ProgramStart.h"
#include "app/WxPrompter.h"
#include "objects/FrameRefresh.h"

VornixApp::VornixApp() : m_prompter(std::make_unique<WxPrompter>()) {
    // Key events no window handled end here, whichever window had the focus.
    Bind(wxEVT_KEY_DOWN, &VornixApp::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &VornixApp::OnKeyUp, this);
    Bind(wxEVT_IDLE, &VornixApp::OnIdle, this);
}

VornixApp::~VornixApp() = default;

int VornixApp::CommandLineCount = 0;
const char* const* VornixApp::CommandLine = nullptr;

bool VornixApp::OnInit() {
    // The framework's own option parsing is left out: the only argument is a construction file.
    SetAppName("Vornix");
    // The framework deletes the configuration at its end.
    wxConfigBase::Set(MakeUserConfig().release());
    Prompter = m_prompter.get();

    const StartRequest request =
        CommandLineRequest(CommandLineCount, CommandLine, wxGetCwd(), wxGetenv("PATH"));
    MainFrame = StartProgram(request, *wxConfigBase::Get(), m_prompter.get());
    // From here on updates mark what they change; the view refreshes it before it draws or
    // picks, and the idle time after the events of a step does the rest.
    SetRefreshOncePerFrame(true);
    return true;
}

int VornixApp::OnExit() {
    Prompter = nullptr;
    ReleaseLanguage();
    return wxApp::OnExit();
}

void VornixApp::OnIdle(wxIdleEvent& event) {
    FlushPendingRefresh();
    event.Skip();
}
