// The C library's rename, taken over in the test program: the framework's own calls come here
// too, so that what it does after a refused rename is what the tests see.
#include "support/RefusedRenames.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

std::atomic<bool> Refusing{false};

} // namespace

RefusedRenames::RefusedRenames() { Refusing = true; }
RefusedRenames::~RefusedRenames() { Refusing = false; }

extern "C" int rename(const char* from, const char* to) noexcept {
    struct stat existing;
    if (Refusing && stat(to, &existing) == 0) {
        errno = EPERM;
        return -1;
    }
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
