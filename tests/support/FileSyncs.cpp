// The C library's fsync, taken over: the framework's calls come here too. Outside a FileSyncs it
// flushes as the library does.
#include "support/FileSyncs.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <mutex>

namespace {

// Defines fsync for the whole program and lets a FileSyncs object switch it between flushing,
// flushing with a note of the path, and skipping. The state and the list are shared by the process
// and guarded by one mutex, as flushes may come from several threads. Only one FileSyncs should
// live at a time: a new one clears the list, and the end of either switches recording off.
enum class SyncState { Off, Recording, Skipping };

std::mutex SyncGuard;
SyncState CurrentSyncState = SyncState::Off;
std::vector<std::string> FlushedPaths;

std::string PathOfDescriptor(int descriptor) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    // readlink writes no terminating zero, so the string is made from the returned length; a
    // failure gives an empty path.
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length < 0 ? std::string() : std::string(path, size_t(length));
}

} // namespace

FileSyncs::FileSyncs(Mode mode) {
    std::lock_guard<std::mutex> lock(SyncGuard);
    CurrentSyncState = mode == Mode::Record ? SyncState::Recording : SyncState::Skipping;
    FlushedPaths.clear();
}

FileSyncs::~FileSyncs() {
    std::lock_guard<std::mutex> lock(SyncGuard);
    CurrentSyncState = SyncState::Off;
}

std::vector<std::string> FileSyncs::Paths() const {
    std::lock_guard<std::mutex> lock(SyncGuard);
    return FlushedPaths;
}

extern "C" int fsync(int descriptor) {
    {
        std::lock_guard<std::mutex> lock(SyncGuard);
        if (CurrentSyncState == SyncState::Skipping)
            return 0;
        if (CurrentSyncState == SyncState::Recording)
            FlushedPaths.push_back(PathOfDescriptor(descriptor));
    }
    // The kernel is called directly, since calling fsync would lead back here. The lock is
    // released by now, so a slow flush does not hold up other threads. The path is noted even if
    // this flush fails.
    return int(syscall(SYS_fsync, descriptor));
}
