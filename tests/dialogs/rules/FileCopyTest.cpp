// Whether a picked file already lies in a folder, decided on disk, and making a missing folder.
#include <gtest/gtest.h>

#include "dialogs/rules/FileCopy.h"
#include "support/ScratchFiles.h"

namespace fs = std::filesystem;

// An odd spelling of a path must not hide that the file is there: the row through the link and the
// row through "sub/.." both lead to the icon.png in bars.
TEST(FileCopy, AFileLiesInAFolderHoweverThePathsAreSpelled) {
    ScratchFolder scratch;
    const fs::path bars = scratch.path / "bars";
    fs::create_directories(bars / "sub");
    fs::create_symlink(bars, scratch.path / "link");
    WriteBytes(scratch.File("bars/icon.png"), "icon");
    WriteBytes(scratch.File("bars/sub/deeper.png"), "deeper");
    WriteBytes(scratch.File("elsewhere.png"), "other");
    struct Case {
        fs::path file;
        bool inside;
    };
    // Only the folder directly above the file counts, so bars/sub/deeper.png is not in bars. A
    // path through a missing folder answers false.
    const Case cases[] = {
        {bars / "icon.png", true},
        {scratch.path / "link" / "icon.png", true},
        {bars / "sub" / ".." / "icon.png", true},
        {bars / "sub" / "deeper.png", false},
        {scratch.path / "elsewhere.png", false},
        {scratch.path / "missing" / "icon.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiesInFolder(c.file, bars), c.inside) << c.file;
    EXPECT_FALSE(LiesInFolder(bars / "icon.png", scratch.path / "missing"));
}

TEST(FileCopy, AMissingFolderIsMadeOneLevelDeepOnly) {
    ScratchFolder scratch;
    EXPECT_EQ(EnsureFolder(scratch.path / "bars"), FolderState::Created);
    EXPECT_EQ(EnsureFolder(scratch.path / "bars"), FolderState::Existed);
    // The parent "no" does not exist and is not made along the way.
    EXPECT_EQ(EnsureFolder(scratch.path / "no" / "bars"), FolderState::Failed);
    WriteBytes(scratch.File("file"), "x");
    // A plain file standing at the path is a failure, not an existing folder.
    EXPECT_EQ(EnsureFolder(scratch.path / "file"), FolderState::Failed);
}
