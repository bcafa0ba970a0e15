// The files a construction takes into another folder: each keeps its name where that is free or
// already holds its bytes, else it takes the first such numbered name that no other file of the
// construction has; a different file there is never a target.
#include <gtest/gtest.h>

#include "dialogs/rules/CarriedFiles.h"
#include "support/ScratchFiles.h"

namespace fs = std::filesystem;

TEST(CarriedFiles, EachFileTakesItsOwnNameOrTheFirstFreeOneMadeFromIt) {
    ScratchFolder scratch;
    const fs::path old = scratch.path / "old";
    const fs::path shared = scratch.path / "shared";
    fs::create_directories(old);
    fs::create_directories(shared / "folder.png");
    for (const char* name : {"new.png", "same.png", "other.png", "other-2.png", "haus.osg",
                             "folder.png", "wand.png", "wand-2.png", "bild"})
        WriteBytes(scratch.File(std::string("old/") + name), std::string("ours ") + name);
    WriteBytes(scratch.File("shared/same.png"), "ours same.png");
    WriteBytes(scratch.File("shared/other.png"), "theirs");
    WriteBytes(scratch.File("shared/other-2.png"), "theirs too");
    WriteBytes(scratch.File("shared/other-3.png"), "ours other.png");
    WriteBytes(scratch.File("shared/haus.osg"), "theirs");
    WriteBytes(scratch.File("shared/wand.png"), "theirs");
    WriteBytes(scratch.File("shared/bild"), "theirs");

    const struct {
        const char* name;
        const char* target;
        bool copy;
    } cases[] = {
        {"new.png", "new.png", true},
        {"same.png", "same.png", false},
        // other-2.png is the construction's own name, and other-3.png holds the bytes already.
        {"other.png", "other-3.png", false},
        {"other-2.png", "other-2-2.png", true},
        {"haus.osg", "haus-2.osg", true},
        {"folder.png", "folder-2.png", true},
        // wand-2.png keeps its own name, free in the shared folder, so wand.png goes on to 3.
        {"wand.png", "wand-3.png", true},
        {"wand-2.png", "wand-2.png", true},
        {"bild", "bild-2", true},
    };
    std::vector<fs::path> names;
    for (const auto& c : cases)
        names.push_back(c.name);
    // Not carried: names with a folder, a file the old folder lacks.
    names.insert(names.end(), {"sub/new.png", old / "new.png", "gone.png"});
    const std::vector<CarriedFile> plan = PlanCarriedFiles(names, old, shared);
    ASSERT_EQ(plan.size(), std::size(cases));
    for (size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(plan[i].source, old / cases[i].name);
        EXPECT_EQ(plan[i].target, shared / cases[i].target);
        EXPECT_EQ(plan[i].copy, cases[i].copy);
    }
    EXPECT_EQ(ReadBytes(scratch.File("shared/other.png")), "theirs");

    // Into its own folder every file stays as it is.
    for (const CarriedFile& carried : PlanCarriedFiles({"wand.png", "haus.osg"}, old, old)) {
        EXPECT_EQ(carried.target, carried.source);
        EXPECT_FALSE(carried.copy);
    }
}
