// Free points for tests, made and moved through the point's own operations.
#include "support/PointFixture.h"

#include "objects/KynPoint.h"
#include "support/ConstructionBuilder.h"

KynPoint* AddPoint(FakeDocument& document, const wxString& name, osg::Vec3f position) {
    return ConstructionBuilder(document).Point(name, position);
}

void MovePoint(KynPoint& point, osg::Vec3f position) {
    point.SetPosition(position);
    point.UpdateDependents();
}
