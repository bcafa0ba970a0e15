// The polygon import: the size texts, and the objects two polygons become with and without
// edges.
#include <map>

#include <gtest/gtest.h>

#include "document/PolygonImport.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"

namespace {

// A triangle at z = 0 and a square at z = 1 have no corner in common, so the expected counts don't
// depend on how equal corners are treated.
const char* const TwoPolygons =
    "{Polygon[{{0,0,0},{1,0,0},{0,1,0}}], Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}]}";

struct PolygonImportTest : DocumentTest {
    FakePrompter prompter;

    // A type with no objects gets no entry, so comparing whole maps also catches objects of an
    // unexpected type.
    std::map<int, int> CountByType() {
        std::map<int, int> counts;
        for (KynObject* object : document.GetObjects())
            ++counts[object->GetType()];
        return counts;
    }
};

} // namespace

TEST_F(PolygonImportTest, TwoPolygonsBecomePointsFansAndEdges) {
    for (bool edges : {true, false}) {
        SCOPED_TRACE(edges);
        // Without this the second pass would also count the first pass's objects.
        document.Clear();
        PolygonImportOptions options;
        options.createEdges = edges;
        options.cornersVisible = false;
        options.pointSize = 0.25f;
        options.edgeSize = 0.125f;
        const std::vector<KynObject*> made =
            ImportPolygons(document, ParseMathematicaPolygons(TwoPolygons).polygons, options);
        EXPECT_EQ(made.size(), document.GetObjects().size());
        // Corners 3 + 4 = 7; a fan of n corners has n - 2 triangles, so 1 + 2 = 3.
        std::map<int, int> expected{{KYN_POINT, 7}, {KYN_TRIANGLE, 3}};
        if (edges)
            expected[KYN_LINE] = 7;
        EXPECT_EQ(CountByType(), expected);
        // The first polygon takes 3 points, 1 triangle and, with edges, 3 lines: the second starts
        // at 7 or 4, its third corner two later.
        const auto* corner =
            dynamic_cast<KynPoint*>(made.at(edges ? 9 : 6)); // the second polygon's third corner
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->GetPosition(), osg::Vec3f(1, 1, 1));
        EXPECT_TRUE(corner->IsFixed());
        EXPECT_TRUE(corner->IsHidden());
        EXPECT_FLOAT_EQ(corner->GetSize(), 0.25f);
        if (edges) {
            EXPECT_FLOAT_EQ(made.back()->GetSize(), 0.125f);
        }
    }
}
