// Finding the program's data folder, which holds every file the program loads by name.
#pragma once

#include <wx/string.h>

// True when the folder holds both formula pictures that mark the data folder.
bool HoldsMarkerPictures(const wxString& folder);

// The data folder: the working directory or its "data" folder, else the program's folder or the
// "data" folder beside it or beside the build folder it sits in, where the program's folder is
// both the one it was started from and the one its file really lies in (symbolic links followed).
// A program started by bare name is looked for in the search path's folders (PATH). The working
// directory when none holds the markers (later loads then fail where they happen).
wxString FindDataFolder(const wxString& workingDirectory, const wxString& executablePath,
                        const wxString& searchPath);
