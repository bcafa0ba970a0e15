// The C library's fsync, taken over in the test and benchmark programs: while a FileSyncs lives,
// every flush in the process is noted with the path of what it flushed, or skipped altogether, so
// that a benchmark can time the same save without it.
#pragma once

#include <string>
#include <vector>

class FileSyncs {
public:
    enum class Mode { Record, Skip };
    explicit FileSyncs(Mode mode = Mode::Record);
    ~FileSyncs();
    FileSyncs(const FileSyncs&) = delete;
    FileSyncs& operator=(const FileSyncs&) = delete;

    // The flushed files and folders in the order of the calls, each by the path it had then.
    std::vector<std::string> Paths() const;
};
