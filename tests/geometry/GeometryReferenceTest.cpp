// The line, plane, circle and sphere routines against small double-precision references written
// here, on seeded random inputs far from the origin, a third of them near the tangent or parallel
// position, and with their arguments swapped or reversed. Where the reference result lies within
// a routine's allowance of the decision, either answer is right and only the swap is compared.
#include "geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "support/RandomGeometry.h"

namespace {

double Distance(const osg::Vec3f& a, const osg::Vec3d& b) { return (Wide(a) - b).length(); }

// The size of the coordinates and of the radius at work.
double Scale(const osg::Vec3f& a, const osg::Vec3f& b, double radius) {
    return std::max({double(a.length()), double(b.length()), std::fabs(radius), 1.0});
}

// The band around a touching position in which the routines may decide either way: wider than
// their allowance for rounding and tangents (2.5e-5 of the radius, a few float steps of the
// coordinates), far narrower than the errors the single-precision formulas made.
double TouchingBand(double radius, double scale) {
    return 2.5e-5 * std::fabs(radius) + 1e-6 * scale;
}

// |p + t·d − c|² = r² as the textbook writes it, in double precision from the inputs.
struct ReferenceLineSphere {
    double passing; // distance of c from the line
    osg::Vec3d points[2];
};

ReferenceLineSphere LineSphereReference(const osg::Vec3f& p, const osg::Vec3f& d,
                                        const osg::Vec3f& c, double r) {
    const osg::Vec3d offset = Wide(p) - Wide(c), w = Wide(d);
    const double a = w * w, b = 2.0 * (w * offset), k = offset * offset - r * r;
    const double root = std::sqrt(std::max(b * b - 4.0 * a * k, 0.0));
    const osg::Vec3d foot = Wide(p) - w * ((offset * w) / a);
    return {(foot - Wide(c)).length(),
            {Wide(p) + w * ((root - b) / (2.0 * a)), Wide(p) + w * ((-b - root) / (2.0 * a))}};
}

// A line whose distance from c is ratio·r, through a point up to spread·r from its foot.
struct DrawnLine {
    osg::Vec3f point, direction;
};

DrawnLine LineAround(RandomGeometry& random, const osg::Vec3d& c, const osg::Vec3d& across,
                     const osg::Vec3d& along, double r, double ratio, double spread) {
    return {Narrow(c + across * (ratio * r) + along * (random.Uniform(-spread, spread) * r)),
            Narrow(along * random.LogUniform(0.1, 10.0))};
}

// Near the tangent position a third of the time, anywhere from through the centre to twice the
// radius away otherwise.
double TouchingRatio(RandomGeometry& random, int trial) {
    return trial % 3 == 0 ? 1.0 + random.Uniform(-1e-4, 1e-4) : random.Uniform(0.0, 2.0);
}

} // namespace

TEST(GeometryReference, LineAndSphereMatchTheTextbookQuadraticInDouble) {
    RandomGeometry random(1801);
    int crossing = 0, missing = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3f c = Narrow(random.Place(1e6));
        const double r = random.LogUniform(1e-3, 1e3) * (random.OneIn(10) ? -1.0 : 1.0);
        const osg::Vec3d along = random.UnitVector();
        const DrawnLine line = LineAround(random, Wide(c), random.PerpendicularTo(along), along,
                                          std::fabs(r), TouchingRatio(random, trial), 100.0);
        const ReferenceLineSphere reference = LineSphereReference(line.point, line.direction, c, r);

        double roots[2], back[2];
        const bool found = IntersectLineAndSphere(line.point, line.direction, c, r, roots);
        // The reversed line meets the sphere in the same points, in the other order.
        ASSERT_EQ(IntersectLineAndSphere(line.point, -line.direction, c, r, back), found);
        const double scale = Scale(c, line.point, r);
        const double band = TouchingBand(r, scale);
        if (found) {
            for (int i = 0; i < 2; ++i)
                EXPECT_LT((PointAlongLine(line.point, line.direction, roots[i]) -
                           PointAlongLine(line.point, -line.direction, back[1 - i]))
                              .length(),
                          1e-6 * scale);
        }
        if (reference.passing < std::fabs(r) - band) {
            ++crossing;
            ASSERT_TRUE(found);
            for (int i = 0; i < 2; ++i)
                EXPECT_LT(Distance(PointAlongLine(line.point, line.direction, roots[i]),
                                   reference.points[i]),
                          1e-6 * scale);
        } else if (reference.passing > std::fabs(r) + band) {
            ++missing;
            EXPECT_FALSE(found);
        }
    }
    EXPECT_GT(crossing, 800);
    EXPECT_GT(missing, 700);
}

