// The construction files the program ships and the tests hold, for tests that read every one.
#pragma once

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/ScratchFiles.h"
#include "support/SourceTree.h"

inline std::vector<std::filesystem::path> StoredConstructionFiles() {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& root : {TestDataDir(), ProgramDataDir()})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".kynsave")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The stored files' texts, each once.
inline std::set<std::string> StoredConstructionTexts() {
    std::set<std::string> contents;
    for (const std::filesystem::path& file : StoredConstructionFiles())
        contents.insert(ReadBytes(wxString::FromUTF8(file.string())));
    return contents;
}
