// The shared plane, line, circle and sphere constructions, the Gauss solver and row padding.
#include "geometry/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <osg/ref_ptr>

#include "support/Tolerance.h"

namespace {

// Each component of a unit vector at 45° between two axes, about 0.7071.
const float kHalfSqrt2 = std::sqrt(0.5f);
// Half the distance between the crossing points of two unit circles whose centres lie 1 apart: √(1
// − 0.5²), about 0.8660.
const float kHalfSqrt3 = std::sqrt(0.75f);
// A preset for output points, so that a point the routine did not write can be recognised
// afterwards.
const osg::Vec3f kUntouched(-7.0f, -7.0f, -7.0f);

} // namespace

// These rows pin the exact pair, not merely a valid one. Turning d from +x to −x flips u and keeps
// v, which keeps u × v pointing along d. A zero d must give two zero vectors rather than the NaN a
// division by its length would produce.
TEST(Geometry, PerpendicularPairOnAndOffTheXAxis) {
    struct Case {
        osg::Vec3f d, u, v;
    } cases[] = {
        {{1, 0, 0}, {0, -kHalfSqrt2, kHalfSqrt2}, {0, -kHalfSqrt2, -kHalfSqrt2}},
        {{-3, 0, 0}, {0, kHalfSqrt2, -kHalfSqrt2}, {0, -kHalfSqrt2, -kHalfSqrt2}},
        {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d = " << c.d.x() << ", " << c.d.y() << ", " << c.d.z());
        osg::Vec3f u, v;
        MakePerpendicularPair(c.d, u, v);
        ExpectNear(u, c.u);
        ExpectNear(v, c.v);
    }
}

TEST(Geometry, PerpendicularPairIsRightHandedOrthonormalForAnyDirection) {
    // (1, 1e-4, 0) is close enough to the x axis to need the second helper axis.
    const osg::Vec3f directions[] = {{2, 3, 4}, {1, 1e-4f, 0}, {0, -5, 0}, {-1, 2, -0.5f}};
    for (const osg::Vec3f& d : directions) {
        osg::Vec3f u, v;
        MakePerpendicularPair(d, u, v);
        EXPECT_NEAR(u.length(), 1.0f, 1e-5f);
        EXPECT_NEAR(v.length(), 1.0f, 1e-5f);
        // Between osg vectors, * is the dot product and ^ the cross product. Here d keeps its own
        // length, up to about 5.4, so the tolerance is slightly stricter than for a unit
        // direction.
        EXPECT_NEAR(u * d, 0.0f, 1e-5f);
        EXPECT_NEAR(v * d, 0.0f, 1e-5f);
        EXPECT_NEAR(u * v, 0.0f, 1e-5f);
        osg::Vec3f unit = d;
        unit.normalize();
        ExpectNear(u ^ v, unit);
    }
}

TEST(Geometry, PlaneCoefficientIsNormalDotPointNotOsgSign) {
    // n·x = 3: the plane x = 3, where osg's own reading would give x = -3.
    const osg::Plane plane(osg::Vec3d(1, 0, 0), 3.0);
    ExpectNear(IntersectPlaneAndLine(plane, osg::Vec3f(0, 1, 2), osg::Vec3f(1, 1, 2)), {3, 1, 2});
    // The fourth coefficient is the plain dot product, with the normal left at its given length:
    // (1, 2, 3) · (0, 0, −2) = −6, where a normalised normal would give −3.
    EXPECT_EQ(PlaneThroughPoint({3, 5, 7}, {1, 0, 0})[3], 3.0);
    EXPECT_EQ(PlaneThroughPoint({1, 2, 3}, {0, 0, -2})[3], -6.0);
}

// Start and end merely define an infinite line, so the crossing may lie beyond either of them. In
// the oblique row the plane is x + y + z = 3 and the line runs along x, which gives (3, 0, 0)
// although the end is at x = 2.
TEST(Geometry, PlaneAndLine) {
    struct Case {
        const char* what;
        osg::Plane plane;
        osg::Vec3f start, end, expected;
        bool notParallel;
    } cases[] = {
        {"ends before the plane",
         PlaneThroughPoint({0, 0, 2}, {0, 0, 1}),
         {0, 0, 0},
         {0, 0, 1},
         {0, 0, 2},
         true},
        {"starts behind it",
         PlaneThroughPoint({0, 0, 2}, {0, 0, 1}),
         {1, 1, 5},
         {1, 1, 4},
         {1, 1, 2},
         true},
        {"normal not unit",
         PlaneThroughPoint({0, 0, 2}, {0, 0, -4}),
         {1, 0, 0},
         {1, 0, 1},
         {1, 0, 2},
         true},
        {"oblique", PlaneThroughPoint({1, 1, 1}, {1, 1, 1}), {0, 0, 0}, {2, 0, 0}, {3, 0, 0}, true},
        {"parallel",
         PlaneThroughPoint({0, 0, 2}, {0, 0, 1}),
         {0, 0, 0},
         {1, 1, 0},
         NoIntersectionPoint(),
         false},
        {"lying in it",
         PlaneThroughPoint({0, 0, 2}, {0, 0, 1}),
         {0, 0, 2},
         {1, 0, 2},
         NoIntersectionPoint(),
         false},
        {"no direction",
         PlaneThroughPoint({0, 0, 2}, {0, 0, 1}),
         {1, 2, 3},
         {1, 2, 3},
         NoIntersectionPoint(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(IntersectPlaneAndLine(c.plane, c.start, c.end), c.expected);
        // osg::LineSegment is reference counted with a protected destructor, so it has to live on
        // the heap; the ref_ptr releases it at the end of each pass.
        osg::ref_ptr<osg::LineSegment> segment =
            new osg::LineSegment(osg::Vec3d(c.start), osg::Vec3d(c.end));
        ExpectNear(IntersectPlaneAndLine(c.plane, *segment), c.expected);
        EXPECT_EQ(IsLineNotParallelToPlane(c.plane, *segment), c.notParallel);
    }
    // The point overloads have no success flag: a parallel line, a line within the plane and a
    // line with equal ends return this one value. Changing it changes what a miss looks like to
    // callers.
    EXPECT_EQ(NoIntersectionPoint(), osg::Vec3f(1000, 1000, 1000));
}

TEST(Geometry, GaussSolvesRegularSystems) {
    // The array is 3 × 4 whatever n is, and the right-hand side sits in column n, directly after
    // the coefficients. For n = 2 that is column 2, so the 99s must not influence the result.
    double twoByTwo[3][4] = {{1, 1, 3, 99}, {1, -1, 1, 99}};
    double x[3] = {};
    ASSERT_TRUE(SolveGauss(twoByTwo, 2, x));
    EXPECT_DOUBLE_EQ(x[0], 2.0);
    EXPECT_DOUBLE_EQ(x[1], 1.0);

    // 2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3: x = 2, y = 3, z = −1.
    double threeByThree[3][4] = {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}};
    // The largest first-column entry by magnitude is −3 in the second row, so this system also
    // exercises a row swap.
    ASSERT_TRUE(SolveGauss(threeByThree, 3, x));
    EXPECT_NEAR(x[0], 2.0, 1e-12);
    EXPECT_NEAR(x[1], 3.0, 1e-12);
    EXPECT_NEAR(x[2], -1.0, 1e-12);

    double one[3][4] = {{4, 2}};
    ASSERT_TRUE(SolveGauss(one, 1, x));
    EXPECT_DOUBLE_EQ(x[0], 0.5);
}

TEST(Geometry, GaussPivotsOnTheLargestMagnitudeFirstRowOnTies) {
    // A first pivot of 1e-6 is swapped for the larger entry below, not rejected.
    double tiny[3][4] = {{1e-6, 1, 1}, {1, 1, 2}};
    double x[3] = {};
    ASSERT_TRUE(SolveGauss(tiny, 2, x));
    // Subtracting the original first equation from the second leaves (1 − 1e-6) · x = 1, so x is
    // about 1.000001 and y = 2 − x about 0.999999.
    EXPECT_NEAR(x[0], 1.0 / (1.0 - 1e-6), 1e-12);
    EXPECT_NEAR(x[1], 2.0 - 1.0 / (1.0 - 1e-6), 1e-12);
    EXPECT_EQ(tiny[0][0], 1.0); // the rows stay swapped and eliminated
    EXPECT_EQ(tiny[1][0], 0.0);

    // |1| = |−1|: the first row stays the pivot row.
    double tie[3][4] = {{1, 1, 2}, {-1, 1, 0}};
    ASSERT_TRUE(SolveGauss(tie, 2, x));
    // This entry reveals the choice of row: a swap would leave −1 here, whereas the 2 checked next
    // comes out the same either way.
    EXPECT_EQ(tie[0][0], 1.0);
    EXPECT_EQ(tie[1][1], 2.0);
    EXPECT_DOUBLE_EQ(x[0], 1.0);
    EXPECT_DOUBLE_EQ(x[1], 1.0);
}

// The limit applies to the best pivot left in a column after elimination, not to the determinant.
// Equal rows leave 2 − 2 = 0 as second pivot. In the row with the small first column the
// determinant is −0.4e-5, not zero, yet its largest candidate, 0.9e-5, is still refused. Sizes 0
// and 4 are refused as well; four unknowns would need a fifth column.
TEST(Geometry, GaussRejectsPivotsBelowOneHundredThousandth) {
    struct Case {
        const char* what;
        double rows[3][4];
        int n;
        bool solvable;
    } cases[] = {
        {"equal rows", {{1, 2, 3}, {1, 2, 3}}, 2, false},
        {"last pivot 0.9e-5", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 0.9e-5, 1}}, 3, false},
        {"last pivot 1.1e-5", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1.1e-5, 1}}, 3, true},
        {"first column below the limit",
         {{0.9e-5, 1, 0, 1}, {-0.5e-5, 0, 1, 1}, {0, 1, 1, 1}},
         3,
         false},
        {"parallel planes", {{0, 0, 1, 1}, {0, 0, 2, 5}, {0, 0, 0, 0}}, 3, false},
        {"no unknowns", {}, 0, false},
        {"more unknowns than columns", {}, 4, false},
    };
    // The loop variable is not const because the solver swaps and eliminates within the rows it is
    // given.
    for (Case& c : cases) {
        double x[3] = {};
        EXPECT_EQ(SolveGauss(c.rows, c.n, x), c.solvable) << c.what;
    }
}

