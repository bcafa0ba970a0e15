// Konstruktion: the group command. A group takes the objects as they are as its members; its
// build moves their scene nodes and tree items below its own.
#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/KynGroup.h"

namespace {

// Group names count from 0, unlike the names of other objects.
constexpr long GroupNumbers = 10000;

} // namespace

KynGroup* Konstruktion::CreateGroup(ObjectIndexList members) {
    for (int position : members)
        if (!GetObject(size_t(position)))
            return nullptr;
    BeginUndoStep(members, wxGetTranslation("Gruppe erstellen"));
    auto group = std::make_unique<KynGroup>();
    group->SetParents(ObjectsAt(members));
    const wxString prefix = wxGetTranslation("Gruppe");
    // With every numbered name taken, the prefix alone is made unique like any other name.
    wxString name = prefix;
    for (long number = 0; number < GroupNumbers; ++number) {
        const wxString numbered = prefix + wxString::Format("%ld", number);
        if (!FindObjectByName(numbered)) {
            name = numbered;
            break;
        }
    }
    return AddCreated(std::move(group), name);
}
