// Showing the visible scene in the external scene viewer: a private temporary scene file that
// lives only while the viewer runs, and the viewer started without a shell.
#pragma once

#include <wx/string.h>

#include "document/ProgramLauncher.h"

class Konstruktion;

// Writes the scene to a new temporary file only the user can read and starts the viewer on it
// without waiting; the file is removed once the viewer ends, and an error it ends with is told
// to the user then. False, with the user told, when the file cannot be written or the viewer
// cannot be started.
bool ShowInExternalViewer(Konstruktion& document, const wxString& viewer,
                          const ProgramStarter& start = LaunchProgram);