TEST(Geometry, TwoPlanesMeetInTheLineThroughTheNearestPoint) {
    osg::Vec3f point, direction;
    // z = 0 (given through (5, 5, 0)) and x = 1: the line x = 1, z = 0; nearest to (5, 5, 0).
    ASSERT_TRUE(IntersectTwoPlanes({5, 5, 0}, {0, 0, 3}, {1, -4, 9}, {2, 0, 0}, point, direction));
    ExpectNear(point, {1, 5, 0});
    // The direction is the unit vector along first normal × second normal: (0, 0, 3) × (2, 0, 0) =
    // (0, 6, 0), which becomes (0, 1, 0). Exchanging the planes would reverse it.
    ExpectNear(direction, {0, 1, 0});

    // The first plane's point already lies on both planes, so it is its own nearest point and
    // comes back unchanged.
    ASSERT_TRUE(IntersectTwoPlanes({0, 0, 1}, {0, 0, 1}, {0, 0, 0}, {1, 1, 0}, point, direction));
    ExpectNear(point, {0, 0, 1});
    ExpectNear(direction, {-kHalfSqrt2, kHalfSqrt2, 0});

    // Opposite normals count as parallel too. The second call describes the same plane through two
    // different points, which is also refused because no single line is shared.
    EXPECT_FALSE(IntersectTwoPlanes({0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, -2}, point, direction));
    EXPECT_FALSE(IntersectTwoPlanes({0, 0, 0}, {0, 0, 1}, {3, 1, 0}, {0, 0, 1}, point, direction));
}

