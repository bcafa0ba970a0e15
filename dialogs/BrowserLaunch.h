// Opening an address in the user's web browser. The program launches the default browser; tests
// put a recorder in its place.
#pragma once

#include <functional>

#include <wx/string.h>

using BrowserLauncher = std::function<void(const wxString& address)>;

// Replaces the launcher; an empty one brings back the default browser.
void SetBrowserLauncher(BrowserLauncher launcher);
void LaunchBrowser(const wxString& address);
