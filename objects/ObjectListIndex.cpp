// The membership index: a plain search for short lists, a hash set once the list grows.
#include "objects/ObjectListIndex.h"

#include <algorithm>

namespace {

// Up to this many entries a search through the list beats a hash lookup.
constexpr size_t SearchedLength = 16;

} // namespace

bool ObjectListIndex::Contains(const KynObjectList& list, const KynObject* object) {
    if (!m_set && list.size() > SearchedLength)
        m_set = std::make_unique<std::unordered_set<const KynObject*>>(list.begin(), list.end());
    if (m_set)
        return m_set->count(object) > 0;
    return std::find(list.begin(), list.end(), object) != list.end();
}

void ObjectListIndex::Added(const KynObject* object) {
    if (m_set)
        m_set->insert(object);
}

void ObjectListIndex::Removed(const KynObject* object) {
    if (m_set)
        m_set->erase(object);
}
