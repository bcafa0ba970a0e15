// Finding the data folder by its two marker pictures from the working directory and the
// program's path.
#include <gtest/gtest.h>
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
};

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
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder root;
        root.Make("w");
        root.Make("p");
        for (const char* file : c.files)
            root.Touch(file);
        const wxString found = FindDataFolder(root.Path() + "/" + c.workingDirectory,
                                              root.Path() + "/" + c.executable);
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
    const wxString found = FindDataFolder(root.Path() + "/w", "bin/zentrik");
    EXPECT_TRUE(wxFileName::DirName(found).SameAs(wxFileName::DirName(root.Path() + "/w/bin")));
}

TEST(DataFolderTest, TheBuildsDataFolderHoldsTheMarkers) {
    EXPECT_TRUE(HoldsMarkerPictures(TestDataFolder()));
}
