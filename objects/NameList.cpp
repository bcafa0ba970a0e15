// The names of objects as a message lists them.
#include "objects/NameList.h"

#include "objects/KynObject.h"

namespace {

// Names run into a message only up to this many.
const size_t ReportedNames = 20;

} // namespace

wxString NameListText(const std::vector<wxString>& names) {
    wxString text;
    for (size_t i = 0; i < names.size() && i < ReportedNames; ++i)
        text << (i ? ", " : "") << names[i];
    if (names.size() > ReportedNames)
        text << ", ...";
    return text;
}

wxString NameListText(const std::vector<KynObject*>& objects) {
    // One name beyond those shown is enough for the list to end in ", ...".
    std::vector<wxString> names;
    for (size_t i = 0; i < objects.size() && i <= ReportedNames; ++i)
        names.push_back(objects[i]->GetName());
    return NameListText(names);
}
