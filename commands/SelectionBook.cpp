// Selection signature and merge, linear in the sizes of both lists.
#include "commands/SelectionBook.h"

#include <unordered_set>

#include "document/Konstruktion.h"

// Turns the picked positions into the number that the button tables are searched by, and brings
// the pick list in line with newly reported rows, using hash sets for the membership tests.
std::uint64_t SelectionSignatureAt(const Konstruktion& document, const ObjectIndexList& positions) {
    std::vector<int> types;
    types.reserve(positions.size());
    for (int position : positions)
        if (const KynObject* object = document.GetObject(position))
            types.push_back(object->GetType());
    return SelectionSignatureOf(types);
}

ObjectIndexList MergeSelection(ObjectIndexList& selection, const ObjectIndexList& chosen) {
    const std::unordered_set<int> stillChosen(chosen.begin(), chosen.end());
    ObjectIndexList removed;
    ObjectIndexList kept;
    kept.reserve(chosen.size());
    for (int position : selection)
        (stillChosen.count(position) ? kept : removed).push_back(position);
    // With selection 5, 2, 7 and chosen 2, 3, 5, the loop above kept 5, 2 and removed 7; now 3 is
    // appended, giving 5, 2, 3.
    const std::unordered_set<int> present(kept.begin(), kept.end());
    for (int position : chosen)
        if (!present.count(position))
            kept.push_back(position);
    selection = std::move(kept);
    return removed;
}
