// Free points for tests, made and moved through the point's own operations.
#include "support/PointFixture.h"

#include "objects/KynPoint.h"

KynPoint* AddPoint(FakeDocument& document, const wxString& name, osg::Vec3f position) {
    KynPoint* point = document.Add(std::make_unique<KynPoint>(), name);
    point->SetPosition(position);
    return point;
}

void MovePoint(KynPoint& point, osg::Vec3f position) {
    point.SetPosition(position);
    point.UpdateDependents();
}
