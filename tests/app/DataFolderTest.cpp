// Finding the data folder by its two marker pictures from the working directory and the
// program's path, as started and as it really lies: through a symbolic link, or by bare name from
// a folder on the search path.
#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/filename.h>

#include "AppTestEnvironment.h"
#include "app/DataFolder.h"

namespace {

struct FolderCase {
    const char* name;
    std::vector<const char*> files; // made below the temporary folder
    const char* workingDirectory;   // relative to the temporary folder
    const char* executable;         // relative to the temporary folder
    const char* expected;           // relative to the temporary folder
    // Symbolic links made below the temporary folder: where, and the relative path they hold.
    std::vector<std::pair<const char*, const char*>> links = {};
    // Folders relative to the temporary folder, separated by ':'.
    const char* searchPath = "";
};

// The search path's folders below the root.
wxString SearchPathBelow(const wxString& root, const wxString& folders) {
    wxString path;
    for (const wxString& folder : wxSplit(folders, ':', '\0'))
        path += (path.empty() ? "" : ":") + root + "/" + folder;
    return path;
}

} // namespace

TEST(DataFolderTest, FindsTheFolderThatHoldsBothMarkerPictures) {
    const FolderCase cases[] = {
        {"working directory holds them",
         {"w/klammerzu.png", "w/koordinatenform1.png", "p/klammerzu.png", "p/koordinatenform1.png"},
         "w",
         "p/zentrik",
         "w"},
        {"the data folder in the working directory",
         {"w/data/klammerzu.png", "w/data/koordinatenform1.png"},
         "w",
         "p/zentrik",
         "w/data"},
        {"beside the program",
         {"p/klammerzu.png", "p/koordinatenform1.png"},
         "w",
         "p/zentrik",
         "p"},
        {"the data folder beside the build folder",
         {"src/data/klammerzu.png", "src/data/koordinatenform1.png", "src/build/zentrik"},
         "w",
         "src/build/zentrik",
         "src/data"},
        {"one marker alone does not count",
         {"w/klammerzu.png", "p/klammerzu.png", "p/koordinatenform1.png"},
         "w",
         "p/zentrik",
         "p"},
        {"none anywhere keeps the working directory", {"p/klammerzu.png"}, "w", "p/zentrik", "w"},
        {"started through a relative symbolic link",
         {"src/data/klammerzu.png", "src/data/koordinatenform1.png", "src/build/zentrik"},
         "w",
         "bin/zentrik",
         "src/data",
         {{"bin/zentrik", "../src/build/zentrik"}}},
        {"started by bare name through a link in a folder on the search path",
         {"src/data/klammerzu.png", "src/data/koordinatenform1.png", "src/build/zentrik"},
         "w",
         "zentrik",
         "src/data",
         {{"bin/zentrik", "../src/build/zentrik"}},
         "fehlt:w:bin"},
        {"started by bare name from a folder on the search path",
         {"p/klammerzu.png", "p/koordinatenform1.png", "p/zentrik"},
         "w",
         "zentrik",
         "p",
         {},
         "p"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder root;
        root.Make("w");
        root.Make("p");
        for (const char* file : c.files)
            std::filesystem::permissions(root.Touch(file).utf8_string(),
                                         std::filesystem::perms::owner_exec,
                                         std::filesystem::perm_options::add);
        for (const auto& [link, target] : c.links) {
            root.Make(wxFileName(link).GetPath().utf8_string());
            std::filesystem::create_symlink(target, root.File(link).utf8_string());
        }
        const wxString executable = wxString(c.executable).Contains("/")
                                        ? root.Path() + "/" + c.executable
                                        : wxString(c.executable);
        const wxString found = FindDataFolder(root.Path() + "/" + c.workingDirectory, executable,
                                              SearchPathBelow(root.Path(), c.searchPath));
        EXPECT_TRUE(
            wxFileName::DirName(found).SameAs(wxFileName::DirName(root.Path() + "/" + c.expected)))
            << found;
    }
}

TEST(DataFolderTest, ARelativeProgramPathCountsFromTheWorkingDirectory) {
    ScratchFolder root;
    root.Make("w");
    root.Touch("w/bin/klammerzu.png");
    root.Touch("w/bin/koordinatenform1.png");
    const wxString found = FindDataFolder(root.Path() + "/w", "bin/zentrik", "");
    EXPECT_TRUE(wxFileName::DirName(found).SameAs(wxFileName::DirName(root.Path() + "/w/bin")));
}

TEST(DataFolderTest, TheBuildsDataFolderHoldsTheMarkers) {
    EXPECT_TRUE(HoldsMarkerPictures(TestDataFolder()));
}
