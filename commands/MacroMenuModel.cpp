// Walking a macro folder into the macro menu's folders and items.
#include "commands/MacroMenuModel.h"

#include <algorithm>
#include <filesystem>

#include <wx/filename.h>
#include <wx/intl.h>

#include "commands/MacroPlayback.h"
#include "objects/TaggedText.h"

namespace {

// Turns a macro folder on disk into the sorted, size-limited lists the menu is made from.
// ReadMacroMenu lets a MakroDirTraverser fill one list of files and one of folders, sorts both by
// path components, cuts them to the id ranges, and then assigns the files to folder indexes and
// reads their headers. The order of these steps matters: an index stands for a place in the sorted
// and cut folder list. The walk compares folders by canonical path, so links and repeated visits
// are recognised.
std::string CanonicalPath(const wxString& path) {
    std::error_code error;
    const std::filesystem::path canonical =
        std::filesystem::canonical(std::filesystem::path(path.utf8_string()), error);
    return error ? path.utf8_string() : canonical.string();
}

std::vector<wxString> PathComponents(const wxString& folder) {
    // DirName takes the whole text as a folder, so the last name counts as a component too.
    const wxArrayString dirs = wxFileName::DirName(folder).GetDirs();
    return std::vector<wxString>(dirs.begin(), dirs.end());
}

// A folder before its sub-folders, siblings by name.
bool FolderBefore(const wxString& a, const wxString& b) {
    // A vector that is the beginning of another compares as smaller, which puts a/b before a/b/c.
    return PathComponents(a) < PathComponents(b);
}

// The files of a folder's sub-folders before its own, siblings by name.
bool FileBefore(const wxString& a, const wxString& b) {
    const wxFileName fa(a), fb(b);
    const std::vector<wxString> da = PathComponents(fa.GetPath()),
                                db = PathComponents(fb.GetPath());
    // Finds the first component in which the two folders differ; for m/sub/x and m/y the second
    // list ends first, so m/sub/x goes first.
    const auto [ia, ib] = std::mismatch(da.begin(), da.end(), db.begin(), db.end());
    if (ia == da.end() && ib == db.end())
        return fa.GetFullName() < fb.GetFullName();
    if (ia == da.end() || ib == db.end())
        return ib == db.end(); // the deeper one first
    return *ia < *ib;
}

} // namespace

MakroDirTraverser::MakroDirTraverser(const wxString& root, std::vector<wxString>& files,
                                     std::vector<wxString>& folders)
    : m_files(files), m_folders(folders), m_root(CanonicalPath(root)) {
    m_entered.insert(m_root);
}

wxDirTraverseResult MakroDirTraverser::OnFile(const wxString& path) {
    m_files.push_back(path);
    return wxDIR_CONTINUE;
}

wxDirTraverseResult MakroDirTraverser::OnDir(const wxString& path) {
    // A link to a folder inside the macro folder adds nothing the walk does not meet anyway;
    // a folder met twice otherwise is entered once.
    const std::string canonical = CanonicalPath(path);
    std::error_code error;
    // The added slash keeps a sibling such as /m2 from passing as inside /m. A link to a folder
    // outside is followed, but only once.
    if (std::filesystem::is_symlink(std::filesystem::path(path.utf8_string()), error) &&
        (canonical == m_root || canonical.rfind(m_root + "/", 0) == 0))
        return wxDIR_IGNORE;
    if (!m_entered.insert(canonical).second)
        return wxDIR_IGNORE;
    m_folders.push_back(path);
    return wxDIR_CONTINUE;
}

MacroMenuModel ReadMacroMenu(const wxString& folder) {
    MacroMenuModel menu;
    if (!wxDirExists(folder))
        return menu;
    std::vector<wxString> files, folders;
    {
        wxDir dir(folder);
        MakroDirTraverser traverser(folder, files, folders);
        dir.Traverse(traverser, _("*.kynsave"), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    }
    std::sort(folders.begin(), folders.end(), FolderBefore);
    std::sort(files.begin(), files.end(), FileBefore);
    // Cutting after the sort makes the dropped folders the last in menu order, not the last the
    // walk happened to meet.
    if (folders.size() > size_t(MaxMacroFolders))
        folders.resize(MaxMacroFolders);
    if (files.size() > size_t(MaxMacroItems))
        files.resize(MaxMacroItems);

    for (const wxString& path : folders) {
        menu.folders.push_back({path, wxFileName(path).GetName()});
        menu.translatableTexts.push_back(menu.folders.back().name);
    }
    const wxString separator = wxFileName::GetPathSeparator();
    for (const wxString& path : files) {
        MacroMenuEntry entry{path, wxFileName(path).GetName()};
        // Parents stand before their sub-folders, so the first hit for a/b/x is a. The separator
        // keeps folder a from claiming ab/x.
        for (size_t k = 0; k < menu.folders.size(); ++k)
            if (path.StartsWith(menu.folders[k].path + separator)) {
                entry.folder = int(k);
                break;
            }
        menu.translatableTexts.push_back(entry.name);
        const MacroHeader header = ReadMacroHeader(ReadMacroFileText(path));
        entry.signature = header.signature;
        menu.translatableTexts.insert(menu.translatableTexts.end(), header.helpTexts.begin(),
                                      header.helpTexts.end());
        menu.macros.push_back(entry);
    }
    for (const MacroMenuFolder& sub : menu.folders)
        menu.translatableTexts.push_back(sub.name);
    return menu;
}
