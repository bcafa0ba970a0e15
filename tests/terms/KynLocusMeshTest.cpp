// The drawn locus: scene subgraph, the tube around a curve, the mesh through a surface with its
// normals, texture coordinates, jump rule and degenerate fallback, the clip box, the render bin,
// the ribbons that intersection points cut, and the segments offered to them.
#include <cmath>

#include <gtest/gtest.h>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "support/LocusFixture.h"
#include "support/PointFixture.h"

namespace {

using Map = MappedPoint::Map;

// A locus of P = map(D) while D runs along the x axis (a curve) or over the plane z = 0 (a
// surface of count × count samples).
struct Loci : LocusConstruction {
    // The direction is passed as the second point of the line g. The document also knows that
    // point as g2, which lets a test turn the line later.
    KynLocus* Curve(Map map, osg::Vec3f direction = {1, 0, 0}) {
        KynLine* line = Line("g", {0, 0, 0}, direction);
        KynPoint* driver = PointOn("D", &KynPoint::DefineOnLine, line, {0, 0, 0});
        return LocusOf("O", driver, Mapped("P", {driver}, std::move(map)));
    }
    KynLocus* Surface(Map map, int count = 25, bool jumps = false) {
        KynPlane* plane = Plane("E", {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        KynPoint* driver = PointOn("D", &KynPoint::DefineOnPlane, plane, {0, 0, 0});
        KynLocus* locus = document.AddDefined("O", &KynLocus::DefineByDriverAndPoint, driver,
                                              Mapped("P", {driver}, std::move(map)));
        // The sample count and the jump setting must be there before Realize, which does the first
        // build.
        locus->SetSampleCount(count);
        locus->SetSprung(jumps);
        locus->Realize();
        return locus;
    }
};

// The vertices stand row by row: grid[row][column] is found at row · columns + column. The cast is
// unchecked and relies on the mesh keeping its vertices in a Vec3Array.
const osg::Vec3Array& Vertices(const KynLocus& locus) {
    return *static_cast<const osg::Vec3Array*>(locus.GetMeshGeometry()->getVertexArray());
}

size_t Triangles(const KynLocus& locus) { return locus.GetTriangleSet()->size() / 3; }

// The hits of a line segment on a node.
size_t Hits(osg::Node* node, osg::Vec3d start, osg::Vec3d end) {
    // The ends are taken in model coordinates, so the node can be tested on its own without a
    // camera or viewport.
    osg::ref_ptr<osgUtil::LineSegmentIntersector> line =
        new osgUtil::LineSegmentIntersector(start, end);
    osgUtil::IntersectionVisitor visitor(line.get());
    node->accept(visitor);
    return line->getIntersections().size();
}

// Each ribbon is a geode of its own with one geometry looked at here. The piece must be below the
// leaf's number of children.
osg::Geometry& Ribbon(osg::Group& leaf, unsigned piece) {
    return *leaf.getChild(piece)->asGeode()->getDrawable(0)->asGeometry();
}

} // namespace

TEST(KynLocusMesh, SceneIsOwnGroupOverClipNodeOverTheMeshGeode) {
    Loci c;
    KynLocus* locus = c.Surface(Same);
    ASSERT_EQ(locus->GetSceneNode(), locus->GetRootGroup());
    osg::Group* group = locus->GetRootGroup().get();
    EXPECT_EQ(group->getStateSet(), locus->GetStateSet().get());
    ASSERT_TRUE(group->containsNode(locus->GetMeshClipNode().get()));
    osg::Node* geode = locus->GetMeshClipNode()->getChild(0);
    EXPECT_EQ(locus->GetShadowReceiverNode().get(), geode);
    EXPECT_TRUE(geode->asGeode()->containsDrawable(locus->GetMeshGeometry().get()));
    // The material belongs to the geode and not to the locus's own state set, which holds the
    // blending. A test that looks for it one level higher finds nothing.
    EXPECT_EQ(geode->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL),
              locus->GetMaterial().get());
    EXPECT_EQ(locus->GetStateSet()->getAttribute(osg::StateAttribute::MATERIAL), nullptr);
    EXPECT_EQ(locus->GetStateSet()->getMode(GL_BLEND), osg::StateAttribute::ON);
    EXPECT_FALSE(locus->GetMeshGeometry()->getUseDisplayList());
    EXPECT_EQ(locus->GetTriangleSet()->getMode(), GLenum(GL_TRIANGLES));
    // Only curves get ribbons, so a surface has no piece group.
    EXPECT_FALSE(locus->GetPieceGroup().valid());
    EXPECT_TRUE(c.tree.Exists(locus->GetTreeItem()));
}

TEST(KynLocusMesh, ClipBoxAndRenderBinFollowTheirSettings) {
    Loci c;
    KynLocus* locus = c.Surface(Same);
    osg::ClipNode& clip = *locus->GetMeshClipNode();
    ASSERT_EQ(clip.getNumClipPlanes(), 6u);
    // The fourth coefficient of a plane with a unit normal is its distance from the origin, so 200
    // keeps the half space up to 200 on that side.
    EXPECT_DOUBLE_EQ(clip.getClipPlane(0u)->getClipPlane().w(), 200.0);
    locus->SetClipSize(50);
    ASSERT_EQ(clip.getNumClipPlanes(), 6u);
    // Six planes need six different numbers, because planes sharing a number would replace each
    // other in OpenGL. Each number also needs its mode switched on, or its plane would cut
    // nothing.
    for (unsigned k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(clip.getClipPlane(k)->getClipPlane().w(), 50.0);
        EXPECT_EQ(clip.getClipPlane(k)->getClipPlaneNum(), k);
        EXPECT_EQ(locus->GetStateSet()->getMode(GL_CLIP_PLANE0 + k), osg::StateAttribute::ON);
    }
    EXPECT_EQ(locus->GetStateSet()->getRenderingHint(), osg::StateSet::OPAQUE_BIN);
    // An alpha of 0.5 moves the locus into the transparent bin, which is drawn after the opaque
    // one. The change is checked after Update.
    locus->SetColor(0.2f, 0.3f, 0.4f, 0.5f);
    locus->Update();
    EXPECT_EQ(locus->GetStateSet()->getRenderingHint(), osg::StateSet::TRANSPARENT_BIN);
    const auto& colour = *static_cast<osg::Vec4Array*>(locus->GetMeshGeometry()->getColorArray());
    EXPECT_EQ(colour[0], osg::Vec4f(0.2f, 0.3f, 0.4f, 0.5f));
}

// The grid has 7 rows of 200 samples: six corners around the curve and a seventh row that repeats
// the first to close the tube. Six facets along 199 segments with two triangles each make 2388
// triangles.
TEST(KynLocusMesh, CurveIsATubeOfSixFacetsAroundItsSamples) {
    Loci c;
    KynLocus* locus = c.Curve([](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), std::sin(p[0].x()), 0});
    });
    const float radius = locus->GetSize();
    EXPECT_FLOAT_EQ(radius, 0.05f);
    ASSERT_EQ(Vertices(*locus).size(), 7u * 200u);
    EXPECT_EQ(Triangles(*locus), 6u * 199u * 2u);
    const KynLocus::Grid& grid = locus->GetPositions();
    const KynLocus::Row& centre = locus->GetCentreLine();
    // The step of 37 takes the samples 0, 37, 74, 111, 148 and 185, so centre[i + 1] below stays
    // inside the 200.
    for (size_t i = 0; i < 200; i += 37) {
        for (size_t k = 0; k < 7; ++k)
            EXPECT_NEAR((grid[k][i] - centre[i]).length(), radius, 1e-5) << k << " " << i;
        EXPECT_NEAR((grid[6][i] - grid[0][i]).length(), 0, 1e-5);
        // The ring stands across the curve.
        osg::Vec3f tangent = centre[i + 1] - centre[i];
        tangent.normalize();
        // The product of two osg vectors is their dot product; 0 means that the corner lies at
        // right angles to the curve.
        EXPECT_NEAR((grid[2][i] - centre[i]) * tangent, 0, 1e-5);
        EXPECT_EQ(Vertices(*locus)[3 * 200 + i], grid[3][i]);
    }
}

