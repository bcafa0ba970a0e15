// The data folder, found by its two marker pictures.
#include "app/DataFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>

bool HoldsMarkerPictures(const wxString& folder) {
    return wxFileExists(folder + "/klammerzu.png") &&
           wxFileExists(folder + "/koordinatenform1.png");
}

wxString FindDataFolder(const wxString& workingDirectory, const wxString& executablePath) {
    wxFileName executable(executablePath);
    executable.MakeAbsolute(workingDirectory);
    const wxString programFolder = executable.GetPath();
    const wxString candidates[] = {workingDirectory, workingDirectory + "/data", programFolder,
                                   programFolder + "/data", programFolder + "/../data"};
    for (const wxString& candidate : candidates) {
        if (HoldsMarkerPictures(candidate)) {
            wxFileName folder = wxFileName::DirName(candidate);
            folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
            return folder.GetPath();
        }
    }
    return workingDirectory;
}
