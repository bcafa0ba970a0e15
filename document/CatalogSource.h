// The source file translators' tools read to collect the macro menu's texts: one marked string
// literal per text.
#pragma once

#include <vector>

#include <wx/string.h>

// One line _("text") per non-empty text, in order, each a valid C string literal whatever the
// text holds (quotes, backslashes and control characters are escaped).
wxString CatalogSourceText(const std::vector<wxString>& texts);
