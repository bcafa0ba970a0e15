// The application's prompter, found behind the core's, and the name a save chooser gives a file.
#include "commands/AppPrompter.h"

#include "commands/SavedFileName.h"

wxString AppPrompter::ChooseFile(const wxString& message, const wxString& folder,
                                 const wxString& defaultName, const wxString& extension,
                                 const wxString& wildcard, bool save) {
    const ChosenFile chosen = PickFile(message, folder, defaultName, extension, wildcard, save);
    return save ? SavedFileName(chosen.path, wildcard, chosen.filter, extension) : chosen.path;
}

AppPrompter* GetAppPrompter() { return dynamic_cast<AppPrompter*>(Prompter); }
