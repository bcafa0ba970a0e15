// Showing the visible scene in the external scene viewer: a private temporary scene file that
// lives only while the viewer runs, and the viewer started without a shell.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class Konstruktion;

// Runs the program (first entry) with the other entries as its arguments, each passed as one
// argument whatever characters it holds, and waits for it; answers its exit code, -1 when it
// could not be started.
using ProgramRunner = std::function<int(const std::vector<wxString>& arguments)>;
int RunProgramAndWait(const std::vector<wxString>& arguments);

// Writes the scene to a new temporary file only the user can read, shows it with the viewer and
// removes the file afterwards. False, with the user told, when the file cannot be written, the
// viewer cannot be started or ends with an error.
bool ShowInExternalViewer(Konstruktion& document, const wxString& viewer,
                          const ProgramRunner& run = RunProgramAndWait);
