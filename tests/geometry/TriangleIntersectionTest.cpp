// Intersections of triangles with triangles, planes and linear components, in space and in
// the plane.
#include "geometry/TriangleIntersection.h"
#include "geometry/TriangleIntersection2d.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <random>

namespace {

using Eigen::Vector2d;
using Eigen::Vector3d;
using Kind = IntersectionKind;

// The table is indexed by the enumerator's value, so its order has to follow the enumeration and a
// new kind needs an entry here. Comparing names instead of values makes a failed check print
// words.
const char* KindName(Kind kind) {
    static const char* const names[] = {"Empty", "Point", "Segment", "Polygon"};
    return names[static_cast<int>(kind)];
}

// The points as a set: the queries leave the order of a segment's ends and of a polygon's
// starting corner open.
template <class Vector>
void ExpectSameSet(const IntersectionResult<Vector>& actual, Kind kind,
                   const std::vector<Vector>& expected) {
    // One side is a std::string so that the text is compared and not the two pointers. When kind
    // or count is wrong the helper stops here, before the points are matched.
    ASSERT_EQ(KindName(actual.Kind), std::string(KindName(kind)));
    ASSERT_EQ(actual.Points.size(), expected.size());
    // With equal counts, finding each expected point is enough for equal sets as long as the
    // expected points lie well over 1e-6 apart; a repeated actual point then leaves some expected
    // one missing.
    for (const Vector& e : expected) {
        bool found = false;
        for (const Vector& a : actual.Points)
            found = found || (a - e).norm() < 1e-6;
        EXPECT_TRUE(found) << "missing " << e.transpose();
    }
}

// Whether p lies in the triangle (which has area) up to the given distance.
bool LiesIn(const Vector3d& p, const Triangle3d& t, double tolerance) {
    // The normal has unit length, so the dot product below is a true distance from the plane and
    // can be held against the tolerance directly. A triangle without area would have no direction
    // to normalize.
    const Vector3d normal = (t.V[1] - t.V[0]).cross(t.V[2] - t.V[0]).normalized();
    if (std::abs(normal.dot(p - t.V[0])) > tolerance)
        return false;
    for (int i = 0; i < 3; ++i) {
        // Normal cross edge points into the triangle for either corner order, because the normal
        // turns over with the corners. For kBase the normal is (0, 0, 1) and the first edge runs
        // along x, which gives (0, 1, 0), towards the third corner.
        const Vector3d inward = normal.cross(t.V[(i + 1) % 3] - t.V[i]).normalized();
        if (inward.dot(p - t.V[i]) < -tolerance)
            return false;
    }
    return true;
}

// (0, 0, 0), (2, 0, 0), (0, 2, 0): the reference triangle in the plane z = 0.
const Triangle3d kBase{{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}};

} // namespace