namespace {

// The point nearest to p1 of the line where n1·x = n1·p1 and n2·x = n2·p2 meet, in double.
osg::Vec3d TwoPlanesReference(const osg::Vec3d& p1, const osg::Vec3d& n1, const osg::Vec3d& p2,
                              const osg::Vec3d& n2) {
    const double h1 = n1 * p1, h2 = n2 * p2, n12 = n1 * n2;
    const osg::Vec3d u = n1 ^ n2;
    const osg::Vec3d onLine =
        (n1 * (h1 * (n2 * n2) - h2 * n12) + n2 * (h2 * (n1 * n1) - h1 * n12)) / u.length2();
    return onLine + u * (((p1 - onLine) * u) / u.length2());
}

// The unit vector n turned by the angle towards a perpendicular direction.
osg::Vec3d Turned(RandomGeometry& random, const osg::Vec3d& n, double angle) {
    return n * std::cos(angle) + random.PerpendicularTo(n) * std::sin(angle);
}

// Two circles in different planes meet on the line their planes share.
bool MeetOnCommonLine(const osg::Vec3f& c1, double r1, const osg::Vec3f& n1, const osg::Vec3f& c2,
                      double r2, const osg::Vec3f& n2, int which, osg::Vec3f& x) {
    osg::Vec3f linePoint, direction;
    return IntersectTwoPlanes(c1, n1, c2, n2, linePoint, direction) &&
           IntersectCirclesAlongLine(linePoint, direction, c1, r1, c2, r2, which, x);
}

float TwoDecimals(double x) { return static_cast<float>(std::round(x * 100.0) / 100.0); }

osg::Vec3f TypedPoint(const osg::Vec3d& p) {
    return osg::Vec3f(TwoDecimals(p.x()), TwoDecimals(p.y()), TwoDecimals(p.z()));
}

} // namespace

