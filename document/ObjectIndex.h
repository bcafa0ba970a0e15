// The name and position lookup of the document's objects. It is kept current as objects are
// appended, removed, reordered and renamed, so a lookup never has to rebuild it.
#pragma once

#include <unordered_map>
#include <vector>

#include <wx/hashmap.h>
#include <wx/string.h>

#include "objects/KynObject.h"

class ObjectIndex {
public:
    // Forgets everything and indexes the list anew.
    void Rebuild(const KynObjectList& objects);
    // The object has just been appended at the end of the list.
    void Append(KynObject* object);
    // The object leaves the list; the positions of the objects after it are stale until
    // Renumber.
    void Remove(KynObject* object);
    // The positions from `first` on are taken anew from the list.
    void Renumber(const KynObjectList& objects, size_t first);
    // The object bore `oldName` and now bears its current name.
    void Rename(KynObject* object, const wxString& oldName);

    // The earliest object in the list that bears the name; null when none does.
    KynObject* Find(const wxString& name) const;
    bool IsBorne(const wxString& name) const { return m_bearers.count(name) > 0; }
    // The object's position in the list, or -1 when it is not in the list.
    int PositionOf(const KynObject* object) const;
    size_t Size() const { return m_positions.size(); }

private:
    void AddBearer(KynObject* object, const wxString& name);
    void RemoveBearer(KynObject* object, const wxString& name);

    // Every name borne, with its bearers in list order.
    std::unordered_map<wxString, std::vector<KynObject*>, wxStringHash, wxStringEqual> m_bearers;
    std::unordered_map<const KynObject*, int> m_positions;
};
