// Copying picked files into the program's folders.
#include "dialogs/rules/FileCopy.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

// Copies to a neighbour of the target first and renames it only when complete, so a failed copy
// leaves an existing target as it was. Answers an empty string on success, else both paths and the
// system's reason.
std::string CopyFileReplacing(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::path partial = target;
    partial += ".partial";
    if (fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error))
        fs::rename(partial, target, error);
    if (!error)
        return {};
    // A separate code, so that the clean-up does not overwrite the error reported below.
    std::error_code ignored;
    fs::remove(partial, ignored);
    return source.string() + " -> " + target.string() + ": " + error.message();
}

// A file that cannot be read counts as different. The equal sizes are needed below too, since
// std::equal with three iterators expects the second range to be at least as long.
bool SameContents(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const auto size = fs::file_size(a, error);
    if (error || size != fs::file_size(b, error) || error)
        return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    return first && second &&
           std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second));
}

bool LiesInFolder(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Compares the folders themselves, not their spelling; an error, such as a missing folder,
    // answers false.
    return fs::equivalent(parent, folder, error);
}

FolderState EnsureFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return FolderState::Existed;
    // Creates one level only, so a missing parent folder ends in Failed, as does a plain file of
    // that name.
    if (!fs::create_directory(folder, error))
        return FolderState::Failed;
    fs::permissions(folder, fs::perms::all, fs::perm_options::replace, error);
    return FolderState::Created;
}
