// Renaming onto an existing file refused, as some network file systems refuse it, while a test
// holds a RefusedRenames: every rename in the process, the framework's included, fails then.
#pragma once

class RefusedRenames {
public:
    RefusedRenames();
    ~RefusedRenames();
    RefusedRenames(const RefusedRenames&) = delete;
    RefusedRenames& operator=(const RefusedRenames&) = delete;
};
