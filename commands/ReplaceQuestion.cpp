// Asks before an existing file is replaced, through the installed prompter.
#include "commands/ReplaceQuestion.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "objects/GuiServices.h"

// A path with no file behind it passes without a question; otherwise the installed prompter
// decides, shown the file's name without its folder, and a missing prompter counts as a no.
bool MayReplaceFile(const wxString& path) {
    if (!wxFileExists(path))
        return true;
    return Prompter &&
           Prompter->AskYesNo(wxString::Format(_("Die Datei \"%s\" existiert bereits. Soll sie "
                                                 "ersetzt werden?"),
                                               wxFileName(path).GetFullName()),
                              _("Frage:"));
}
