// The unit shapes that markers and lines draw from.
#include <vector>

#include <gtest/gtest.h>

#include "objects/ShapeNodes.h"

// Each shape draws in one call the triangles the library tessellates it into, over the same
// vertices, and keeps the colour it was made with.
TEST(ShapeNodes, UnitShapesDrawTheLibrarysTrianglesInOneSet) {
    for (UnitShape shape : {UnitShape::MarkerSphere, UnitShape::MarkerBox, UnitShape::Cylinder}) {
        const osg::Vec4f colour(0.2f, 0.4f, 0.6f, 1.0f);
        osg::ref_ptr<osg::ShapeDrawable> drawable = MakeUnitShapeDrawable(shape, colour);
        SCOPED_TRACE(static_cast<int>(shape));
        ASSERT_EQ(drawable->getNumPrimitiveSets(), 1u);
        EXPECT_EQ(drawable->getPrimitiveSet(0)->getMode(), GL_TRIANGLES);
        osg::ref_ptr<osg::ShapeDrawable> library =
            new osg::ShapeDrawable(drawable->getShape(), drawable->getTessellationHints());
        const std::vector<unsigned int> triangles = TriangleIndices(*drawable);
        EXPECT_FALSE(triangles.empty());
        EXPECT_EQ(triangles, TriangleIndices(*library));
        EXPECT_EQ(drawable->getVertexArray()->getNumElements(),
                  library->getVertexArray()->getNumElements());
        EXPECT_EQ(drawable->getColor(), colour);
    }
}
