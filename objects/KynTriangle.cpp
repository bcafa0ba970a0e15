// KynTriangle: its look and words, the corners it draws and its double-precision triangle.
#include "objects/KynTriangle.h"

#include <wx/intl.h>

#include "geometry/Geometry.h"

namespace {

// Supplies what sets a triangle apart from other spanned polygons: the style handed to the base at
// construction, and its three corners, fetched anew on each call, as a list for drawing or as a
// double-precision triangle.
const KynSpannedPolygon::Style TriangleStyle = {
    "Dreiecksfarbe",
    "Dreieck",
    "DreieckTyp",
    wxTRANSLATE(" das Dreieck mit den Eckpunkten "),
    wxTRANSLATE(" das Bild des Dreiecks "),
    {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}},
};

} // namespace

KynTriangle::KynTriangle() : KynSpannedPolygon(TriangleStyle) {}

void KynTriangle::DefineAsImage(KynTriangle* source, KynObject* mapping) {
    DefineImageOf(source, mapping);
}

std::vector<osg::Vec3f> KynTriangle::DrawnCorners() const {
    const std::array<osg::Vec3f, 3> c = GetCorners();
    return {c.begin(), c.end()};
}

Triangle3d KynTriangle::GetWm4Triangle() const {
    const std::array<osg::Vec3f, 3> c = GetCorners();
    // Widening adds no accuracy, as the corners come in single precision.
    return {{ToWmVector3d(c[0]), ToWmVector3d(c[1]), ToWmVector3d(c[2])}};
}
