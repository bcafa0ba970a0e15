// Konstruktion: objects brought back by an undo stand where they stood, in the object list and
// in the object tree.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "document/Konstruktion.h"
#include "objects/Globals.h"

void Konstruktion::MoveToPlaces(const KynObjectList& objects, const std::vector<int>& places) {
    if (objects.empty() || objects.size() != places.size() || objects.size() > m_objects.size())
        return;
    std::vector<std::pair<int, KynObject*>> placed;
    for (size_t i = 0; i < objects.size(); ++i)
        placed.emplace_back(places[i], objects[i]);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The others keep their order; each placed object goes in when the list has grown to its
    // place.
    const size_t othersCount = m_objects.size() - objects.size();
    KynObjectList list;
    list.reserve(m_objects.size());
    auto next = placed.begin();
    for (size_t other = 0; other <= othersCount; ++other) {
        for (; next != placed.end() && next->first <= static_cast<int>(list.size()); ++next)
            list.push_back(next->second);
        if (other < othersCount)
            list.push_back(m_objects[other]);
    }
    for (; next != placed.end(); ++next)
        list.push_back(next->second);
    const size_t first = std::min(othersCount, static_cast<size_t>(std::max(0, placed[0].first)));
    m_objects = std::move(list);
    m_index.Renumber(m_objects, first);
}

void Konstruktion::RealizeAtTheirPlaces(const KynObjectList& objects) {
    if (!ObjectTree) {
        for (KynObject* object : objects)
            RealizeIntoScene(*object);
        return;
    }
    std::unordered_set<KynObject*> pending(objects.begin(), objects.end());
    // The last row met under each parent row, walking the list in order.
    std::unordered_map<std::uintptr_t, TreeItemId> lastRow;
    for (KynObject* object : m_objects) {
        if (pending.erase(object)) {
            const auto last = lastRow.find(object->GetTreeParentItem().value);
            object->PlaceNextTreeRow(last == lastRow.end() ? TreeItemId() : last->second);
            RealizeIntoScene(*object);
            object->PlaceNextTreeRow(std::nullopt);
        }
        const TreeItemId row = object->GetTreeItem();
        if (row.IsOk())
            lastRow[ObjectTree->GetItemParent(row).value] = row;
    }
    // Objects that are not in the list (none should be) make their rows at the end.
    for (KynObject* object : objects)
        if (pending.count(object))
            RealizeIntoScene(*object);
}
