// Diagnostic trace lines on the standard output, off unless switched on (for debugging).
#pragma once

#include <wx/string.h>

// Writes the text as given (no line end added) and flushes, when tracing is on.
void Trace(const wxString& text);
void SetTraceEnabled(bool enabled);
bool IsTraceEnabled();
