// The triangle pair query against a double-precision reference written here (each triangle's
// edges pierced through the other), on seeded random pairs far from the origin; and on pairs in
// one plane and pairs touching at a corner, rounded to single precision as the objects hold them,
// where the answer must not depend on the order of the two triangles; thin pairs in one plane
// meet as the planar query finds them in that plane.
#include "geometry/TriangleIntersection.h"
#include "geometry/TriangleIntersection2d.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/RandomGeometry.h"

namespace {

using Eigen::Vector3d;
using Kind = IntersectionKind;

Vector3d ToEigen(const osg::Vec3d& v) { return Vector3d(v.x(), v.y(), v.z()); }

// Corners around a centre within size of it, rounded to single precision.
Triangle3d Drawn(RandomGeometry& random, const osg::Vec3d& centre, double size) {
    Triangle3d t;
    for (Vector3d& corner : t.V) {
        const osg::Vec3d offset(random.Uniform(-size, size), random.Uniform(-size, size),
                                random.Uniform(-size, size));
        corner = ToEigen(Wide(Narrow(centre + offset)));
    }
    return t;
}

std::string Describe(const Triangle3d& a, const Triangle3d& b) {
    std::ostringstream text;
    text.precision(17);
    for (const Triangle3d* t : {&a, &b}) {
        for (const Vector3d& v : t->V)
            text << "(" << v.x() << ", " << v.y() << ", " << v.z() << ") ";
        text << "| ";
    }
    return text.str();
}

double Scale(const Triangle3d& a, const Triangle3d& b) {
    double scale = 1.0;
    for (const Triangle3d* t : {&a, &b})
        for (const Vector3d& v : t->V)
            scale = std::max(scale, v.cwiseAbs().maxCoeff());
    return scale;
}

double LongestEdge(const Triangle3d& t) {
    double longest = 0.0;
    for (int i = 0; i < 3; ++i)
        longest = std::max(longest, (t.V[(i + 1) % 3] - t.V[i]).norm());
    return longest;
}

// Whether the triangle is high enough over its longest edge to have a plane of its own at the
// rounding of coordinates of that scale; flatter ones count as segments.
bool HasPlane(const Triangle3d& t, double scale) {
    return (t.V[1] - t.V[0]).cross(t.V[2] - t.V[0]).norm() > 1e-5 * scale * LongestEdge(t);
}

// Where the edge from a to b pierces the triangle (Möller and Trumbore), and how far inside the
// decision that was: the least of the barycentric and edge parameters, negative outside.
struct Piercing {
    bool hits = false;
    double margin = -1.0;
    Vector3d point;
};

Piercing Pierce(const Vector3d& a, const Vector3d& b, const Triangle3d& t) {
    const Vector3d e1 = t.V[1] - t.V[0], e2 = t.V[2] - t.V[0], d = b - a;
    const Vector3d h = d.cross(e2);
    const double det = e1.dot(h);
    Piercing result;
    if (std::abs(det) < 1e-12 * e1.norm() * e2.norm() * d.norm())
        return result;
    const Vector3d s = a - t.V[0], q = s.cross(e1);
    const double u = s.dot(h) / det, v = d.dot(q) / det, along = e2.dot(q) / det;
    result.margin = std::min({u, v, 1.0 - u - v, along, 1.0 - along});
    result.hits = result.margin >= 0.0;
    result.point = a + along * d;
    return result;
}

// The reference answer for triangles in general position: the piercing points of all six edges
// span the common segment. Ambiguous when some piercing was decided within a share of the edge,
// or within the rounding of the coordinates: far from the origin a miss of a small triangle by
// less than that rounding may count as touching.
struct Reference {
    std::vector<Vector3d> points;
    bool ambiguous = false;
};

Reference ReferenceCut(const Triangle3d& a, const Triangle3d& b, double rounding) {
    Reference reference;
    const double share = std::max(1e-4, rounding / std::min(LongestEdge(a), LongestEdge(b)));
    for (int pass = 0; pass < 2; ++pass) {
        const Triangle3d& edges = pass == 0 ? a : b;
        const Triangle3d& pierced = pass == 0 ? b : a;
        for (int i = 0; i < 3; ++i) {
            const Piercing p = Pierce(edges.V[i], edges.V[(i + 1) % 3], pierced);
            reference.ambiguous = reference.ambiguous || std::abs(p.margin) < share;
            if (p.hits)
                reference.points.push_back(p.point);
        }
    }
    return reference;
}

// Both orders (and the second triangle's corners reversed) give one kind and one point set.
void ExpectOrderFree(const Triangle3d& a, const Triangle3d& b, double tolerance) {
    const Intersection3d ab = IntersectTriangles(a, b);
    const Triangle3d reversed{{b.V[2], b.V[1], b.V[0]}};
    for (const Intersection3d& other :
         {IntersectTriangles(b, a), IntersectTriangles(a, reversed)}) {
        ASSERT_EQ(int(other.Kind), int(ab.Kind));
        ASSERT_EQ(other.Points.size(), ab.Points.size());
        for (const Vector3d& p : ab.Points) {
            double nearest = 1e300;
            for (const Vector3d& q : other.Points)
                nearest = std::min(nearest, (p - q).norm());
            EXPECT_LT(nearest, tolerance);
        }
    }
}

} // namespace

