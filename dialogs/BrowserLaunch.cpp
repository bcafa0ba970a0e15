// The browser launch and its replacement for tests.
#include "dialogs/BrowserLaunch.h"

#include <wx/utils.h>

namespace {

BrowserLauncher& InstalledLauncher() {
    static BrowserLauncher launcher;
    return launcher;
}

} // namespace

void SetBrowserLauncher(BrowserLauncher launcher) { InstalledLauncher() = std::move(launcher); }

void LaunchBrowser(const wxString& address) {
    if (InstalledLauncher())
        InstalledLauncher()(address);
    else
        wxLaunchDefaultBrowser(address); // a failure is reported by the framework
}