// Along y the first frame guess is parallel to the curve and the frame falls back to the x axis.
TEST(KynLocusMesh, StraightCurveAlongYStillGetsATube) {
    Loci c;
    KynLocus* locus = c.Curve(Same, {0, 1, 0});
    const KynLocus::Grid& grid = locus->GetPositions();
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_FALSE(grid[k][10].isNaN());
        // A frame vector of length zero would put the corners on the centre line, at the distance
        // 0 instead of 0.05.
        EXPECT_NEAR((grid[k][10] - locus->GetCentreLine()[10]).length(), 0.05f, 1e-6);
    }
    EXPECT_EQ(Triangles(*locus), 6u * 199u * 2u);
}

TEST(KynLocusMesh, InvalidSamplesCutTheTubeAndHoleTheSurface) {
    Loci c;
    // Sample 100 of the curve has x = -0.1 and is the only one in -0.15 .. -0.05.
    KynLocus* curve = c.Curve([](const std::vector<osg::Vec3f>& p) {
        return std::fabs(p[0].x() + 0.1f) < 0.05f ? std::nullopt : std::optional<osg::Vec3f>(p[0]);
    });
    EXPECT_FALSE(curve->GetValidity()[0][100]);
    // The invalid sample takes both segments that touch it, from 99 to 100 and from 100 to 101,
    // leaving 197 of 199.
    EXPECT_EQ(Triangles(*curve), 6u * 197u * 2u);

    Loci d;
    // The hole is at x = -10.1 + 13 · 0.8 = 0.3 and y = -10.1 + 12 · 0.8 = -0.5, and the radius of
    // 0.1 catches this one sample only.
    KynLocus* surface = d.Surface([](const std::vector<osg::Vec3f>& p) {
        return (p[0] - osg::Vec3f(0.3f, -0.5f, 0)).length() < 0.1f
                   ? std::nullopt
                   : std::optional<osg::Vec3f>(p[0]);
    });
    surface->Update();
    // An inner vertex of a grid whose cells are all split along the same diagonal belongs to six
    // triangles, and these are the ones missing.
    EXPECT_EQ(Triangles(*surface), 24u * 24u * 2u - 6u);
    // The invalid sample keeps its vertex and only loses its triangles, so the numbering by row
    // and column stays intact.
    ASSERT_EQ(Vertices(*surface).size(), 625u);
}

