// What tests ask of object lists: the names in order, and whether a parent lists a child.
#pragma once

#include <algorithm>
#include <vector>

#include <wx/string.h>

#include "objects/KynObject.h"

inline std::vector<wxString> NamesOf(const KynObjectList& objects) {
    std::vector<wxString> names;
    for (const KynObject* object : objects)
        names.push_back(object->GetName());
    return names;
}

inline bool HasChild(KynObject* parent, KynObject* child) {
    const KynObjectList& children = parent->ChildList();
    return std::find(children.begin(), children.end(), child) != children.end();
}