TEST(TriangleReference, CrossingPairsMatchTheEdgePiercingsInEitherOrder) {
    RandomGeometry random(1806);
    int segments = 0, empty = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        const double size = random.LogUniform(1e-2, 1e2);
        const osg::Vec3d centre = random.Place(1e6);
        const Triangle3d a = Drawn(random, centre, size);
        const Triangle3d b =
            Drawn(random, centre + random.UnitVector() * (size * random.Uniform(0, 1)), size);
        const double scale = Scale(a, b);
        ExpectOrderFree(a, b, 1e-5 * scale);

        const Reference reference = ReferenceCut(a, b, 1e-5 * scale);
        if (reference.ambiguous || !HasPlane(a, scale) || !HasPlane(b, scale))
            continue;
        const Intersection3d result = IntersectTriangles(a, b);
        if (reference.points.empty()) {
            ++empty;
            EXPECT_EQ(int(result.Kind), int(Kind::Empty));
            continue;
        }
        // Two of the piercing points are the segment's ends; the others repeat them. A segment
        // within the rounding of the coordinates may count as a point.
        ASSERT_GE(reference.points.size(), 2u);
        double length = 0.0;
        for (const Vector3d& p : reference.points)
            length = std::max(length, (p - reference.points.front()).norm());
        if (length < 1e-5 * scale)
            continue;
        ++segments;
        ASSERT_EQ(int(result.Kind), int(Kind::Segment)) << Describe(a, b);
        for (const Vector3d& end : result.Points) {
            double nearest = 1e300;
            for (const Vector3d& p : reference.points)
                nearest = std::min(nearest, (end - p).norm());
            EXPECT_LT(nearest, 1e-5 * scale);
        }
    }
    EXPECT_GT(segments, 200);
    EXPECT_GT(empty, 300);
}

TEST(TriangleReference, PairsInOnePlaneNeverCutInASegment) {
    RandomGeometry random(1807);
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        // Corners in one plane far from the origin, the second triangle often much smaller.
        const osg::Vec3d centre = random.Place(1e4), normal = random.UnitVector();
        const osg::Vec3d u = random.PerpendicularTo(normal), v = normal ^ u;
        Triangle3d pair[2];
        for (int k = 0; k < 2; ++k) {
            const double size = random.LogUniform(1e-2, 1e2);
            const osg::Vec3d middle =
                centre + (u * random.Uniform(-1, 1) + v * random.Uniform(-1, 1)) * size;
            for (Vector3d& corner : pair[k].V)
                corner = ToEigen(Wide(Narrow(middle + u * random.Uniform(-size, size) +
                                             v * random.Uniform(-size, size))));
        }
        const double scale = Scale(pair[0], pair[1]);
        ExpectOrderFree(pair[0], pair[1], 1e-5 * scale);
        if (HasPlane(pair[0], scale) && HasPlane(pair[1], scale)) {
            EXPECT_NE(int(IntersectTriangles(pair[0], pair[1]).Kind), int(Kind::Segment))
                << Describe(pair[0], pair[1]);
        }
    }
}

