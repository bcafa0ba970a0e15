// Segments from the triangle and plane queries, and pieces of a parallelogram's cut joined into
// one segment.
#include <gtest/gtest.h>

#include "geometry/IntersectionSegments.h"

namespace {

using SegmentPieces = std::vector<std::optional<SegmentEnds>>;

Eigen::Vector3d Point3d(double x, double y, double z) { return Eigen::Vector3d(x, y, z); }

Plane3d PlaneOf(Eigen::Vector3d normal, double constant) {
    Plane3d plane;
    plane.Normal = normal;
    plane.Constant = constant;
    return plane;
}

// The parallelogram A (0, 0, 0), B (2, 0, 0), C (2, 1, 0), D (0, 1, 0) as its two triangles,
// which share the diagonal A C.
const Triangle3d FirstHalf = {{Point3d(0, 0, 0), Point3d(2, 0, 0), Point3d(2, 1, 0)}};
const Triangle3d SecondHalf = {{Point3d(0, 0, 0), Point3d(2, 1, 0), Point3d(0, 1, 0)}};

std::optional<SegmentEnds> CutParallelogram(const Plane3d& plane) {
    return JoinCollinearPieces({SegmentOf(IntersectPlaneAndTriangle(plane, FirstHalf)),
                                SegmentOf(IntersectPlaneAndTriangle(plane, SecondHalf))});
}

void ExpectSegment(const std::optional<SegmentEnds>& segment, osg::Vec3f first, osg::Vec3f second,
                   const char* what) {
    ASSERT_TRUE(segment) << what;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(segment->first[i], first[i], 1e-6) << what;
        EXPECT_NEAR(segment->second[i], second[i], 1e-6) << what;
    }
}

// The same segment with its ends in either order.
void ExpectSameSegment(const std::optional<SegmentEnds>& segment, osg::Vec3f first,
                       osg::Vec3f second, const char* what) {
    ASSERT_TRUE(segment) << what;
    const bool asGiven = (segment->first - first).length2() < 1e-10f;
    ExpectSegment(segment, asGiven ? first : second, asGiven ? second : first, what);
}

} // namespace

TEST(IntersectionSegments, OnlySegmentsAreTaken) {
    const Triangle3d other = {{Point3d(1, -1, -1), Point3d(1, 2, -1), Point3d(1, 0, 2)}};
    ExpectSameSegment(SegmentOf(IntersectTriangles(FirstHalf, other)), {1, 0, 0}, {1, 0.5f, 0},
                      "crossing triangles");
    ExpectSameSegment(SegmentOf(IntersectTriangles(FirstHalf, SecondHalf)), {0, 0, 0}, {2, 1, 0},
                      "halves touching along the diagonal");
    // Triangles in one plane that overlap share an area; touching at a corner gives a point.
    const Triangle3d overlapping = {{Point3d(0, 0, 0), Point3d(2, 0, 0), Point3d(0, 1, 0)}};
    EXPECT_FALSE(SegmentOf(IntersectTriangles(FirstHalf, overlapping)));
    EXPECT_FALSE(SegmentOf(IntersectPlaneAndTriangle(PlaneOf(Point3d(1, 0, 0), 2), SecondHalf)));
    EXPECT_FALSE(SegmentOf(IntersectPlaneAndTriangle(PlaneOf(Point3d(1, 0, 0), 0), FirstHalf)));
    EXPECT_FALSE(SegmentOf(IntersectPlaneAndTriangle(PlaneOf(Point3d(0, 0, 1), 0), FirstHalf)));
    EXPECT_FALSE(SegmentOf(Intersection3d()));
}

TEST(IntersectionSegments, PlaneCutsAParallelogramFromSideToSide) {
    struct Case {
        const char* what;
        Plane3d plane;
        osg::Vec3f first, second;
    } cases[] = {
        {"across the diagonal", PlaneOf(Point3d(1, 0, 0), 1), {1, 0, 0}, {1, 1, 0}},
        {"through the other diagonal", PlaneOf(Point3d(1, 2, 0), 2), {2, 0, 0}, {0, 1, 0}},
        // Both halves meet the plane in the diagonal itself; joining their shared ends used to
        // leave only the point C.
        {"along the diagonal", PlaneOf(Point3d(1, -2, 0), 0), {0, 0, 0}, {2, 1, 0}},
        {"along a side", PlaneOf(Point3d(0, 1, 0), 0), {0, 0, 0}, {2, 0, 0}},
        {"one half only", PlaneOf(Point3d(1, -1, 0), 1.5), {1.5f, 0, 0}, {2, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        // Which end comes first follows the query; the segment is the same either way.
        ExpectSameSegment(CutParallelogram(c.plane), c.first, c.second, c.what);
    }
    EXPECT_FALSE(CutParallelogram(PlaneOf(Point3d(1, 0, 0), 3)));
    EXPECT_FALSE(CutParallelogram(PlaneOf(Point3d(1, 1, 0), 3)));
}

// However the pieces meet (end to end in either order, repeated, one inside another), their
// outer ends remain, running the way the first piece runs.
TEST(IntersectionSegments, PiecesJoinIntoTheirOuterEnds) {
    const osg::Vec3f a(0, 0, 0), m(1, 0, 0), b(3, 0, 0), inner(2, 0, 0);
    const SegmentEnds forward{a, m};
    struct Case {
        const char* what;
        SegmentPieces pieces;
        osg::Vec3f first, second;
    } cases[] = {
        {"one piece", {std::nullopt, forward}, a, m},
        {"end to start", {forward, SegmentEnds{m, b}}, a, b},
        {"end to end", {forward, SegmentEnds{b, m}}, a, b},
        {"start to start", {SegmentEnds{m, b}, SegmentEnds{m, a}}, a, b},
        {"start to end", {SegmentEnds{b, m}, SegmentEnds{a, m}}, b, a},
        {"repeated", {forward, SegmentEnds{m, a}}, a, m},
        {"inside", {SegmentEnds{a, b}, SegmentEnds{m, inner}}, a, b},
        {"four pieces",
         {forward, std::nullopt, SegmentEnds{inner, m}, SegmentEnds{inner, b}},
         a,
         b},
    };
    for (const Case& c : cases)
        ExpectSegment(JoinCollinearPieces(c.pieces), c.first, c.second, c.what);
    EXPECT_FALSE(JoinCollinearPieces({}));
    EXPECT_FALSE(JoinCollinearPieces({std::nullopt, std::nullopt}));
}
