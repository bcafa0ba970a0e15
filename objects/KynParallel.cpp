// KynParallel: its look and words, the fourth corner and its two double-precision triangles.
#include "objects/KynParallel.h"

#include <wx/intl.h>

#include "geometry/Geometry.h"

namespace {

// wxTRANSLATE only marks a text for the catalogue and leaves it as it is, so translation has to
// happen where the text is used.
const KynSpannedPolygon::Style ParallelStyle = {
    "Parafarbe",
    "Parallelogramm",
    "ParallelogrammTyp",
    wxTRANSLATE(" das Parallelogramm mit den Eckpunkten "),
    wxTRANSLATE(" das Bild des Parallelogramms "),
    {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}},
};

// Adds both edges that start at B to B itself: A (0, 0, 0), B (2, 0, 0), C (3, 1, 0) give (1, 1,
// 0).
osg::Vec3f FourthCorner(const std::array<osg::Vec3f, 3>& c) {
    return (c[1] + (c[0] - c[1])) + (c[2] - c[1]);
}

} // namespace

KynParallel::KynParallel() : KynSpannedPolygon(ParallelStyle) {}

void KynParallel::DefineAsImage(KynParallel* source, KynObject* mapping) {
    DefineImageOf(source, mapping);
}

osg::Vec3f KynParallel::GetFourthCorner() const { return FourthCorner(GetCorners()); }

std::vector<osg::Vec3f> KynParallel::DrawnCorners() const {
    const std::array<osg::Vec3f, 3> c = GetCorners();
    // The corners run round the outline; swapping two neighbours would make the edges cross.
    return {c[0], c[1], c[2], FourthCorner(c)};
}

Triangle3d KynParallel::GetFirstWm4Triangle() const {
    const std::array<osg::Vec3f, 3> c = GetCorners();
    return {{ToWmVector3d(c[0]), ToWmVector3d(c[1]), ToWmVector3d(c[2])}};
}

Triangle3d KynParallel::GetSecondWm4Triangle() const {
    const std::array<osg::Vec3f, 3> c = GetCorners();
    // The order A, C, D turns the same way as A, B, C, so both triangles have the same normal
    // direction.
    return {{ToWmVector3d(c[0]), ToWmVector3d(c[2]), ToWmVector3d(FourthCorner(c))}};
}
