// The folders of the source tree that tests read, found at run time: the build folder links the
// source tree as "source-tree", and a test program looks for that link beside itself and in the
// folders above, so no path of this machine is compiled in.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <iostream>

inline const std::filesystem::path& SourceTree() {
    static const std::filesystem::path tree = [] {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        for (fs::path folder = program.parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            if (fs::is_directory(folder / "source-tree" / "tests" / "data"))
                return fs::canonical(folder / "source-tree");
            if (folder == folder.root_path())
                break;
        }
        std::cerr << "no source-tree link beside or above " << program << "\n";
        std::abort();
    }();
    return tree;
}

// Constructions, macros and settings made for the tests.
inline std::filesystem::path TestDataDir() { return SourceTree() / "tests" / "data"; }

// The program's own data folder.
inline std::filesystem::path ProgramDataDir() { return SourceTree() / "data"; }
