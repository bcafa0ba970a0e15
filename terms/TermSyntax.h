// Whether a term text reads: a check before anything is built from a text the user typed.
#pragma once

#include <initializer_list>
#include <vector>

#include <wx/string.h>

// The text is not blank and parses without a fault of the term language (a stray token, a
// missing bracket, an empty argument); names stand for nothing here, so an unknown name is no
// fault. Nothing is reported while checking.
bool TermTextParses(const wxString& text);
// Each text parses; the first that does not is named in one message ("Der Term \"...\" ist
// fehlerhaft!") and the answer is false.
bool TermTextsParseOrTell(std::initializer_list<wxString> texts);
bool TermTextsParseOrTell(const std::vector<wxString>& texts);