TEST(KynLocusMesh, SurfaceVerticesNormalsAndTextureCoordinates) {
    Loci c;
    KynLocus* locus = c.Surface([](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].y(), 0.5f * p[0].x() + 2});
    });
    EXPECT_EQ(Vertices(*locus).size(), 625u);
    EXPECT_EQ(Triangles(*locus), 24u * 24u * 2u);
    // The first build leaves texture coordinates out; they appear with the first update.
    EXPECT_EQ(locus->GetMeshGeometry()->getTexCoordArray(0), nullptr);

    locus->Update();
    const KynLocus::Grid& grid = locus->GetPositions();
    EXPECT_EQ(Vertices(*locus)[7 * 25 + 3], grid[7][3]);
    // z = 0.5x + 2 has a normal along (-0.5, 0, 1). The absolute value below accepts either side
    // of the surface.
    osg::Vec3f planeNormal(-0.5f, 0, 1);
    planeNormal.normalize();
    const auto& normals = *static_cast<osg::Vec3Array*>(locus->GetMeshGeometry()->getNormalArray());
    // These are the first corner, the end of the first row, the middle sample (12 · 25 + 12) and
    // the last corner, so edges are covered as well as the inside.
    for (size_t v : {size_t(0), size_t(24), size_t(312), size_t(624)})
        EXPECT_NEAR(std::fabs(normals[v] * planeNormal), 1.0f, 1e-5) << v;
    const auto* texCoords =
        static_cast<const osg::Vec2Array*>(locus->GetMeshGeometry()->getTexCoordArray(0));
    ASSERT_NE(texCoords, nullptr);
    ASSERT_EQ(texCoords->size(), 625u);
    EXPECT_EQ((*texCoords)[0], osg::Vec2f(0, 0));
    // Row and column are divided by the sample count of 25 and not by the 24 intervals.
    EXPECT_NEAR((*texCoords)[2 * 25 + 5].x(), 2.0f / 25, 1e-6);
    EXPECT_NEAR((*texCoords)[2 * 25 + 5].y(), 5.0f / 25, 1e-6);
}

// A surface with two sheets: the first build bridges them, updates with jump detection do not.
TEST(KynLocusMesh, JumpDetectionDropsTrianglesAcrossAJumpAfterTheFirstBuild) {
    // The samples next to the jump are y = -0.5 and y = 0.3, so no sample falls between the sheets
    // and the whole gap of 100 lies within one strip of cells.
    const Map twoSheets = [](const std::vector<osg::Vec3f>& p) {
        return std::optional<osg::Vec3f>({p[0].x(), p[0].y(), p[0].y() > 0 ? 100.0f : 0.0f});
    };
    Loci c;
    KynLocus* locus = c.Surface(twoSheets, 25, true);
    const size_t all = 24u * 24u * 2u;
    // Jump detection is on already, but the first build still joins the sheets. All 1152 triangles
    // are there until Update applies the jump rule.
    EXPECT_EQ(Triangles(*locus), all);
    locus->Update();
    // The sheets meet between two rows of samples: one strip of 24 cells, two triangles each.
    EXPECT_EQ(Triangles(*locus), all - 48u);

    Loci d;
    // With detection off, an update changes nothing about the bridge.
    KynLocus* off = d.Surface(twoSheets, 25, false);
    off->Update();
    EXPECT_EQ(Triangles(*off), all);
    // A jump length beyond the gap keeps every triangle.
    locus->SetSprunggroesse(101);
    // The longest edge across the gap is a diagonal with 0.8 in x, 0.8 in y and 100 in z, about
    // 100.006 long. A limit of 101 lies just above it.
    locus->Update();
    EXPECT_EQ(Triangles(*locus), all);
}

