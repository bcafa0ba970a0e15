// Texts the user gives that a file keeps unescaped, between the tags of an element: which are
// refused and which are cut so that each reads back as written, the user told in each case.
#pragma once

#include <vector>

#include <wx/string.h>

// Whether every text (a name, a label, a typed term) would read back as itself, stored
// unescaped; tells the user of the first that would not.
bool AcceptsStoredTexts(const std::vector<wxString>& texts);

// Whether a file name to be kept holds a tag, which would end its element early; the user is
// then told the refusal (a text marked with wxTRANSLATE, translated here), whose %s is the name.
bool RefusedForTag(const wxString& fileName, const char* refusal);

// A free text (a description, a help text) as a file can keep it: the text before its first tag.
// When it had to be cut, the user is told the notice (marked and translated as above).
wxString StorableFreeText(const wxString& text, const char* notice);
