// Copying a file the user picked into a folder of the program's.
#pragma once

#include <filesystem>
#include <string>

// Copies the file onto the target, overwriting it; the copy lands under a temporary name first,
// so a failure leaves an existing target as it was. Answers the reason of a failure, empty on
// success.
std::string CopyFileReplacing(const std::filesystem::path& source,
                              const std::filesystem::path& target);

// Whether the two files hold the same bytes; false when either cannot be read.
bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether the file lies directly in the folder, the two compared on disk (links, "..", other
// spellings of one folder), so that nothing is copied onto itself.
bool LiesInFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

enum class FolderState { Existed, Created, Failed };
// Makes the folder when it is missing (that one level, open to everyone as far as the umask
// allows).
FolderState EnsureFolder(const std::filesystem::path& folder);
