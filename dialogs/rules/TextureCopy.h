// How a picture the user picks as a texture comes to lie beside the construction: the target is
// the picture's file name in the construction's folder; what happens there depends on what is
// already on disk.
#pragma once

#include <filesystem>
#include <string>

#include "dialogs/rules/FileCopy.h"

enum class TextureCopy {
    Copy,        // nothing of that name there yet: copy
    Ask,         // another file of that name is there: ask whether to overwrite it
    SameFile,    // the picked file is the target itself: use it as it is
    MissingFile, // the picked file does not exist: nothing to copy or use
};

struct TextureCopyPlan {
    TextureCopy action = TextureCopy::Copy;
    std::filesystem::path target;
};

// Same file means the same file on disk, however the two paths are spelled (links, "..").
TextureCopyPlan PlanTextureCopy(const std::filesystem::path& chosen,
                                const std::filesystem::path& constructionFolder);
// The name the object keeps for a texture beside the construction: the bare file name while the
// working directory is the construction's folder (as it is once the construction was opened or
// saved), so the construction can move with its pictures; else the full path.
std::filesystem::path TextureReference(const std::filesystem::path& target);
