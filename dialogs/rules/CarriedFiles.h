// Where the pictures and models a construction names by their bare names go when it is saved into
// another folder. A different file already there may be another construction's: it is never
// replaced. The construction's own file keeps its name where that is free or already holds its
// bytes, and otherwise takes the first such name made from its own ("wand-2.png", "wand-3.png").
#pragma once

#include <filesystem>
#include <vector>

struct CarriedFile {
    std::filesystem::path source;
    // The file in the new folder the construction names from now on.
    std::filesystem::path target;
    // False where the target already holds the source's bytes.
    bool copy = false;
};

// One entry for each name that is a bare file name of a file in the old folder, in the order of
// the names. A name that stays free is one the construction does not name already, so that no
// two of its files come to share a name. Nothing is written.
std::vector<CarriedFile> PlanCarriedFiles(const std::vector<std::filesystem::path>& names,
                                          const std::filesystem::path& oldFolder,
                                          const std::filesystem::path& newFolder);

// The name with "-number" before its extension: "wand.png", 2 gives "wand-2.png".
std::filesystem::path NumberedName(const std::filesystem::path& name, int number);
