// The texture picture's chooser, its copy beside the construction, and the construction's
// pictures and models carried into the folder it is saved into.
#include "dialogs/TextureFile.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "commands/AppPrompter.h"
#include "dialogs/rules/TextureCopy.h"

namespace {

// Carries wxString paths into std::filesystem and back as UTF-8, leaves each decision about
// targets to the planning rules, and does the asking, logging and copying around them. A picked
// picture goes from the chooser through a copy plan to its path beside the construction. For a
// save into another folder, PlanCarriedFiles yields one plan that both CarriedRenames and
// CopyCarriedFiles read, so both need the same plan or the new names will not match the files
// written.
std::filesystem::path FileSystemPath(const wxString& path) {
    return std::filesystem::u8path(path.utf8_string());
}

wxString FromFileSystemPath(const std::filesystem::path& path) {
    return wxString::FromUTF8(path.u8string());
}

bool UserAllowsReplacing() {
    AppPrompter* prompter = GetAppPrompter();
    // Without a prompter the answer is no, as it is for No and Cancel; only Yes lets a file be
    // replaced. The literal is split after \xc3\xbc because a hex escape takes in every hex digit
    // that follows, and the "be" of the next part would count as two.
    return prompter &&
           prompter->AskYesNoCancel(wxGetTranslation(wxString::FromUTF8(
                                        "Die Datei existiert bereits im Zielverzeichnis. Soll sie "
                                        "\xc3\xbc"
                                        "berschrieben werden?")),
                                    _("Bestaetigung")) == AppPrompter::Yes;
}

// Whether the plan's file is to be copied: a new name, or a different file of that name the user
// agrees to replace.
bool CopyAsPlanned(const TextureCopyPlan& plan) {
    // The question comes up only for Ask; an action other than these two copies nothing.
    return plan.action == TextureCopy::Copy ||
           (plan.action == TextureCopy::Ask && UserAllowsReplacing());
}

} // namespace

wxString ChooseTexturePicture(wxString& folder) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return wxEmptyString;
    const wxString chosen = prompter->ChooseFile(
        wxGetTranslation(wxString::FromUTF8("Waehle ein Bild f\xc3\xbcr die Textur!")), folder,
        wxEmptyString, wxEmptyString, "*", false);
    // A cancelled chooser leaves the folder as it was, so the next one can start there again.
    if (!chosen.empty())
        folder = wxFileName(chosen).GetPath();
    return chosen;
}

wxString PlaceTextureBesideConstruction(const wxString& chosen,
                                        const wxString& constructionFolder) {
    const TextureCopyPlan plan =
        PlanTextureCopy(FileSystemPath(chosen), FileSystemPath(constructionFolder));
    if (plan.action == TextureCopy::MissingFile) {
        // The text goes in as an argument to "%s", so a percent sign in the path is not read as a
        // format.
        wxLogError("%s", _("Die Datei wurde nicht gefunden: ") + chosen);
        return wxEmptyString;
    }
    if (CopyAsPlanned(plan)) {
        const std::string failure = CopyFileReplacing(FileSystemPath(chosen), plan.target);
        // An empty text means the copy succeeded; otherwise it holds the reason shown to the user.
        if (!failure.empty()) {
            wxLogError("%s",
                       _("Die Textur konnte nicht kopiert werden: ") + wxString::FromUTF8(failure));
            return wxEmptyString;
        }
    }
    return FromFileSystemPath(plan.target);
}

std::vector<CarriedFile> PlanCarriedFiles(const std::vector<wxString>& names,
                                          const wxString& oldFolder, const wxString& newFolder) {
    std::vector<std::filesystem::path> paths;
    for (const wxString& name : names)
        paths.push_back(FileSystemPath(name));
    // The converted paths select the overload of the planning rules, so this is no recursion.
    return PlanCarriedFiles(paths, FileSystemPath(oldFolder), FileSystemPath(newFolder));
}

RenameMap CarriedRenames(const std::vector<CarriedFile>& plan) {
    RenameMap renames;
    // Files that keep their name get no entry: wand.png going to wand-2.png is listed, wand.png
    // going to wand.png is not.
    for (const CarriedFile& carried : plan)
        if (carried.target.filename() != carried.source.filename())
            renames.emplace(FromFileSystemPath(carried.source.filename()),
                            FromFileSystemPath(carried.target.filename()));
    return renames;
}

RenameMap ReversedRenames(const RenameMap& renames) {
    RenameMap reversed;
    // The plan gives out each new name once, so turning its renames round loses no entry.
    for (const auto& [from, to] : renames)
        reversed.emplace(to, from);
    return reversed;
}

std::vector<wxString> CopyCarriedFiles(const std::vector<CarriedFile>& plan) {
    std::vector<wxString> failed;
    // A failure is noted and the loop goes on, so one bad file does not keep the others from being
    // copied.
    for (const CarriedFile& carried : plan)
        if (carried.copy && !CopyFileReplacing(carried.source, carried.target).empty())
            failed.push_back(FromFileSystemPath(carried.target.filename()));
    return failed;
}

wxString TextureName(const wxString& path) {
    return FromFileSystemPath(TextureReference(FileSystemPath(path)));
}
