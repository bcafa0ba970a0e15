// The one way external programs (the picture tool, the scene viewer) are started: an argument
// vector handed to the system without a shell, so a file name is always one argument.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

// Runs the program (first entry) with the other entries as its arguments and waits for it;
// answers its exit code, -1 when it could not be started.
using ProgramRunner = std::function<int(const std::vector<wxString>& arguments)>;
int RunProgramAndWait(const std::vector<wxString>& arguments);

// Starts the program without waiting; onEnd gets its exit code once it has ended. False, and
// onEnd never called, when it could not be started.
using ProgramEnd = std::function<void(int exitCode)>;
using ProgramStarter =
    std::function<bool(const std::vector<wxString>& arguments, const ProgramEnd& onEnd)>;
bool LaunchProgram(const std::vector<wxString>& arguments, const ProgramEnd& onEnd);

// A folder only this user can enter, made once per run in the temporary folder, for files the
// program makes and reads back itself, removed with everything in it when the program exits;
// empty when none can be made.
wxString PrivateTempFolder();