TEST(KynLocusMesh, NothingToDrawGivesOneDegenerateTriangleAtTheOrigin) {
    Loci c;
    KynLocus* locus = c.Surface([](const std::vector<osg::Vec3f>&) { return std::nullopt; }, 5);
    // The first pass looks at the first build and the second at an update, as both must fall back
    // in the same way.
    for (bool updated : {false, true}) {
        if (updated)
            locus->Update();
        ASSERT_EQ(locus->GetTriangleSet()->size(), 3u);
        for (unsigned k = 0; k < 3; ++k) {
            EXPECT_EQ((*locus->GetTriangleSet())[k], k);
            // Three vertices at the same place span no area, so nothing is visible although the
            // geometry is not empty.
            EXPECT_EQ(Vertices(*locus)[k], osg::Vec3f());
        }
        EXPECT_EQ(Vertices(*locus).size(), 25u);
    }
}

TEST(KynLocusMesh, HiddenLocusResamplesButKeepsItsMeshUntilShown) {
    Loci c;
    KynLocus* locus = c.Curve(Same);
    locus->SetHidden(true);
    KynPoint* lineEnd = dynamic_cast<KynPoint*>(c.document.FindObjectByName("g2"));
    MovePoint(*lineEnd, {1, 1, 0});
    // While hidden, the positions hold the one sampled row and not the seven rows of a tube. The
    // mesh still shows the line in its old direction.
    EXPECT_EQ(locus->GetPositions().size(), 1u);
    // The tolerance must exceed the tube's radius of 0.05, since the vertices lie around the curve
    // and not on it.
    EXPECT_NEAR(Vertices(*locus)[10].y(), 0, 0.1);
    locus->SetHidden(false);
    // Showing the locus again rebuilds the tube by itself; the test calls no Update.
    EXPECT_EQ(locus->GetPositions().size(), 7u);
    EXPECT_GT(std::fabs(Vertices(*locus)[10].y()), 1);
}

TEST(KynLocusMesh, FirstRibbonsOfACurve) {
    Loci c;
    KynLocus* locus = c.Curve(Same);
    osg::Group& pieces = *locus->GetPieceGroup();
    ASSERT_EQ(pieces.getNumChildren(), 4u);
    // Counts the eight ribbons through: k / 2 picks one of the four leaves and k % 2 the ribbon in
    // it.
    auto vertexCount = [&](unsigned k) {
        osg::Group& leaf = *pieces.getChild(k / 2)->asGroup();
        return Ribbon(leaf, k % 2).getVertexArray()->getNumElements();
    };
    // Each sample contributes two vertices, so 50 stands for 25 samples and the 400 of the last
    // ribbon for the whole curve. The six between them are empty at first.
    EXPECT_EQ(vertexCount(0), 50u);
    for (unsigned k = 1; k < 7; ++k)
        EXPECT_EQ(vertexCount(k), 0u) << k;
    EXPECT_EQ(vertexCount(7), 400u);
    osg::Geometry& whole = Ribbon(*pieces.getChild(3)->asGroup(), 1);
    const auto& vertices = *static_cast<osg::Vec3Array*>(whole.getVertexArray());
    // The two vertices of a sample are 0.2 apart in z, which gives a curve without width a band
    // that a line can hit.
    EXPECT_EQ(vertices[0] - vertices[1], osg::Vec3f(0, 0, 0.2f));
    EXPECT_EQ(whole.getPrimitiveSet(0)->getMode(), GLenum(GL_TRIANGLE_STRIP));
    EXPECT_EQ(whole.getPrimitiveSet(0)->getNumIndices(), 400u);
    // A line in the curve's plane crosses the ribbons; a curve that nothing cuts keeps them.
    EXPECT_EQ(Hits(&pieces, {3.05, -1, 0}, {3.05, 1, 0}), 1u);
    locus->Update();
    // The curve is no intersection target, so the update keeps the very same group.
    EXPECT_EQ(locus->GetPieceGroup().get(), &pieces);
}