TEST(GeometryReference, TwoPlanesMeetWhereTheReferenceLineRunsOrAreParallel) {
    RandomGeometry random(1802);
    int meeting = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3f p1 = Narrow(random.Place(1e4)), p2 = Narrow(random.Place(1e4));
        const osg::Vec3d unit1 = random.UnitVector();
        // A third of the pairs are parallel but for a turn far below the parallel limit.
        const double angle =
            trial % 3 == 0 ? random.LogUniform(1e-9, 5e-5) : std::acos(random.Uniform(-1.0, 1.0));
        const osg::Vec3f n1 = Narrow(unit1 * random.LogUniform(1e-3, 1e3));
        const osg::Vec3f n2 = Narrow(Turned(random, unit1, angle) * random.LogUniform(1e-3, 1e3));
        const double sine = std::fabs(std::sin(angle));

        osg::Vec3f point, direction, swappedPoint, swappedDirection;
        const bool found = IntersectTwoPlanes(p1, n1, p2, n2, point, direction);
        ASSERT_EQ(IntersectTwoPlanes(p2, n2, p1, n1, swappedPoint, swappedDirection), found);
        if (sine < 5e-5) {
            EXPECT_FALSE(found);
            continue;
        }
        if (sine < 2e-4)
            continue;
        ++meeting;
        ASSERT_TRUE(found);
        const osg::Vec3d reference = TwoPlanesReference(Wide(p1), Wide(n1), Wide(p2), Wide(n2));
        const double scale = std::max({Wide(p1).length(), Wide(p2).length(), 1.0});
        EXPECT_LT(Distance(point, reference), 1e-6 * scale / sine);
        osg::Vec3d line = Wide(n1) ^ Wide(n2);
        line.normalize();
        EXPECT_LT((Wide(direction) ^ line).length(), 1e-6);
        EXPECT_NEAR(direction.length(), 1.0, 1e-6);
        // Swapped, the line is the same; its point is the one nearest to the other plane's point.
        const osg::Vec3d offset = Wide(swappedPoint) - reference;
        EXPECT_LT((offset ^ line).length(), 1e-6 * scale / sine);
        EXPECT_LT((Wide(swappedDirection) ^ line).length(), 1e-6);
    }
    EXPECT_GT(meeting, 1000);

    // Planes through points typed with two decimals and through the same points shifted by a
    // typed vector are parallel; their normals differ only by rounding.
    for (int trial = 0; trial < 500; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3d corners[3] = {random.Place(100), random.Place(100), random.Place(100)};
        const osg::Vec3d shift = random.Place(100);
        osg::Vec3f typed[2][3];
        for (int i = 0; i < 3; ++i) {
            typed[0][i] = TypedPoint(corners[i]);
            typed[1][i] = TypedPoint(Wide(typed[0][i]) + TypedPoint(shift));
        }
        osg::Vec3f normal[2];
        for (int k = 0; k < 2; ++k)
            normal[k] = (typed[k][1] - typed[k][0]) ^ (typed[k][2] - typed[k][0]);
        if (!(normal[0].length() > 1e-2f))
            continue;
        osg::Vec3f point, direction;
        EXPECT_FALSE(
            IntersectTwoPlanes(typed[0][0], normal[0], typed[1][0], normal[1], point, direction));
    }
}

TEST(GeometryReference, SphereCutByPlaneMatchesTheFootAndRadiusInDouble) {
    RandomGeometry random(1803);
    int cutting = 0, missing = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3f centre = Narrow(random.Place(1e6));
        const double radius = random.LogUniform(1e-3, 1e3);
        const osg::Vec3d unit = random.UnitVector();
        const double ratio = TouchingRatio(random, trial) * (random.OneIn(2) ? -1.0 : 1.0);
        const osg::Vec3f point =
            Narrow(Wide(centre) + unit * (ratio * radius) +
                   random.PerpendicularTo(unit) * (random.Uniform(-10.0, 10.0) * radius));
        // Normals of any length, down to a thousandth.
        const osg::Vec3f normal = Narrow(unit * random.LogUniform(1e-3, 1e3));

        const osg::Vec3d n = Wide(normal) / Wide(normal).length();
        const double height = n * (Wide(centre) - Wide(point));
        const osg::Vec3d foot = Wide(centre) - n * height;

        osg::Vec3f cutNormal, cutCentre, flippedNormal, flippedCentre;
        double cutRadius = -1.0, flippedRadius = -1.0;
        const bool cuts =
            CutSphereByCirclePlane(point, normal, centre, radius, cutNormal, cutCentre, cutRadius);
        // The plane with its normal turned round is the same plane.
        ASSERT_EQ(CutSphereByCirclePlane(point, -normal, centre, radius, flippedNormal,
                                         flippedCentre, flippedRadius),
                  cuts);
        EXPECT_EQ(cutNormal, normal);
        const double scale = Scale(centre, point, radius);
        EXPECT_LT((Wide(cutCentre) - Wide(flippedCentre)).length(), 1e-6 * scale);
        EXPECT_NEAR(cutRadius, flippedRadius, 1e-9 * scale);
        const double band = TouchingBand(radius, scale);
        if (std::fabs(height) < radius - band) {
            ++cutting;
            ASSERT_TRUE(cuts);
            EXPECT_LT(Distance(cutCentre, foot), 1e-6 * scale);
            // Near the tangent position the radius magnifies the rounding of the height.
            const double expected = std::sqrt(radius * radius - height * height);
            EXPECT_NEAR(cutRadius, expected, 1e-6 * radius + 1e-7 * scale * radius / expected);
        } else if (std::fabs(height) > radius + band) {
            ++missing;
            EXPECT_FALSE(cuts);
            EXPECT_EQ(cutRadius, 0.0);
        }
    }
    EXPECT_GT(cutting, 900);
    EXPECT_GT(missing, 700);
}

