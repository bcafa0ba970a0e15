// The program's start-up, from the command line to the shown main frame.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

class Hauptfenster;
class wxConfigBase;
class AppPrompter;

struct StartRequest {
    wxString executablePath;
    wxString workingDirectory;
    // The command-line arguments after the program's path.
    std::vector<wxString> arguments;
    // The folders a program started by bare name was found in (PATH).
    wxString searchPath;
};

// The start the command line asks for. The program's path and the arguments are read in the file
// system's encoding whatever the locale: the framework reads them through the locale, which under
// "C" loses every character beyond ASCII.
StartRequest CommandLineRequest(int argc, const char* const* argv, const wxString& workingDirectory,
                                const wxString& searchPath);

// Registers the picture formats the program reads (XPM, PNG, JPEG, GIF) and zip archives as a
// file system, once.
void AddImageHandlers();

// The settings as the configuration stores them, the built-in defaults (folders below the data
// folder) for every value it lacks.
void LoadSettingsFromConfig(wxConfigBase& config);

// The user's configuration, the file Vornix.conf in the XDG config folder ($XDG_CONFIG_HOME, else
// ~/.config), which is made if it is missing.
std::unique_ptr<wxConfigBase> MakeUserConfig();

// Finds the data folder and makes it StartDirectory, registers the image handlers, settles the
// language (asking once when the configuration holds none), loads the settings from the
// configuration, shows the main frame and opens a construction file named as the only
// argument. Numbers use the "C" form afterwards.
Hauptfenster* StartProgram(const StartRequest& request, wxConfigBase& config,
                           AppPrompter* prompter);
