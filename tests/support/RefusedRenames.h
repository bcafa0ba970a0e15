// Renaming onto an existing file refused, as some network file systems refuse it, while a test
// holds a RefusedRenames: every such rename in the process, the framework's included, fails then
// with EPERM. Only in core_tests, which takes over the C library's rename for it.
#pragma once

class RefusedRenames {
public:
    RefusedRenames();
    ~RefusedRenames();
    RefusedRenames(const RefusedRenames&) = delete;
    RefusedRenames& operator=(const RefusedRenames&) = delete;
};
