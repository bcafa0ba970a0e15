// Constructions that the geometry routines once answered wrongly away from the origin or for
// small objects, one row each: the triangle pair that depended on its order, line and sphere far
// out, planes whose normals differ only by rounding, a line beside a tiny sphere, a small circle
// that never reaches the other circle's plane, and a sphere cut along a short normal.
#include "geometry/Geometry.h"
#include "geometry/TriangleIntersection.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "support/Tolerance.h"

namespace {

bool LineMeetsSphereAt(const osg::Vec3f& centre, double radius, const osg::Vec3f& point,
                       const osg::Vec3f& d, const osg::Vec3f& first, const osg::Vec3f& second) {
    double roots[2];
    return IntersectLineAndSphere(point, d, centre, radius, roots) &&
           Near(PointAlongLine(point, d, roots[0]), first, 1e-3f) &&
           Near(PointAlongLine(point, d, roots[1]), second, 1e-3f);
}

// The plane through three points as the plane object spans it: normal (b − a) × (c − a).
osg::Vec3f SpannedNormal(const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c) {
    return (b - a) ^ (c - a);
}

struct RegressionCase {
    const char* what;
    std::function<bool()> holds;
};

} // namespace

TEST(GeometryRegression, ReportedCases) {
    const RegressionCase cases[] = {
        {"a triangle touching another with a corner, in either order",
         [] {
             const Triangle3d a{{{0, 0, 0}, {3, 0, 1}, {0, 3, 1}}};
             const Triangle3d b{{{1, 1, 0.6666667f}, {1, 1, 2}, {2, 1, 2}}};
             const Intersection3d ab = IntersectTriangles(a, b), ba = IntersectTriangles(b, a);
             return ab.Kind == IntersectionKind::Point && ba.Kind == IntersectionKind::Point &&
                    (ab.Points[0] - ba.Points[0]).norm() < 1e-6;
         }},
        {"a unit sphere at 2000 and a line 0.5 off its centre",
         [] {
             const osg::Vec3f c(2000, 2000, 2000);
             return LineMeetsSphereAt(c, 1.0, c + osg::Vec3f(0.5f, 0, 0), {0, 1, 0},
                                      c + osg::Vec3f(0.5f, 0.8660254f, 0),
                                      c + osg::Vec3f(0.5f, -0.8660254f, 0));
         }},
        {"a unit sphere at 1000 and a line 0.9 off its centre meet twice",
         [] {
             const osg::Vec3f c(1000, 1000, 1000);
             return LineMeetsSphereAt(c, 1.0, c + osg::Vec3f(0, 0.9f, 5), {0, 0, -1},
                                      c + osg::Vec3f(0, 0.9f, -0.4358899f),
                                      c + osg::Vec3f(0, 0.9f, 0.4358899f));
         }},
        {"planes through typed points and through the same points shifted are parallel",
         [] {
             const osg::Vec3f a(-5.45f, 13.25f, -17.79f), b(-4.13f, -16.41f, 19.18f),
                 c(19.63f, -0.53f, -5.83f);
             const osg::Vec3f a2(7.33f, 19.23f, -5.46f), b2(8.65f, -10.43f, 31.51f),
                 c2(32.41f, 5.45f, 6.5f);
             osg::Vec3f point, direction;
             return !IntersectTwoPlanes(a, SpannedNormal(a, b, c), a2, SpannedNormal(a2, b2, c2),
                                        point, direction);
         }},
        {"a line 0.004 from the centre of a sphere of radius 0.001 misses it",
         [] {
             double roots[2];
             return !IntersectLineAndSphere({0.004f, -1, 0}, {0, 1, 0}, {0, 0, 0}, 0.001, roots);
         }},
        {"a circle of radius 0.1 that never reaches the first circle's plane",
         [] {
             // The planes z = 0 and x = 0.5 share the line through (0.5, 0, 0) along y.
             osg::Vec3f x;
             for (int which = 0; which < 2; ++which)
                 if (IntersectCirclesAlongLine({0.5f, 0, 0}, {0, 1, 0}, {0, 0, 0}, 1.0,
                                               {0.5f, 0.8660254f, 0.3f}, 0.1, which, x))
                     return false;
             return true;
         }},
        {"a sphere at 1000 cut along a normal 0.01 long",
         [] {
             const osg::Vec3f centre(1000, 1000, 1000), normal(0.006f, 0.008f, 0);
             osg::Vec3f cutNormal, cutCentre;
             double cutRadius = 0.0;
             // The plane lies 0.5 from the centre: the foot is centre + 0.5 · unit normal.
             return CutSphereByCirclePlane(centre + osg::Vec3f(0.3f, 0.4f, 0), normal, centre, 1.0,
                                           cutNormal, cutCentre, cutRadius) &&
                    Near(cutCentre, centre + osg::Vec3f(0.3f, 0.4f, 0), 1e-4f) &&
                    std::fabs(cutRadius - std::sqrt(0.75)) < 1e-4;
         }},
    };
    for (const RegressionCase& c : cases)
        EXPECT_TRUE(c.holds()) << c.what;
}
