// The names of objects as a message lists them.
#pragma once

#include <vector>

#include <wx/string.h>

class KynObject;

// The names separated by ", ", up to the first 20; more are shown as ", ...".
wxString NameListText(const std::vector<wxString>& names);
// The objects' names, listed so.
wxString NameListText(const std::vector<KynObject*>& objects);
