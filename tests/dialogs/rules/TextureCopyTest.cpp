// A picked texture brought beside the construction: what is done for each state of the disk, and
// that a copy never harms an existing file when it fails.
#include <gtest/gtest.h>

#include "dialogs/rules/TextureCopy.h"
#include "support/ScratchFiles.h"

namespace fs = std::filesystem;

TEST(TextureCopy, TheDiskDecidesBetweenCopyAskSameFileAndMissing) {
    ScratchFolder scratch;
    const fs::path pictures = scratch.path / "pictures";
    const fs::path construction = scratch.path / "construction";
    fs::create_directories(pictures);
    fs::create_directories(construction);
    WriteBytes(scratch.File("pictures/new.png"), "new");
    WriteBytes(scratch.File("pictures/taken.png"), "picked");
    WriteBytes(scratch.File("construction/taken.png"), "existing");
    WriteBytes(scratch.File("construction/own.png"), "own");
    // Followed, this link ends at own.png, but the plan goes by the link's own name, and the
    // construction has no link.png yet.
    fs::create_symlink(construction / "own.png", pictures / "link.png");
    // A hard link shares no path with the construction's own.png, so only a comparison of the
    // files themselves, not of resolved paths, can find them to be the same.
    fs::create_hard_link(construction / "own.png", pictures / "own.png");

    // The target is the construction's folder plus the picked file's last name, filled in even
    // when the action is MissingFile. A picked folder counts as a missing file.
    const struct {
        fs::path chosen;
        TextureCopy action;
        const char* target;
    } cases[] = {
        {pictures / "new.png", TextureCopy::Copy, "new.png"},
        {pictures / "taken.png", TextureCopy::Ask, "taken.png"},
        // The same file, spelled otherwise: no question, no copy onto itself.
        {construction / "own.png", TextureCopy::SameFile, "own.png"},
        {pictures / ".." / "construction" / "." / "own.png", TextureCopy::SameFile, "own.png"},
        {pictures / "own.png", TextureCopy::SameFile, "own.png"},
        // A link named otherwise is another name in the construction's folder.
        {pictures / "link.png", TextureCopy::Copy, "link.png"},
        {pictures / "gone.png", TextureCopy::MissingFile, "gone.png"},
        {pictures, TextureCopy::MissingFile, "pictures"},
    };
    for (const auto& c : cases) {
        const TextureCopyPlan plan = PlanTextureCopy(c.chosen, construction);
        EXPECT_EQ(plan.action, c.action) << c.chosen;
        EXPECT_EQ(plan.target, construction / c.target) << c.chosen;
    }
    // Planning changes nothing on disk; the copy is a separate call.
    EXPECT_EQ(ReadBytes(scratch.File("construction/own.png")), "own");
}

TEST(TextureCopy, ACopyOverwritesAndAFailedOneKeepsTheTargetAndSaysWhy) {
    ScratchFolder scratch;
    WriteBytes(scratch.File("picked.png"), "picked");
    WriteBytes(scratch.File("target.png"), "existing");

    // An empty string means success, any other text is the reason for the failure.
    EXPECT_EQ(CopyFileReplacing(scratch.path / "picked.png", scratch.path / "target.png"), "");
    EXPECT_EQ(ReadBytes(scratch.File("target.png")), "picked");

    // The first copy has replaced the content, so it is set back to something that differs from
    // picked.png before the failing copy is tried.
    WriteBytes(scratch.File("target.png"), "existing");
    const std::string failure =
        CopyFileReplacing(scratch.path / "missing.png", scratch.path / "target.png");
    EXPECT_NE(failure.find("missing.png"), std::string::npos) << failure;
    EXPECT_EQ(ReadBytes(scratch.File("target.png")), "existing");
    // The target's folder is missing: the copy reports this and does not make the folder.
    EXPECT_EQ(
        CopyFileReplacing(scratch.path / "picked.png", scratch.path / "no" / "target.png").empty(),
        false);
    EXPECT_EQ(scratch.Names().size(), 2u); // no partial copy left behind
}

TEST(TextureCopy, ATextureBesideTheWorkingFolderIsNamedBareElseByItsPath) {
    ScratchFolder scratch;
    WriteBytes(scratch.File("picture.png"), "picture");
    const fs::path target = scratch.path / "picture.png";
    // The working folder belongs to the whole process, so it is put back at the end. The checks
    // between are EXPECT, not ASSERT, since a failed ASSERT would leave the test before that.
    const fs::path before = fs::current_path();
    // The working folder is still another one here, so the full path is kept.
    EXPECT_EQ(TextureReference(target), target);
    fs::current_path(scratch.path);
    EXPECT_EQ(TextureReference(target), "picture.png");
    // No other.png exists in the working folder, so its path stays whole although its folder
    // matches: the bare name needs a file that is there.
    EXPECT_EQ(TextureReference(scratch.path / "other.png"), scratch.path / "other.png");
    fs::current_path(before);
}