// Two crossings require |r1 − r2| < distance < r1 + r2, both strictly. With radii 2 and 1, a
// distance of 1.5 lies between 1 and 3 and passes, while a distance of 1 is a touch and fails.
TEST(Geometry, CoplanarCircles) {
    struct Case {
        const char* what;
        osg::Vec3f c1;
        double r1;
        osg::Vec3f c2;
        double r2;
        bool cross;
    } cases[] = {
        {"crossing", {0, 0, 0}, 1, {1, 0, 0}, 1, true},
        {"crossing, centre inside the other", {0, 0, 0}, 2, {1.5f, 0, 0}, 1, true},
        {"touching from outside", {0, 0, 0}, 1, {2, 0, 0}, 1, false},
        {"touching from inside", {0, 0, 0}, 2, {1, 0, 0}, 1, false},
        {"equal and concentric", {1, 1, 0}, 1, {1, 1, 0}, 1, false},
        {"concentric", {1, 1, 0}, 1, {1, 1, 0}, 2, false},
        {"nested", {0, 0, 0}, 3, {0.5f, 0, 0}, 1, false},
        {"separate", {0, 0, 0}, 1, {5, 0, 0}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double dist = (c.c2 - c.c1).length();
        EXPECT_EQ(CirclesCrossInTwoPoints(c.r1, c.r2, dist), c.cross);
        EXPECT_EQ(CirclesCrossInTwoPoints(c.r2, c.r1, dist), c.cross);
        osg::Vec3f x1 = kUntouched, x2 = kUntouched;
        ASSERT_EQ(IntersectCoplanarCircles(c.c1, c.r1, c.c2, c.r2, {0, 0, 1}, x1, x2), c.cross);
        if (!c.cross)
            continue;
        for (const osg::Vec3f& x : {x1, x2}) {
            EXPECT_NEAR((x - c.c1).length(), c.r1, 1e-5);
            EXPECT_NEAR((x - c.c2).length(), c.r2, 1e-5);
            // Compared exactly: the centres lie at z = 0 and the normal is along z, so the
            // construction must not add any z part.
            EXPECT_EQ(x.z(), 0.0f);
        }
    }
}

TEST(Geometry, CoplanarCirclesOrderFollowsTheNormal) {
    osg::Vec3f x1, x2;
    // (C2 − C1) × n = (1, 0, 0) × (0, 0, 1) = (0, −1, 0): the first point lies below the axis.
    ASSERT_TRUE(IntersectCoplanarCircles({0, 0, 0}, 1, {1, 0, 0}, 1, {0, 0, 1}, x1, x2));
    ExpectNear(x1, {0.5f, -kHalfSqrt3, 0});
    ExpectNear(x2, {0.5f, kHalfSqrt3, 0});
    // Reversing the normal swaps the two points, so a caller that picks one by its position
    // depends on the normal's sign.
    ASSERT_TRUE(IntersectCoplanarCircles({0, 0, 0}, 1, {1, 0, 0}, 1, {0, 0, -1}, x1, x2));
    ExpectNear(x1, {0.5f, kHalfSqrt3, 0});
    ExpectNear(x2, {0.5f, -kHalfSqrt3, 0});
}

// The cut centre is the foot of the perpendicular from the sphere's centre, not the given plane
// point, and the radius is √(R² − distance²): √(1 − 0.36) = 0.8. A tangent plane counts as a cut
// of radius 0. A miss still reports the foot, with radius 0.
TEST(Geometry, SphereCutByPlane) {
    struct Case {
        const char* what;
        osg::Vec3f point, normal;
        double sphereRadius;
        bool cuts;
        osg::Vec3f centre;
        double radius;
    } cases[] = {
        {"cutting", {3, 4, 0.6f}, {0, 0, 2}, 1, true, {0, 0, 0.6f}, 0.8},
        {"through the centre", {1, 1, 0}, {0, 0, 1}, 2, true, {0, 0, 0}, 2},
        {"tangent", {5, 5, 1}, {0, 0, 1}, 1, true, {0, 0, 1}, 0},
        {"missing", {0, 0, 1.5f}, {0, 0, 1}, 1, false, {0, 0, 1.5f}, 0},
        // Without a normal the plane is nowhere, however large the sphere.
        {"no normal", {0, 0, 0}, {0, 0, 0}, 1e4, false, NoIntersectionPoint(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        osg::Vec3f normal, centre;
        // Starting at −1 shows that the zero radius of the failing rows is really written.
        double radius = -1;
        EXPECT_EQ(CutSphereByCirclePlane(c.point, c.normal, {0, 0, 0}, c.sphereRadius, normal,
                                         centre, radius),
                  c.cuts);
        // The normal is handed back exactly as given, not normalised: (0, 0, 2) stays (0, 0, 2).
        EXPECT_EQ(normal, c.normal);
        ExpectNear(centre, c.centre);
        EXPECT_NEAR(radius, c.radius, 1e-6);
    }
}

TEST(Geometry, CircleAndSphere) {
    osg::Vec3f x1, x2;
    // The sphere cuts the circle's plane z = 0 in the unit circle around (1, 0, 0).
    ASSERT_TRUE(
        IntersectCircleAndSphere({0, 0, 0}, 1, {0, 0, 1}, {1, 0, 1}, std::sqrt(2.0), x1, x2));
    ExpectNear(x1, {0.5f, -kHalfSqrt3, 0});
    ExpectNear(x2, {0.5f, kHalfSqrt3, 0});
    EXPECT_FALSE(IntersectCircleAndSphere({0, 0, 0}, 1, {0, 0, 1}, {0, 0, 3}, 2, x1, x2))
        << "sphere above the plane";
    // The cut has radius √(9 − 1), about 2.83, around the circle's own centre, so the unit circle
    // lies wholly within it.
    EXPECT_FALSE(IntersectCircleAndSphere({0, 0, 0}, 1, {0, 0, 1}, {0, 0, 1}, 3, x1, x2))
        << "circle inside the cut";
    // The cut has radius √(25 − 9) = 4 around (3, 0, 0). The centres are 3 = 4 − 1 apart, an inner
    // touch, which does not count as crossing.
    EXPECT_FALSE(IntersectCircleAndSphere({0, 0, 0}, 1, {0, 0, 1}, {3, 0, 3}, 5, x1, x2))
        << "cut touches the circle";
}

// The flag tells the in-plane case from the piercing one: a tangent sets it and returns the same
// point twice, while a piercing line clears it and leaves the second point alone. A secant gives
// the point further along d first. The near-tangent row has b² − 4ac = 16 − 4 · 4.00002 = −8e-5.
TEST(Geometry, LineAndCircle) {
    struct Case {
        const char* what;
        osg::Vec3f point, d;
        bool meets, two;
        osg::Vec3f x1, x2;
    } cases[] = {
        {"secant in the plane", {-2, 0, 0}, {1, 0, 0}, true, true, {1, 0, 0}, {-1, 0, 0}},
        {"tangent in the plane", {-2, 1, 0}, {1, 0, 0}, true, true, {0, 1, 0}, {0, 1, 0}},
        // Discriminant −8e-5: within the −0.0001 allowance, taken as a tangent.
        {"nearly tangent",
         {-2, 1.00001f, 0},
         {1, 0, 0},
         true,
         true,
         {0, 1.00001f, 0},
         {0, 1.00001f, 0}},
        // Discriminant −8e-4: a miss.
        {"passing by", {-2, 1.0001f, 0}, {1, 0, 0}, false, false, kUntouched, kUntouched},
        {"parallel above the plane", {-2, 0, 0.5f}, {1, 0, 0}, false, false, {}, {}},
        {"piercing the plane on the circle",
         {1, 0, -1},
         {0, 0, 2},
         true,
         false,
         {1, 0, 0},
         kUntouched},
        {"piercing the plane inside",
         {0.5f, 0, -1},
         {0, 0, 1},
         false,
         false,
         kUntouched,
         kUntouched},
        {"no direction", {1, 0, 0}, {0, 0, 0}, false, false, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        osg::Vec3f x1 = kUntouched, x2 = kUntouched;
        // Preset to true because the flag is checked on misses too, where the routine must clear
        // it itself.
        bool two = true;
        ASSERT_EQ(IntersectLineAndCircle({0, 0, 0}, 1, {0, 0, 1}, c.point, c.d, x1, x2, two),
                  c.meets);
        EXPECT_EQ(two, c.two);
        if (!c.meets)
            continue;
        ExpectNear(x1, c.x1);
        ExpectNear(x2, c.x2);
    }
}

TEST(Geometry, ConversionsKeepSinglePrecisionValues) {
    const Eigen::Vector3d wide = ToWmVector3d(osg::Vec3f(0.1f, -2.5f, 1e20f));
    // Widening a float to double is exact, so the expected value is double(0.1f), which differs
    // from the double 0.1.
    EXPECT_EQ(wide, Eigen::Vector3d(double(0.1f), -2.5, double(1e20f)));
    EXPECT_EQ(ToVec3f(wide), osg::Vec3f(0.1f, -2.5f, 1e20f));
    EXPECT_EQ(ToVec3f(0.1, 1.0 / 3, -7), osg::Vec3f(0.1f, 1.0f / 3, -7));
}