TEST(TriangleReference, CornerOnTheOtherPlaneGivesAPointOrNothingInEitherOrder) {
    RandomGeometry random(1808);
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        const double size = random.LogUniform(1e-2, 1e2);
        const osg::Vec3d centre = random.Place(1e4);
        const Triangle3d a = Drawn(random, centre, size);
        // The second triangle stands on the first's plane with one corner, rounded to floats.
        const Vector3d normal = (a.V[1] - a.V[0]).cross(a.V[2] - a.V[0]).normalized();
        const osg::Vec3d wideNormal(normal.x(), normal.y(), normal.z());
        const Vector3d touch =
            (a.V[0] + a.V[1] + a.V[2]) / 3.0 + (a.V[1] - a.V[0]) * random.Uniform(-1.0, 1.0);
        Triangle3d b;
        b.V[0] = touch;
        for (int i = 1; i < 3; ++i)
            b.V[i] = touch + normal * (size * random.Uniform(0.1, 1.0)) +
                     ToEigen(random.PerpendicularTo(wideNormal)) * (size * random.Uniform(0, 1));
        for (Vector3d& corner : b.V)
            corner = ToEigen(Wide(Narrow(osg::Vec3d(corner.x(), corner.y(), corner.z()))));
        const double scale = Scale(a, b);
        ExpectOrderFree(a, b, 1e-5 * scale);
        // A segment is only allowed within the rounding of the corner.
        const Intersection3d result = IntersectTriangles(a, b);
        if (HasPlane(a, scale) && HasPlane(b, scale) && result.Kind == Kind::Segment &&
            result.Points.size() == 2) {
            EXPECT_LT((result.Points[0] - result.Points[1]).norm(), 1e-5 * scale) << Describe(a, b);
        }
    }
}

// Thin triangles have planes that the rounding of their corners tilts: far from such a triangle
// the other's corners stand off its plane by more than a millionth of the size, yet both lie in
// one plane, and they overlap where the planar query finds them overlapping there, never in a cut
// line.
TEST(TriangleReference, ThinPairsInOnePlaneMeetAsInThatPlane) {
    RandomGeometry random(1809);
    int checked = 0, polygons = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3d centre = random.Place(1e4), normal = random.UnitVector();
        const osg::Vec3d u = random.PerpendicularTo(normal), v = normal ^ u;
        Triangle3d pair[2];
        Triangle2d flat[2];
        for (int k = 0; k < 2; ++k) {
            const double size = random.LogUniform(1e-2, 1e2);
            const double height = size * random.LogUniform(1e-4, 1.0);
            const osg::Vec3d along = random.PerpendicularTo(normal), across = normal ^ along;
            const osg::Vec3d middle =
                centre + (u * random.Uniform(-1, 1) + v * random.Uniform(-1, 1)) * size;
            const osg::Vec3d corners[3] = {middle - along * size, middle + along * size,
                                           middle + along * (size * random.Uniform(-1, 1)) +
                                               across * height};
            for (int i = 0; i < 3; ++i) {
                const osg::Vec3d rounded = Wide(Narrow(corners[i]));
                pair[k].V[i] = ToEigen(rounded);
                flat[k].V[i] = Eigen::Vector2d((rounded - centre) * u, (rounded - centre) * v);
            }
        }
        const std::vector<Vector3d> corners{pair[0].V[0], pair[0].V[1], pair[0].V[2],
                                            pair[1].V[0], pair[1].V[1], pair[1].V[2]};
        const double tolerance = IntersectionTolerance(corners);
        const auto hasArea = [tolerance](const Triangle3d& t) {
            return IsWiderThanTolerance((t.V[1] - t.V[0]).cross(t.V[2] - t.V[0]).norm(),
                                        LongestEdge(t), tolerance);
        };
        if (!hasArea(pair[0]) || !hasArea(pair[1]))
            continue;
        ++checked;
        // In their plane they touch within two single-precision roundings of the largest
        // coordinate.
        const double inPlaneTolerance =
            std::numeric_limits<float>::epsilon() * IntersectionScale(corners);
        const Kind inPlane = IntersectTriangles2d(flat[0], flat[1], inPlaneTolerance).Kind;
        polygons += inPlane == Kind::Polygon;
        // Where they overlap they meet in that area; a segment stands only where they touch.
        // Touching within the tolerance may count as missing, as the planes tell it apart.
        const bool touching = inPlane == Kind::Point || inPlane == Kind::Segment;
        for (const Kind kind : {IntersectTriangles(pair[0], pair[1]).Kind,
                                IntersectTriangles(pair[1], pair[0]).Kind}) {
            EXPECT_EQ(kind == Kind::Polygon, inPlane == Kind::Polygon)
                << Describe(pair[0], pair[1]);
            EXPECT_TRUE(kind != Kind::Segment || touching) << Describe(pair[0], pair[1]);
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(polygons, 100);
}
