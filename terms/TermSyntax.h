// Whether a term text reads: a check before anything is built from a text the user typed.
#pragma once

#include <wx/string.h>

// The text parses without a fault of the term language (a stray token, a missing bracket, an
// empty argument); names stand for nothing here, so an unknown name is no fault. Nothing is
// reported while checking.
bool TermTextParses(const wxString& text);
