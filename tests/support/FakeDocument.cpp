// The stand-in document.
#include "support/FakeDocument.h"

KynObject* FakeDocument::FindObjectByName(const wxString& name) {
    for (KynObject* object : objects)
        if (object->GetName() == name)
            return object;
    return nullptr;
}

void FakeDocument::RecordPointsMove(const std::vector<KynPoint*>& points) {
    recordedMoves.push_back(points);
    std::vector<osg::Vec3f> positions;
    for (KynPoint* point : points)
        positions.push_back(point->GetPosition());
    recordedPositions.push_back(positions);
}
