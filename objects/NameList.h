// The names of objects as a message lists them.
#pragma once

#include <vector>

#include <wx/string.h>

class KynObject;

// The objects' names separated by ", ", up to the first 20; more are shown as ", ...".
wxString NameListText(const std::vector<KynObject*>& objects);
