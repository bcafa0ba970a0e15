// The document's name and position lookup.
#include "document/ObjectIndex.h"

#include <algorithm>

// Two maps answer the lookups: one from name to bearers, one from object to list position. Rebuild
// fills both by appending in list order, and the other methods adjust them step by step. Bearers
// are sorted by position, so after a removal or reordering Renumber has to run before Rename can
// place an object correctly.
void ObjectIndex::Rebuild(const KynObjectList& objects) {
    m_bearers.clear();
    m_positions.clear();
    m_positions.reserve(objects.size());
    for (KynObject* object : objects)
        Append(object);
}

void ObjectIndex::Append(KynObject* object) {
    // The right side is evaluated first, so the size does not yet count the new object: the third
    // one gets 2.
    m_positions[object] = static_cast<int>(m_positions.size());
    m_bearers[object->GetName()].push_back(object);
}

void ObjectIndex::Remove(KynObject* object) {
    // The bearer is sought under its current name, so a name change must have gone through Rename
    // before.
    if (m_positions.erase(object) > 0)
        RemoveBearer(object, object->GetName());
}

void ObjectIndex::Renumber(const KynObjectList& objects, size_t first) {
    for (size_t i = first; i < objects.size(); ++i)
        m_positions[objects[i]] = static_cast<int>(i);
}

void ObjectIndex::Rename(KynObject* object, const wxString& oldName) {
    RemoveBearer(object, oldName);
    AddBearer(object, object->GetName());
}

KynObject* ObjectIndex::Find(const wxString& name) const {
    auto found = m_bearers.find(name);
    return found == m_bearers.end() ? nullptr : found->second.front();
}

int ObjectIndex::PositionOf(const KynObject* object) const {
    auto found = m_positions.find(object);
    return found == m_positions.end() ? -1 : found->second;
}

// Bearers of one name stay in list order, so the earliest is always the first.
void ObjectIndex::AddBearer(KynObject* object, const wxString& name) {
    std::vector<KynObject*>& bearers = m_bearers[name];
    const int position = PositionOf(object);
    auto later = std::find_if(bearers.begin(), bearers.end(), [&](const KynObject* bearer) {
        return PositionOf(bearer) > position;
    });
    // With bearers at positions 1 and 4, an object at 3 goes in before the one at 4.
    bearers.insert(later, object);
}

void ObjectIndex::RemoveBearer(KynObject* object, const wxString& name) {
    auto found = m_bearers.find(name);
    if (found == m_bearers.end())
        return;
    std::vector<KynObject*>& bearers = found->second;
    bearers.erase(std::remove(bearers.begin(), bearers.end(), object), bearers.end());
    // An emptied entry must go: IsBorne counts names, and Find takes the first bearer without
    // checking for one.
    if (bearers.empty())
        m_bearers.erase(found);
}