TEST(TriangleIntersection, TrianglePairs) {
    // Expected points can be worked out by cutting both triangles with their common line. In
    // "crossing", the other triangle covers x from 0.5 to 1.75 on the line y = 0.5, z = 0, and
    // kBase covers 0 to 1.5, so the segment runs from 0.5 to 1.5.
    struct Case {
        const char* what;
        Triangle3d other;
        Kind kind;
        std::vector<Vector3d> points;
    } cases[] = {
        {"crossing",
         {{{0.5, 0.5, -1}, {0.5, 0.5, 1}, {3, 0.5, 1}}},
         Kind::Segment,
         {{0.5, 0.5, 0}, {1.5, 0.5, 0}}},
        {"piercing with an edge",
         {{{0.5, 0.2, -1}, {0.5, 0.2, 1}, {0.5, 5, 0}}},
         Kind::Segment,
         {{0.5, 0.2, 0}, {0.5, 1.5, 0}}},
        {"corner inside, rest crossing",
         {{{0.5, 0.5, 0}, {1, 1, -1}, {1, 1, 1}}},
         Kind::Segment,
         {{0.5, 0.5, 0}, {1, 1, 0}}},
        {"corner touching the inside",
         {{{0.5, 0.5, 0}, {0.5, 0.5, 1}, {1, 1, 1}}},
         Kind::Point,
         {{0.5, 0.5, 0}}},
        {"corner on corner", {{{2, 0, 0}, {3, 0, 1}, {3, 1, 1}}}, Kind::Point, {{2, 0, 0}}},
        {"corner on the plane outside", {{{3, 3, 0}, {3, 3, 1}, {4, 3, 1}}}, Kind::Empty, {}},
        {"sharing an edge",
         {{{0, 0, 0}, {2, 0, 0}, {1, 0, 1}}},
         Kind::Segment,
         {{0, 0, 0}, {2, 0, 0}}},
        {"edge lying across it",
         {{{1, -1, 0}, {1, 3, 0}, {1, 1, 2}}},
         Kind::Segment,
         {{1, 0, 0}, {1, 1, 0}}},
        {"cutting the plane outside", {{{3, 3, -1}, {3, 3, 1}, {4, 3, 1}}}, Kind::Empty, {}},
        {"parallel plane", {{{0, 0, 1}, {2, 0, 1}, {0, 2, 1}}}, Kind::Empty, {}},
        {"coplanar overlapping",
         {{{1, 0, 0}, {3, 0, 0}, {1, 2, 0}}},
         Kind::Polygon,
         {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}},
        {"coplanar nested",
         {{{0.2, 0.2, 0}, {0.2, 1, 0}, {1, 0.2, 0}}},
         Kind::Polygon,
         {{0.2, 0.2, 0}, {0.2, 1, 0}, {1, 0.2, 0}}},
        {"coplanar sharing an edge",
         {{{0, 0, 0}, {2, 0, 0}, {1, -1, 0}}},
         Kind::Segment,
         {{0, 0, 0}, {2, 0, 0}}},
        {"coplanar corner on corner",
         {{{2, 0, 0}, {3, 0, 0}, {3, -1, 0}}},
         Kind::Point,
         {{2, 0, 0}}},
        {"coplanar apart", {{{3, 0, 0}, {4, 0, 0}, {3, 1, 0}}}, Kind::Empty, {}},
        {"without area, piercing",
         {{{0.5, 0.5, -1}, {0.5, 0.5, 1}, {0.5, 0.5, 0}}},
         Kind::Point,
         {{0.5, 0.5, 0}}},
        {"without area, lying across",
         {{{-1, 1, 0}, {3, 1, 0}, {1, 1, 0}}},
         Kind::Segment,
         {{0, 1, 0}, {1, 1, 0}}},
    };
    for (const Case& c : cases) {
        // Failures inside ExpectSameSet are reported at the helper's own lines; the trace adds
        // which row of the table was being checked.
        SCOPED_TRACE(c.what);
        ExpectSameSet(IntersectTriangles(kBase, c.other), c.kind, c.points);
        ExpectSameSet(IntersectTriangles(c.other, kBase), c.kind, c.points);
        // Each triangle's corner order (and so its normal's side) must not matter.
        const Triangle3d reversed{{c.other.V[2], c.other.V[1], c.other.V[0]}};
        ExpectSameSet(IntersectTriangles(kBase, reversed), c.kind, c.points);
    }
}

