// The question every save chooser asks before it writes over a file that is there already.
#pragma once

#include <wx/string.h>

// Whether the file may be written: true when nothing has the name yet or the user agrees to
// replace it; false when the user says no or nobody can be asked. The path is the name the
// file will really get, after any extension was added to what the user typed.
bool MayReplaceFile(const wxString& path);
