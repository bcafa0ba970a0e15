// Copying picked files into the program's folders.
#include "dialogs/rules/FileCopy.h"

#include <system_error>

namespace fs = std::filesystem;

std::string CopyFileReplacing(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::path partial = target;
    partial += ".partial";
    if (fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error))
        fs::rename(partial, target, error);
    if (!error)
        return {};
    std::error_code ignored;
    fs::remove(partial, ignored);
    return source.string() + " -> " + target.string() + ": " + error.message();
}

bool LiesInFolder(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return fs::equivalent(parent, folder, error);
}

FolderState EnsureFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return FolderState::Existed;
    if (!fs::create_directory(folder, error))
        return FolderState::Failed;
    fs::permissions(folder, fs::perms::all, fs::perm_options::replace, error);
    return FolderState::Created;
}
