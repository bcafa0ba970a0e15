// The macro menu as data: the macro files and sub-folders of a macro folder in the order the
// "Makro" menu shows them, each file with its input signature, and the texts the walk collects
// for translators. The frame turns it into menu items (HauptfensterMacroMenu.cpp).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/string.h>

// Macro items take the ids from 15000 on, folder submenus those from 16000 on; both ranges end
// where the next begins (the user tool bars' ids start at 17000).
constexpr int FirstMacroItemId = 15000;
constexpr int FirstMacroFolderId = 16000;
constexpr int MaxMacroItems = FirstMacroFolderId - FirstMacroItemId;
constexpr int MaxMacroFolders = 17000 - FirstMacroFolderId;

// Collects the full paths of the macro files and of the folders below the walked folder. Links to
// folders inside it are not followed and no folder is entered twice, so a link cycle ends the
// walk.
class MakroDirTraverser : public wxDirTraverser {
public:
    MakroDirTraverser(const wxString& root, std::vector<wxString>& files,
                      std::vector<wxString>& folders);
    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

private:
    std::vector<wxString>& m_files;
    std::vector<wxString>& m_folders;
    std::string m_root;
    std::set<std::string> m_entered;
};

struct MacroMenuFolder {
    wxString path;
    // The folder's name without what follows its last dot: the submenu's title untranslated.
    wxString name;
};

struct MacroMenuEntry {
    wxString path;
    // The file's name without folder and extension: the item's label untranslated.
    wxString name;
    // The folder submenu the item goes into; -1 for the macro menu itself.
    int folder = -1;
    // "KombinationMakro": the types of the macro's inputs; 0 for a file without it.
    std::int64_t signature = 0;
};

struct MacroMenuModel {
    // Folder k has the submenu id 16000 + k, macro i the item id 15000 + i.
    std::vector<MacroMenuFolder> folders;
    std::vector<MacroMenuEntry> macros;
    // Folder names, macro names and help texts, as the menu is built.
    std::vector<wxString> translatableTexts;
};

// The menu of the folder: every sub-folder at any depth in walk order (a folder before its
// sub-folders, siblings by name), and the macro files, those of a folder's sub-folders before
// its own. A file goes into the submenu of the first listed folder that holds it, so files of a
// nested folder land in the submenu of its topmost folder. Beyond the id ranges further folders
// get no submenu and further files no item. A missing folder gives an empty menu.
MacroMenuModel ReadMacroMenu(const wxString& folder);