TEST(KynLocusMesh, CutCurveRebuildsTwoThinPassesOfRibbons) {
    Loci c;
    KynLocus* locus = c.Curve(Same);
    // Being a target is what makes the next Update build the finer division: four groups of two
    // leaves with two ribbons each.
    locus->SetIntersectionTarget(true);
    locus->Update();
    osg::Group& pieces = *locus->GetPieceGroup();
    ASSERT_EQ(pieces.getNumChildren(), 4u);
    // Groups 0 and 1 form the first pass, with bands spread along z, and groups 2 and 3 the
    // second, spread along y. A line that runs inside one band's plane still crosses the other. At
    // 0.02 the bands are a tenth as wide as the first ones.
    const osg::Vec3f shifts[] = {{0, 0, 0.02f}, {0, 0.02f, 0}};
    for (unsigned g = 0; g < 4; ++g) {
        osg::Group& group = *pieces.getChild(g)->asGroup();
        ASSERT_EQ(group.getNumChildren(), 2u);
        osg::Group& leaf = *group.getChild(1)->asGroup();
        ASSERT_EQ(leaf.getNumChildren(), 2u);
        const auto& last = *static_cast<osg::Vec3Array*>(Ribbon(leaf, 1).getVertexArray());
        // In each pass the last ribbon of the second group covers the whole curve with 400
        // vertices; in the first group that place is empty.
        const size_t expected = g % 2 ? 400u : 0u;
        EXPECT_EQ(last.size(), expected) << g;
        if (!last.empty()) {
            const osg::Vec3f shift = last[0] - last[1];
            EXPECT_NEAR((shift - shifts[g / 2]).length(), 0, 1e-6) << g;
        }
    }
    // A line in the plane y = 0 runs within the first pass and crosses the second.
    EXPECT_EQ(Hits(&pieces, {3.05, 0, -1}, {3.05, 0, 1}), 1u);
}

// A bridge across an invalid sample would give hits where the curve has no piece.
TEST(KynLocusMesh, RibbonsDoNotBridgeInvalidSamples) {
    Loci c;
    KynLocus* locus = c.Curve([](const std::vector<osg::Vec3f>& p) {
        return std::fabs(p[0].x()) < 1 ? std::nullopt : std::optional<osg::Vec3f>(p[0]);
    });
    osg::Group& leaf = *locus->GetPieceGroup()->getChild(3)->asGroup();
    osg::Geometry& whole = Ribbon(leaf, 1);
    // The samples near the origin are missing, so the curve falls into two runs, and each gets a
    // triangle strip of its own.
    EXPECT_EQ(whole.getNumPrimitiveSets(), 2u);
    EXPECT_EQ(Hits(locus->GetPieceGroup().get(), {0, -1, 0}, {0, 1, 0}), 0u);
    // The second line checks that the valid part is still hit, so the zero above is not due to an
    // empty ribbon.
    EXPECT_EQ(Hits(locus->GetPieceGroup().get(), {2.05, -1, 0}, {2.05, 1, 0}), 1u);
}

TEST(KynLocusIntersectors, SegmentsFollowValidNeighbours) {
    Loci c;
    KynLocus* curve = c.Curve(Same);
    // 200 samples have 199 pairs of neighbours.
    EXPECT_EQ(SegmentCount(*curve), 199u);
    // The pointer keeps the group alive while the reference below looks into it.
    osg::ref_ptr<osgUtil::IntersectorGroup> segments = curve->CreateSegmentIntersectors();
    auto& first = static_cast<osgUtil::LineSegmentIntersector&>(*segments->getIntersectors()[0]);
    // The segments follow the centre line and not the tube's corners. The intersector stores
    // doubles, so its ends are brought back to float for an exact comparison.
    EXPECT_EQ(osg::Vec3f(first.getStart()), curve->GetCentreLine()[0]);
    EXPECT_EQ(osg::Vec3f(first.getEnd()), curve->GetCentreLine()[1]);

    Loci d;
    KynLocus* gap = d.Curve([](const std::vector<osg::Vec3f>& p) {
        return std::fabs(p[0].x() + 0.1f) < 0.05f ? std::nullopt : std::optional<osg::Vec3f>(p[0]);
    });
    // As with the tube, one invalid sample costs the two segments that touch it.
    EXPECT_EQ(SegmentCount(*gap), 197u);

    Loci e;
    KynLocus* surface = e.Surface(Same, 7);
    // Two segments for each of the 6 × 6 cells make 72. That is fewer than the 84 edges between
    // neighbours of a full 7 × 7 grid.
    EXPECT_EQ(SegmentCount(*surface), 2u * 6u * 6u);
    surface->Update();
    EXPECT_EQ(SegmentCount(*surface), 2u * 6u * 6u);
}