TEST(TriangleIntersection, RandomPairsMeetInPointsOfBoth) {
    // A fixed seed gives the same engine sequence on every run, so a trial number printed by a
    // failure can be reproduced.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
    auto randomTriangle = [&] {
        Triangle3d t;
        for (Vector3d& corner : t.V)
            corner = Vector3d(coordinate(random), coordinate(random), coordinate(random));
        return t;
    };
    int segments = 0;
    for (int trial = 0; trial < 500; ++trial) {
        const Triangle3d a = randomTriangle(), b = randomTriangle();
        const Intersection3d ab = IntersectTriangles(a, b), ba = IntersectTriangles(b, a);
        ASSERT_EQ(ab.Kind, ba.Kind) << trial;
        for (const Vector3d& p : ab.Points) {
            // This checks only that returned points belong to both triangles, not that the whole
            // intersection was returned; the table of pairs above covers exact extents.
            EXPECT_TRUE(LiesIn(p, a, 1e-6) && LiesIn(p, b, 1e-6)) << trial;
        }
        segments += ab.Kind == Kind::Segment;

        const Vector3d normal(coordinate(random), coordinate(random), coordinate(random));
        // The constant is taken from a point (c, c, c) with c between -1 and 1, so the plane
        // passes through the cube that holds the corners and often cuts the triangle. The normal
        // is left at its drawn length.
        const Plane3d plane{normal, normal.dot(Vector3d::Constant(coordinate(random)))};
        // The loop binds to a data member of the returned temporary, which keeps the whole result
        // alive until the loop ends. Putting a function call between the two could lose that.
        for (const Vector3d& p : IntersectPlaneAndTriangle(plane, a).Points) {
            EXPECT_NEAR(plane.Normal.dot(p), plane.Constant, 1e-9) << trial;
            EXPECT_TRUE(LiesIn(p, a, 1e-9)) << trial;
        }
    }
    EXPECT_GT(segments, 50); // the draw does cross triangles
}

TEST(TriangleIntersection, TwoTrianglesWithoutAreaMeetNothing) {
    // Both sets of corners are collinear and share the corner (1, 1, 1), yet the expected answer
    // is Empty. A single triangle without area does meet one that has area, as the last rows of
    // the pair table show.
    const Triangle3d a{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}};
    const Triangle3d b{{{0, 2, 0}, {1, 1, 1}, {2, 0, 2}}};
    EXPECT_EQ(IntersectTriangles(a, b).Kind, Kind::Empty);
}

TEST(TriangleIntersection, SinglePrecisionCornersInOnePlaneCountAsCoplanar) {
    // All corners lie in x + y + z = 1 up to the rounding of floats.
    const Triangle3d big{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // The f suffixes matter: each literal is rounded to float and then widened, so the sums miss 1
    // slightly. The corners lie inside the big triangle, so the overlap is this triangle itself,
    // with three corners.
    const Triangle3d inner{{{0.1f, 0.2f, 0.7f}, {0.6f, 0.1f, 0.3f}, {0.2f, 0.7f, 0.1f}}};
    const Intersection3d result = IntersectTriangles(big, inner);
    EXPECT_EQ(KindName(result.Kind), std::string("Polygon"));
    EXPECT_EQ(result.Points.size(), 3u);
}

// Corners of the second triangle that lie on the edge (0, 0, 0), (3, 1, 0) of the first only up
// to the rounding of floats, a few hundredths of a millionth off its line and outside it.
const Vector3d kNearEdgeStart(0.3f, 0.1f, 0.0f);
const Vector3d kNearEdgeEnd(2.9f, 0.96666664f, 0.0f);
// The third corner lies above the line y = x / 3 through the first two, so a point slightly below
// that line is outside the triangle.
const Triangle3d kEdgeOwner{{{0, 0, 0}, {3, 1, 0}, {0, 2, 0}}};

TEST(TriangleIntersection, EdgesSharedUpToSinglePrecisionRounding) {
    // The first triangle rises from the shared edge, with its top straight above the edge point
    // (1.5, 0.5). The second lies in the same plane on the far side of the edge. In both cases
    // only the edge is common, once through the crossing path in space and once through the
    // coplanar one.
    const Triangle3d standing{{kNearEdgeStart, kNearEdgeEnd, {1.5, 0.5, 1}}};
    const Triangle3d lyingOutside{{kNearEdgeStart, kNearEdgeEnd, {1.5, -1, 0}}};
    for (const Triangle3d& other : {standing, lyingOutside}) {
        ExpectSameSet(IntersectTriangles(kEdgeOwner, other), Kind::Segment,
                      {kNearEdgeStart, kNearEdgeEnd});
        ExpectSameSet(IntersectTriangles(other, kEdgeOwner), Kind::Segment,
                      {kNearEdgeStart, kNearEdgeEnd});
    }
}

TEST(TriangleIntersection, PlaneAndTriangle) {
    // A plane holds the points whose dot product with the normal equals the constant, at any
    // length of normal: -3x = -3 is x = 1. With a zero normal and constant 0 every point
    // qualifies, so the whole triangle is expected.
    struct Case {
        const char* what;
        Plane3d plane;
        Kind kind;
        std::vector<Vector3d> points;
    } cases[] = {
        {"crossing", {{1, 0, 0}, 1}, Kind::Segment, {{1, 0, 0}, {1, 1, 0}}},
        {"normal not unit", {{-3, 0, 0}, -3}, Kind::Segment, {{1, 0, 0}, {1, 1, 0}}},
        {"through a corner and across", {{1, -1, 0}, 0}, Kind::Segment, {{0, 0, 0}, {1, 1, 0}}},
        {"along an edge", {{1, 0, 0}, 0}, Kind::Segment, {{0, 0, 0}, {0, 2, 0}}},
        {"touching a corner", {{1, 0, 0}, 2}, Kind::Point, {{2, 0, 0}}},
        {"missing", {{1, 0, 0}, 3}, Kind::Empty, {}},
        {"holding the triangle", {{0, 0, 2}, 0}, Kind::Polygon, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}},
        {"without normal", {{0, 0, 0}, 0}, Kind::Polygon, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}},
        {"parallel above", {{0, 0, 1}, 1e-7}, Kind::Empty, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance is passed as zero so that the plane 1e-7 above the triangle counts as
        // missing it. The other rows have to come out right without any slack.
        ExpectSameSet(IntersectPlaneAndTriangle(c.plane, kBase, 0.0), c.kind, c.points);
    }
}