TEST(GeometryReference, LineAndCircleInThePlaneOrAcrossIt) {
    RandomGeometry random(1804);
    int inPlane = 0, across = 0, missing = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3f c = Narrow(random.Place(1e3));
        const double r = random.LogUniform(1e-2, 1e2);
        const osg::Vec3d unit = random.UnitVector();
        const osg::Vec3f n = Narrow(unit * random.LogUniform(1e-2, 1e2));
        const osg::Vec3d inside = random.PerpendicularTo(unit);
        osg::Vec3f x[2], back[2];
        bool two = false, backTwo = false;

        if (trial % 2 == 0) {
            // A line in the circle's plane: the circle's points are the sphere's.
            const DrawnLine line = LineAround(random, Wide(c), unit ^ inside, inside, r,
                                              TouchingRatio(random, trial), 10.0);
            const ReferenceLineSphere reference =
                LineSphereReference(line.point, line.direction, c, r);
            const double scale = Scale(c, line.point, r);
            const bool found =
                IntersectLineAndCircle(c, r, n, line.point, line.direction, x[0], x[1], two);
            ASSERT_EQ(IntersectLineAndCircle(c, r, n, line.point, -line.direction, back[0], back[1],
                                             backTwo),
                      found);
            if (reference.passing < r - TouchingBand(r, scale)) {
                ++inPlane;
                ASSERT_TRUE(found);
                EXPECT_TRUE(two);
                for (int i = 0; i < 2; ++i) {
                    EXPECT_LT(Distance(x[i], reference.points[i]), 1e-6 * scale);
                    EXPECT_LT((x[i] - back[1 - i]).length(), 1e-6 * scale);
                }
            } else if (reference.passing > r + TouchingBand(r, scale)) {
                ++missing;
                EXPECT_FALSE(found);
            }
            continue;
        }
        // A line crossing the plane at least a tenth off parallel, through a point of the
        // circle's plane off the circle by a share of the radius (near a thousandth for some).
        const double angle = random.Uniform(0.0, 6.283185307179586);
        const double off = trial % 3 == 1 ? random.Uniform(-2e-3, 2e-3) : random.Uniform(-0.5, 0.5);
        const osg::Vec3d onCircle =
            Wide(c) +
            (inside * std::cos(angle) + (unit ^ inside) * std::sin(angle)) * (r * (1 + off));
        osg::Vec3d along = unit * random.Uniform(0.1, 1.0) + random.PerpendicularTo(unit);
        along.normalize();
        const DrawnLine line{Narrow(onCircle + along * (random.Uniform(-10.0, 10.0) * r)),
                             Narrow(along * random.LogUniform(0.1, 10.0))};
        const double scale = Scale(c, line.point, r);
        const osg::Vec3d normal = Wide(n), p = Wide(line.point), d = Wide(line.direction);
        const osg::Vec3d crossing = p + d * ((normal * (Wide(c) - p)) / (normal * d));
        const double deviation = std::fabs((crossing - Wide(c)).length() - r);
        const bool found =
            IntersectLineAndCircle(c, r, n, line.point, line.direction, x[0], x[1], two);
        ASSERT_EQ(
            IntersectLineAndCircle(c, r, n, line.point, -line.direction, back[0], back[1], backTwo),
            found);
        EXPECT_FALSE(two);
        const double band = 1e-5 * r + 1e-6 * scale;
        if (deviation < 1e-3 * r - band) {
            ++across;
            ASSERT_TRUE(found);
            EXPECT_LT(Distance(x[0], crossing), 1e-6 * scale);
            EXPECT_EQ(x[0], back[0]);
        } else if (deviation > 1e-3 * r + band) {
            EXPECT_FALSE(found);
        }
    }
    EXPECT_GT(inPlane, 300);
    EXPECT_GT(across, 100);
    EXPECT_GT(missing, 200);
}

