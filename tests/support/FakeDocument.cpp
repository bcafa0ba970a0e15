// The stand-in document.
#include "support/FakeDocument.h"

#include <algorithm>

// Keeps two lists in step: raw pointers for iteration and lookup, and owning pointers that decide
// how long the objects live. A change to one list needs the same change to the other.
void FakeDocument::Append(std::unique_ptr<KynObject> object) {
    objects.push_back(object.get());
    object->SetDocument(this);
    m_owned.push_back(std::move(object));
}

// The object must be in the document, as erasing at the end iterator is undefined. Erasing its
// owner deletes it, so the caller's pointer dangles afterwards.
void FakeDocument::Remove(KynObject* object) {
    objects.erase(std::find(objects.begin(), objects.end(), object));
    m_owned.erase(std::find_if(m_owned.begin(), m_owned.end(),
                               [object](const auto& owned) { return owned.get() == object; }));
}

// With duplicate names the earliest object in construction order wins.
KynObject* FakeDocument::FindObjectByName(const wxString& name) {
    for (KynObject* object : objects)
        if (object->GetName() == name)
            return object;
    return nullptr;
}

void FakeDocument::RecordPointsMove(const std::vector<KynPoint*>& points) {
    recordedMoves.push_back(points);
    // Positions are copied, so later moves leave the record unchanged.
    std::vector<osg::Vec3f> positions;
    for (KynPoint* point : points)
        positions.push_back(point->GetPosition());
    recordedPositions.push_back(positions);
}
