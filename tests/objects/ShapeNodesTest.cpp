// The unit shapes that markers and lines draw from.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "objects/ShapeNodes.h"

namespace {

// A triangle's corner: where it lies and its normal.
using Corner = std::pair<osg::Vec3f, osg::Vec3f>;

std::vector<Corner> TriangleCorners(const osg::Geometry& geometry) {
    const auto& places = static_cast<const osg::Vec3Array&>(*geometry.getVertexArray());
    const auto& normals = static_cast<const osg::Vec3Array&>(*geometry.getNormalArray());
    std::vector<Corner> corners;
    for (unsigned int index : TriangleIndices(geometry))
        corners.emplace_back(places[index], normals[index]);
    return corners;
}

} // namespace

// Each shape draws in one call the triangles the library tessellates it into, with the same
// corners and normals, and keeps the colour it was made with.
TEST(ShapeNodes, UnitShapesDrawTheLibrarysTrianglesInOneSet) {
    for (UnitShape shape : {UnitShape::MarkerSphere, UnitShape::MarkerBox, UnitShape::Cylinder}) {
        const osg::Vec4f colour(0.2f, 0.4f, 0.6f, 1.0f);
        osg::ref_ptr<osg::ShapeDrawable> drawable = MakeUnitShapeDrawable(shape, colour);
        SCOPED_TRACE(static_cast<int>(shape));
        ASSERT_EQ(drawable->getNumPrimitiveSets(), 1u);
        EXPECT_EQ(drawable->getPrimitiveSet(0)->getMode(), GL_TRIANGLES);
        osg::ref_ptr<osg::ShapeDrawable> library =
            new osg::ShapeDrawable(drawable->getShape(), drawable->getTessellationHints());
        const std::vector<Corner> corners = TriangleCorners(*drawable);
        EXPECT_FALSE(corners.empty());
        EXPECT_EQ(corners, TriangleCorners(*library));
        // Corners the library repeats between its strips (a sphere's rows) are kept once.
        const unsigned int kept = drawable->getVertexArray()->getNumElements();
        const unsigned int libraryCorners = library->getVertexArray()->getNumElements();
        if (shape == UnitShape::MarkerSphere)
            EXPECT_LT(kept, libraryCorners);
        else
            EXPECT_LE(kept, libraryCorners);
        EXPECT_EQ(drawable->getColor(), colour);
    }
}