TEST(GeometryReference, CirclesInTwoPlanesMeetInTheirCommonPoint) {
    RandomGeometry random(1805);
    int shared = 0, apart = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        const osg::Vec3d c1 = random.Place(1e3);
        const double r1 = random.LogUniform(1e-2, 1e2), r2 = random.LogUniform(1e-2, 1e2);
        const osg::Vec3d n1 = random.UnitVector(),
                         n2 = Turned(random, n1, random.Uniform(0.05, 3.1));
        // The second circle passes through a point of the first, or is lifted off the first's
        // plane by a share of its radius.
        const osg::Vec3d common = c1 + random.PerpendicularTo(n1) * r1;
        const double lift = trial % 2 == 0 ? 0.0 : random.LogUniform(1e-3, 1.0) * r2;
        const osg::Vec3d c2 = common + random.PerpendicularTo(n2) * r2 + n1 * lift;
        const osg::Vec3f fc1 = Narrow(c1), fc2 = Narrow(c2),
                         fn1 = Narrow(n1 * random.LogUniform(1e-2, 1e2)),
                         fn2 = Narrow(n2 * random.LogUniform(1e-2, 1e2));

        // The reference: the points of the first circle on the second's plane, and whether one
        // may lie on the second circle, within a twentieth of its radius and a little more.
        const osg::Vec3d linePoint = TwoPlanesReference(Wide(fc1), Wide(fn1), Wide(fc2), Wide(fn2));
        const osg::Vec3f onLine = Narrow(linePoint), along = Narrow(Wide(fn1) ^ Wide(fn2));
        const ReferenceLineSphere onFirst = LineSphereReference(onLine, along, fc1, r1);
        const double rounding = 1e-6 * std::max(Scale(fc1, fc2, r1), r2);
        bool maybeOnBoth = false;
        for (const osg::Vec3d& x : onFirst.points)
            maybeOnBoth = maybeOnBoth ||
                          std::fabs((x - Wide(fc2)).length() - r2) < 0.06 * r2 + 2.0 * rounding;

        bool found = false, swappedFound = false;
        for (int which = 0; which < 2; ++which) {
            osg::Vec3f x;
            if (MeetOnCommonLine(fc1, r1, fn1, fc2, r2, fn2, which, x)) {
                found = true;
                EXPECT_NEAR(Distance(x, Wide(fc1)), r1, 0.05 * r1 + rounding);
                EXPECT_NEAR(Distance(x, Wide(fc2)), r2, 0.05 * r2 + rounding);
            }
            // Swapped, the roots are taken on the second circle; a common point is still found.
            swappedFound = MeetOnCommonLine(fc2, r2, fn2, fc1, r1, fn1, which, x) || swappedFound;
        }
        // Near the tangent position the rounding of the circles moves the roots along the line
        // far more than it moves the circles; the common point is certain where the line
        // crosses the circle whose roots are taken.
        if (lift == 0.0) {
            ++shared;
            if (onFirst.passing < 0.9 * r1)
                EXPECT_TRUE(found);
            if (LineSphereReference(onLine, along, fc2, r2).passing < 0.9 * r2)
                EXPECT_TRUE(swappedFound);
        } else if (!maybeOnBoth) {
            ++apart;
            EXPECT_FALSE(found);
        }
    }
    EXPECT_GT(shared, 900);
    EXPECT_GT(apart, 400);
}
