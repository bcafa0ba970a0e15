// The names of objects as a message lists them.
#include "objects/NameList.h"

#include "objects/KynObject.h"

namespace {

// Names run into a message only up to this many.
const size_t ReportedNames = 20;

} // namespace

wxString NameListText(const std::vector<KynObject*>& objects) {
    wxString text;
    for (size_t i = 0; i < objects.size() && i < ReportedNames; ++i)
        text << (i ? ", " : "") << objects[i]->GetName();
    if (objects.size() > ReportedNames)
        text << ", ...";
    return text;
}
