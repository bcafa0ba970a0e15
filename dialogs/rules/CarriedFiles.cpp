// Planning the files a construction takes along into another folder.
#include "dialogs/rules/CarriedFiles.h"

#include <set>
#include <string>
#include <system_error>

#include "dialogs/rules/FileCopy.h"

namespace fs = std::filesystem;

namespace {

bool IsBareName(const fs::path& name) {
    const std::string text = name.string();
    return !text.empty() && text.find_first_of("/\\") == std::string::npos && text != "." &&
           text != "..";
}

// Whether the source can lie in the new folder as the target: nothing of that name is there yet
// (not even a link or a folder), or the source's own bytes are.
bool Serves(const fs::path& source, const fs::path& target, bool& copy) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (status.type() == fs::file_type::not_found) {
        copy = true;
        return true;
    }
    copy = false;
    return fs::equivalent(source, target, error) || SameContents(source, target);
}

} // namespace

fs::path NumberedName(const fs::path& name, int number) {
    fs::path numbered = name.stem();
    numbered += "-" + std::to_string(number);
    numbered += name.extension();
    return numbered;
}

std::vector<CarriedFile> PlanCarriedFiles(const std::vector<fs::path>& names,
                                          const fs::path& oldFolder, const fs::path& newFolder) {
    std::vector<CarriedFile> plan;
    // Names the construction has, and those the plan gives out: no other file may take them.
    std::set<fs::path> taken;
    for (const fs::path& name : names) {
        if (!IsBareName(name))
            continue;
        taken.insert(name);
        std::error_code error;
        if (fs::is_regular_file(oldFolder / name, error))
            plan.push_back({oldFolder / name, newFolder / name});
    }
    // Every file that can keep its name keeps it before the others look for free ones.
    std::vector<CarriedFile*> renamed;
    for (CarriedFile& carried : plan)
        if (!Serves(carried.source, carried.target, carried.copy))
            renamed.push_back(&carried);
    for (CarriedFile* carried : renamed)
        for (int number = 2;; ++number) {
            const fs::path name = NumberedName(carried->source.filename(), number);
            if (taken.count(name))
                continue;
            carried->target = newFolder / name;
            if (Serves(carried->source, carried->target, carried->copy)) {
                taken.insert(name);
                break;
            }
        }
    return plan;
}
