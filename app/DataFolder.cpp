// The data folder, found by its two marker pictures.
#include "app/DataFolder.h"

#include <cstdlib>
#include <vector>

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/filename.h>

bool HoldsMarkerPictures(const wxString& folder) {
    return wxFileExists(folder + "/klammerzu.png") &&
           wxFileExists(folder + "/koordinatenform1.png");
}

namespace {

// The program's file as started: a path with a folder counts from the working directory, a bare
// name is the first executable file of that name in the search path's folders.
wxString StartedExecutable(const wxString& workingDirectory, const wxString& executablePath,
                           const wxString& searchPath) {
    if (executablePath.Contains("/")) {
        wxFileName executable(executablePath);
        executable.MakeAbsolute(workingDirectory);
        return executable.GetFullPath();
    }
    for (const wxString& folder : wxSplit(searchPath, ':', '\0')) {
        // An empty entry is the working directory.
        wxFileName executable(folder.empty() ? workingDirectory : folder, executablePath);
        executable.MakeAbsolute(workingDirectory);
        if (executable.IsFileExecutable())
            return executable.GetFullPath();
    }
    return workingDirectory + "/" + executablePath;
}

// The file a path names with every symbolic link on the way followed; the path itself where
// that fails.
wxString RealPath(const wxString& path) {
    char* real = realpath(path.fn_str(), nullptr);
    if (!real)
        return path;
    const wxString resolved(real, wxConvFile);
    std::free(real);
    return resolved;
}

} // namespace

wxString FindDataFolder(const wxString& workingDirectory, const wxString& executablePath,
                        const wxString& searchPath) {
    const wxString started = StartedExecutable(workingDirectory, executablePath, searchPath);
    std::vector<wxString> candidates{workingDirectory, workingDirectory + "/data"};
    for (const wxString& executable : {started, RealPath(started)}) {
        const wxString programFolder = wxFileName(executable).GetPath();
        for (const char* below : {"", "/data", "/../data"})
            candidates.push_back(programFolder + below);
    }
    for (const wxString& candidate : candidates) {
        if (HoldsMarkerPictures(candidate)) {
            wxFileName folder = wxFileName::DirName(candidate);
            folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
            return folder.GetPath();
        }
    }
    return workingDirectory;
}
