// The switchable diagnostic trace on the standard output.
#include "objects/Trace.h"

#include <cstdio>

namespace {
bool traceEnabled = false;
}

void Trace(const wxString& text) {
    if (!traceEnabled)
        return;
    std::fputs(text.utf8_str(), stdout);
    std::fflush(stdout);
}

void SetTraceEnabled(bool enabled) { traceEnabled = enabled; }

bool IsTraceEnabled() { return traceEnabled; }