TEST(TriangleIntersection, PlaneToleranceDecidesWhatLiesInThePlane) {
    const Plane3d justAbove{{0, 0, 1}, 1e-7};
    EXPECT_EQ(IntersectPlaneAndTriangle(justAbove, kBase, 0.0).Kind, Kind::Empty);
    // Each corner is 1e-7 from the plane, within 1e-6, so the triangle now counts as lying in it.
    EXPECT_EQ(IntersectPlaneAndTriangle(justAbove, kBase, 1e-6).Kind, Kind::Polygon);
    // A triangle without area lying in the plane is a segment, not a polygon.
    const Triangle3d flat{{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}};
    // The corners sit at x = 0, 1 and 3, and the middle one must not appear among the ends.
    ExpectSameSet(IntersectPlaneAndTriangle({{0, 0, 1}, 0}, flat), Kind::Segment,
                  {{0, 0, 0}, {3, 0, 0}});
}

TEST(TriangleIntersection2d, LinearComponents) {
    const Triangle2d counterClockwise{{{0, 0}, {2, 0}, {0, 2}}};
    const Triangle2d clockwise{{{0, 0}, {0, 2}, {2, 0}}};
    // A component starts at the first point and runs along the second vector: a segment covers one
    // length of it, a ray goes on forward and a line both ways. From (-2, 0.5) along (1, 0), the
    // segment stops at x = -1 and misses, while the ray and the line reach the triangle. A zero
    // vector leaves a single point, whatever the kind.
    struct Case {
        const char* what;
        Linear2d linear;
        Kind kind;
        std::vector<Vector2d> points;
    } cases[] = {
        {"segment across",
         {{-1, 0.5}, {4, 0}, LinearKind::Segment},
         Kind::Segment,
         {{0, 0.5}, {1.5, 0.5}}},
        {"segment inside",
         {{0.2, 0.2}, {0.3, 0.3}, LinearKind::Segment},
         Kind::Segment,
         {{0.2, 0.2}, {0.5, 0.5}}},
        {"segment ending short", {{-2, 0.5}, {1, 0}, LinearKind::Segment}, Kind::Empty, {}},
        {"segment ending on an edge",
         {{-2, 0.5}, {2, 0}, LinearKind::Segment},
         Kind::Point,
         {{0, 0.5}}},
        {"line through the same",
         {{-2, 0.5}, {1, 0}, LinearKind::Line},
         Kind::Segment,
         {{0, 0.5}, {1.5, 0.5}}},
        {"ray towards it",
         {{-2, 0.5}, {1, 0}, LinearKind::Ray},
         Kind::Segment,
         {{0, 0.5}, {1.5, 0.5}}},
        {"ray away from it", {{-2, 0.5}, {-1, 0}, LinearKind::Ray}, Kind::Empty, {}},
        {"ray starting inside",
         {{0.5, 0.5}, {0, 1}, LinearKind::Ray},
         Kind::Segment,
         {{0.5, 0.5}, {0.5, 1.5}}},
        {"line touching a corner", {{2, 0}, {1, 1}, LinearKind::Line}, Kind::Point, {{2, 0}}},
        {"line along an edge", {{5, 0}, {1, 0}, LinearKind::Line}, Kind::Segment, {{0, 0}, {2, 0}}},
        {"line passing by", {{0, 3}, {1, -0.1}, LinearKind::Line}, Kind::Empty, {}},
        {"point inside", {{0.5, 0.5}, {0, 0}, LinearKind::Segment}, Kind::Point, {{0.5, 0.5}}},
        {"point outside", {{1.5, 1.5}, {0, 0}, LinearKind::Line}, Kind::Empty, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameSet(IntersectLinearAndTriangle(c.linear, counterClockwise), c.kind, c.points);
        ExpectSameSet(IntersectLinearAndTriangle(c.linear, clockwise), c.kind, c.points);
    }
    // Along an edge up to float rounding, just outside it: the whole piece touches the edge.
    const Triangle2d edgeOwner{{{0, 0}, {3, 1}, {0, 2}}};
    // Dropping z loses nothing, as it is zero in both points, so the planar queries get the same
    // rounded edge as the spatial test.
    const Vector2d start = kNearEdgeStart.head<2>(), end = kNearEdgeEnd.head<2>();
    ExpectSameSet(IntersectLinearAndTriangle({start, end - start, LinearKind::Segment}, edgeOwner),
                  Kind::Segment, {start, end});
    ExpectSameSet(IntersectTriangles2d(edgeOwner, {{start, end, {1.5, -1}}}), Kind::Segment,
                  {start, end});

    // The segment from (0, 2) to (2, 0) passes through the corner (1, 1), but a triangle without
    // area still gives Empty here.
    const Triangle2d noArea{{{0, 0}, {1, 1}, {2, 2}}};
    EXPECT_EQ(IntersectLinearAndTriangle({{0, 2}, {2, -2}, LinearKind::Segment}, noArea).Kind,
              Kind::Empty);
}

TEST(TriangleIntersection2d, TrianglePairs) {
    const Triangle2d base{{{0, 0}, {2, 0}, {0, 2}}};
    // In "overlapping" the other triangle keeps x at 1 or more while the base keeps x + y at 2 or
    // less, which leaves the corners (1, 0), (2, 0) and (1, 1).
    struct Case {
        const char* what;
        Triangle2d other;
        Kind kind;
        std::vector<Vector2d> points;
    } cases[] = {
        {"overlapping", {{{1, 0}, {3, 0}, {1, 2}}}, Kind::Polygon, {{1, 0}, {2, 0}, {1, 1}}},
        {"sharing the long edge", {{{2, 2}, {0, 2}, {2, 0}}}, Kind::Segment, {{2, 0}, {0, 2}}},
        {"inside",
         {{{0.5, 0.5}, {1, 0.5}, {0.5, 1}}},
         Kind::Polygon,
         {{0.5, 0.5}, {1, 0.5}, {0.5, 1}}},
        {"sharing an edge", {{{0, 0}, {2, 0}, {1, -1}}}, Kind::Segment, {{0, 0}, {2, 0}}},
        {"corner on an edge", {{{1, 0}, {0, -1}, {2, -1}}}, Kind::Point, {{1, 0}}},
        {"apart", {{{3, 3}, {4, 3}, {3, 4}}}, Kind::Empty, {}},
        {"without area, crossing", {{{-1, 1}, {3, 1}, {1, 1}}}, Kind::Segment, {{0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameSet(IntersectTriangles2d(base, c.other), c.kind, c.points);
        ExpectSameSet(IntersectTriangles2d(c.other, base), c.kind, c.points);
    }
    // Two triangles turned against each other overlap in a hexagon.
    const Triangle2d up{{{0, 0}, {6, 0}, {3, 6}}};
    // Each side of one triangle cuts off a corner of the other. The left sides y = 2x and y = 4 -
    // 2x meet at (1, 2), and the side y = 0 is crossed at x = 2 and x = 4; the rest follows by
    // symmetry.
    const Triangle2d down{{{0, 4}, {6, 4}, {3, -2}}};
    ExpectSameSet(IntersectTriangles2d(up, down), Kind::Polygon,
                  {{2, 0}, {4, 0}, {5, 2}, {4, 4}, {2, 4}, {1, 2}});
}

// Triangles in one plane with single-precision corners far from the origin: a gap or a sliver of
// a few hundred roundings is no touch, and gives no line; corners they share give their edge.
TEST(TriangleIntersection, TrianglesInOnePlaneTouchOnlyWithinTheirRounding) {
    // Takes exactly nine numbers, three for each corner, and reads them without checking the
    // count. They pass through float before being widened, which keeps the single-precision
    // rounding that these cases depend on.
    auto corners = [](std::initializer_list<float> c) {
        const float* v = c.begin();
        return Triangle3d{{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}}};
    };
    // Between 262144 and 524288 neighbouring floats are 1/32 apart, so x and z here move in steps
    // of about 0.03. The gap of about a third is roughly ten such steps and must not be taken for
    // a touch.
    const Triangle3d farA =
        corners({-388601.219f, 38486.3867f, -329033.219f, -388601.844f, 38485.7344f, -329033.219f,
                 -388601.562f, 38484.9883f, -329033.031f});
    const Triangle3d farB =
        corners({-388601.25f, 38484.8477f, -329032.969f, -388599.875f, 38485.3945f, -329032.812f,
                 -388600.781f, 38486.5938f, -329033.156f});
    // Floats between 512 and 1024 are 1/16384 apart, about 0.00006, while these triangles are only
    // a few tenths long or less. Their narrow overlap must still come out as an area and not
    // collapse into a line.
    const Triangle3d sliverA =
        corners({717.817017f, 561.20697f, 592.933594f, 717.806824f, 561.224731f, 592.984192f,
                 717.792847f, 561.242188f, 593.060425f});
    const Triangle3d sliverB =
        corners({717.840637f, 561.214417f, 592.769531f, 717.819336f, 561.146606f, 592.975342f,
                 717.799561f, 561.20752f, 593.04895f});
    // farB's first two corners again, with a third corner far across that edge.
    const Eigen::Vector3d edgeMiddle = (farB.V[0] + farB.V[1]) / 2;
    // The new corner is a combination of farB's corners, so it stays in farB's plane up to
    // rounding. It lies beyond the edge's middle, opposite the old third corner and ten times as
    // far, which leaves just the edge in common.
    const Triangle3d farNeighbour{
        {farB.V[0], farB.V[1], edgeMiddle + 10 * (edgeMiddle - farB.V[2])}};
    struct Case {
        const char* what;
        Triangle3d first, second;
        Kind kind;
    } cases[] = {
        {"a gap of a third", farA, farB, Kind::Empty},
        {"a shared sliver", sliverA, sliverB, Kind::Polygon},
        {"a shared edge far out", farB, farNeighbour, Kind::Segment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the kinds are compared. The 1e-6 used by ExpectSameSet would be far finer than the
        // 1/32 steps of the largest coordinates.
        EXPECT_EQ(KindName(IntersectTriangles(c.first, c.second).Kind),
                  std::string(KindName(c.kind)));
        EXPECT_EQ(KindName(IntersectTriangles(c.second, c.first).Kind),
                  std::string(KindName(c.kind)));
    }
}
