// The texture picture's chooser and its copy beside the construction.
#include "dialogs/TextureFile.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "commands/AppPrompter.h"
#include "dialogs/rules/TextureCopy.h"

namespace {

std::filesystem::path FileSystemPath(const wxString& path) {
    return std::filesystem::u8path(path.utf8_string());
}

wxString FromFileSystemPath(const std::filesystem::path& path) {
    return wxString::FromUTF8(path.u8string());
}

bool UserAllowsReplacing() {
    AppPrompter* prompter = GetAppPrompter();
    return prompter &&
           prompter->AskYesNoCancel(wxGetTranslation(wxString::FromUTF8(
                                        "Die Datei existiert bereits im Zielverzeichnis. Soll sie "
                                        "\xc3\xbc"
                                        "berschrieben werden?")),
                                    _("Bestaetigung")) == AppPrompter::Yes;
}

} // namespace

wxString ChooseTexturePicture(wxString& folder) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return wxEmptyString;
    const wxString chosen = prompter->ChooseFile(
        wxGetTranslation(wxString::FromUTF8("Waehle ein Bild f\xc3\xbcr die Textur!")), folder,
        wxEmptyString, wxEmptyString, "*", false);
    if (!chosen.empty())
        folder = wxFileName(chosen).GetPath();
    return chosen;
}

wxString PlaceTextureBesideConstruction(const wxString& chosen, const wxString& constructionFolder,
                                        ReplaceRule rule) {
    const TextureCopyPlan plan =
        PlanTextureCopy(FileSystemPath(chosen), FileSystemPath(constructionFolder));
    if (plan.action == TextureCopy::MissingFile) {
        wxLogError("%s", _("Die Datei wurde nicht gefunden: ") + chosen);
        return wxEmptyString;
    }
    const bool copy = plan.action == TextureCopy::Copy ||
                      (plan.action == TextureCopy::Ask &&
                       (rule == ReplaceWithoutAsking || UserAllowsReplacing()));
    if (copy) {
        const std::string failure = CopyFileReplacing(FileSystemPath(chosen), plan.target);
        if (!failure.empty()) {
            wxLogError("%s",
                       _("Die Textur konnte nicht kopiert werden: ") + wxString::FromUTF8(failure));
            return wxEmptyString;
        }
    }
    return FromFileSystemPath(plan.target);
}

wxString TextureName(const wxString& path) {
    return FromFileSystemPath(TextureReference(FileSystemPath(path)));
}
