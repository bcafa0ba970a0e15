// Objects found by name and class, and the named helper objects the coordinate axes, the base
// planes and the 2D mode's xy plane are built on: each reused when its name already names an
// object of its class, else created, all as one undoable sequence.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "document/Konstruktion.h"

// The object of the class that bears the name, or null. exists (when given) tells whether any
// object at all bears it. A kind other than -1 takes only an object of that kind.
template <typename T>
T* FindObjectOfClassByName(Konstruktion& document, const wxString& name, bool* exists, int kind) {
    const int position = document.FindObjectIndexByName(name);
    if (exists)
        *exists = position >= 0;
    if (position < 0)
        return nullptr;
    T* object = dynamic_cast<T*>(document.GetObject(position));
    if (!object || (kind != -1 && object->GetKind() != kind))
        return nullptr;
    return object;
}

// Which command a row of the named-object table belongs to; a row may belong to several.
enum NamedObjectSet : unsigned {
    CoordinateAxesSet = 1,
    BasePlanesSet = 2,
    XYPlaneSet = 4,
};

// What one run used, row by row, and which of those objects it created.
struct NamedObjectsResult {
    std::vector<std::pair<wxString, KynObject*>> used;
    std::vector<KynObject*> created;
    // The object the run used for the row of the name, or null.
    KynObject* Find(const wxString& name) const;
};

// Looks up or creates every row of the set in table order between BeginSequence and
// EndSequence(label). Planes take the texture file; a new object is renamed to its row's name
// only when no object bears that name.
NamedObjectsResult InsertNamedObjects(Konstruktion& document, unsigned set, const wxString& label,
                                      const wxString& textureFile);
