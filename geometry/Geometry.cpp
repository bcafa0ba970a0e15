// Shared geometric constructions: perpendicular pairs, plane, line, circle and sphere
// intersections, the Gauss solver and column padding of texts.
#include "geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <osg/Vec3d>
#include <utility>

namespace {

// Below this magnitude a pivot counts as zero.
constexpr double kPivotLimit = 1e-5;

// Two planes whose normals make a smaller sine are parallel.
constexpr double kParallelPlanes = 0.0001;

// A few float steps: how far single-precision rounding may move a computed place, per unit of
// the coordinates' size.
constexpr double kRoundingShare = 4.0 * std::numeric_limits<float>::epsilon();

// A discriminant B² − 4AK of −0.0001 with A = 1 is a centre this share of a unit radius outside
// the line: √(1 + 0.0001 / 4) − 1.
const double kTouchingShare = std::sqrt(1.0 + 0.0001 / 4.0) - 1.0;

// A line crossing a circle's plane meets the circle where the crossing point lies on it within
// this share of the radius.
constexpr double kOnCircleShare = 0.001;

// A point found for two circles in different planes lies on both within this share of the
// radius: its squared distance is off by a tenth of the squared radius.
constexpr double kOnBothCirclesShare = 0.05;

} // namespace

osg::Plane PlaneThroughPoint(const osg::Vec3f& point, const osg::Vec3f& normal) {
    return osg::Plane(osg::Vec3d(normal), osg::Vec3d(normal) * osg::Vec3d(point));
}

osg::Vec3f UnitVector(osg::Vec3f v) {
    v.normalize();
    return v;
}

double RoundingAllowance(double scale) { return kRoundingShare * scale; }

double CoordinateScale(std::initializer_list<osg::Vec3f> points, double size) {
    double scale = std::fabs(size);
    for (const osg::Vec3f& p : points)
        for (int i = 0; i < 3; ++i)
            scale = std::max(scale, double(std::fabs(p[i])));
    return scale;
}

bool IsNegligible(double deviation, double share, double size, double scale) {
    return std::fabs(deviation) <= share * std::fabs(size) + RoundingAllowance(scale);
}

bool AreParallel(const osg::Vec3f& a, const osg::Vec3f& b, double sineLimit) {
    const osg::Vec3d wideA(a), wideB(b);
    return (wideA ^ wideB).length() <= sineLimit * wideA.length() * wideB.length();
}

bool ArePerpendicular(const osg::Vec3f& a, const osg::Vec3f& b, double cosineLimit) {
    const osg::Vec3d wideA(a), wideB(b);
    return std::fabs(wideA * wideB) <= cosineLimit * wideA.length() * wideB.length();
}

double TouchingDistance(double radius, double scale) {
    return radius * (1.0 + kTouchingShare) + RoundingAllowance(scale);
}

bool IntersectLineAndSphere(const osg::Vec3f& point, const osg::Vec3f& d, const osg::Vec3f& c,
                            double r, double roots[2]) {
    const osg::Vec3d direction(d);
    const osg::Vec3d offset = osg::Vec3d(point) - osg::Vec3d(c);
    const double a = direction.length2();
    if (a == 0.0)
        return false;
    // The squared distance of the centre from the line, from the cross product: the textbook
    // B² − 4AK subtracts two large squares where the line passes far from the origin.
    const double passing = (direction ^ offset).length2() / a;
    const double touching = TouchingDistance(std::fabs(r), CoordinateScale({point, c}, r));
    if (passing > touching * touching)
        return false;
    const double foot = -(offset * direction) / a;
    const double half = std::sqrt(std::max(r * r - passing, 0.0) / a);
    roots[0] = foot + half;
    roots[1] = foot - half;
    return true;
}

osg::Vec3f PointAlongLine(const osg::Vec3f& point, const osg::Vec3f& d, double t) {
    return osg::Vec3f(osg::Vec3d(point) + osg::Vec3d(d) * t);
}

void MakePerpendicularPair(const osg::Vec3f& d, osg::Vec3f& u, osg::Vec3f& v) {
    u = d ^ osg::Vec3f(1.0f, 0.0f, 0.0f);
    // Along the x axis the first choice vanishes; any axis off x will do.
    if (u.length2() < 1e-7f)
        u = d ^ osg::Vec3f(1.0f, 0.1f, 0.1f);
    v = d ^ u;
    u.normalize();
    v.normalize();
}

osg::Vec3f IntersectPlaneAndLine(const osg::Plane& plane, const osg::Vec3f& start,
                                 const osg::Vec3f& end) {
    const osg::Vec3f direction = end - start;
    // The rest in double precision: far from the origin n·start and the coefficient are large and
    // nearly equal. Parallel is judged as the single-precision normal sees it too, so that this
    // agrees with IsLineNotParallelToPlane.
    const osg::Vec3d normal = plane.getNormal();
    const osg::Vec3d wideStart(start), wideDirection(direction);
    const double denominator = normal * wideDirection;
    if (osg::Vec3f(normal) * direction == 0.0f || denominator == 0.0)
        return NoIntersectionPoint();
    const double t = (plane[3] - normal * wideStart) / denominator;
    return osg::Vec3f(wideStart + wideDirection * t);
}

osg::Vec3f IntersectPlaneAndLine(const osg::Plane& plane, const osg::LineSegment& segment) {
    return IntersectPlaneAndLine(plane, osg::Vec3f(segment.start()), osg::Vec3f(segment.end()));
}

bool IsLineNotParallelToPlane(const osg::Plane& plane, const osg::LineSegment& segment) {
    const osg::Vec3f direction = osg::Vec3f(segment.end()) - osg::Vec3f(segment.start());
    return osg::Vec3f(plane.getNormal()) * direction != 0.0f;
}

bool SolveGauss(double rows[][4], int n, double solution[]) {
    if (n < 1 || n > 3)
        return false;
    for (int k = 0; k + 1 < n; ++k) {
        int pivot = k;
        for (int p = k + 1; p < n; ++p)
            if (std::fabs(rows[p][k]) > std::fabs(rows[pivot][k]))
                pivot = p;
        if (std::fabs(rows[pivot][k]) < kPivotLimit)
            return false;
        for (int j = k; j <= n; ++j)
            std::swap(rows[k][j], rows[pivot][j]);
        for (int i = k + 1; i < n; ++i) {
            const double factor = rows[i][k] / rows[k][k];
            rows[i][k] = 0.0;
            for (int j = k + 1; j <= n; ++j)
                rows[i][j] -= factor * rows[k][j];
        }
    }
    if (std::fabs(rows[n - 1][n - 1]) < kPivotLimit)
        return false;
    for (int i = n - 1; i >= 0; --i) {
        double sum = rows[i][n];
        for (int j = i + 1; j < n; ++j)
            sum -= rows[i][j] * solution[j];
        solution[i] = sum / rows[i][i];
    }
    return true;
}

bool IntersectTwoPlanes(const osg::Vec3f& point1, const osg::Vec3f& normal1,
                        const osg::Vec3f& point2, const osg::Vec3f& normal2, osg::Vec3f& point,
                        osg::Vec3f& direction) {
    // Normals that differ only by rounding would give a far-away line through noise.
    if (AreParallel(normal1, normal2, kParallelPlanes))
        return false;
    const osg::Vec3d n1 = osg::Vec3d(normal1) / osg::Vec3d(normal1).length();
    const osg::Vec3d n2 = osg::Vec3d(normal2) / osg::Vec3d(normal2).length();
    osg::Vec3d along = n1 ^ n2;
    along.normalize();
    direction = osg::Vec3f(along);
    // Unit rows, so the solver's pivot limit judges the angle rather than the normals' lengths.
    // The third row picks, of all points on the line, the one in the plane through point1
    // perpendicular to it.
    const osg::Vec3d p1(point1), p2(point2);
    double rows[3][4] = {{n1.x(), n1.y(), n1.z(), n1 * p1},
                         {n2.x(), n2.y(), n2.z(), n2 * p2},
                         {along.x(), along.y(), along.z(), along * p1}};
    double solution[3] = {0.0, 0.0, 0.0};
    if (!SolveGauss(rows, 3, solution))
        return false;
    point = ToVec3f(solution[0], solution[1], solution[2]);
    return true;
}

bool CirclesCrossInTwoPoints(double radius1, double radius2, double dist) {
    const double larger = std::max(radius1, radius2);
    const double smaller = std::min(radius1, radius2);
    if (dist > larger)
        return radius1 + radius2 > dist;
    return dist + smaller > larger;
}

bool IntersectCoplanarCircles(const osg::Vec3f& centre1, double radius1, const osg::Vec3f& centre2,
                              double radius2, const osg::Vec3f& normal, osg::Vec3f& x1,
                              osg::Vec3f& x2) {
    const osg::Vec3f between = centre2 - centre1;
    const float dist = between.length();
    if (!CirclesCrossInTwoPoints(radius1, radius2, dist))
        return false;
    // a: distance from centre1 to the chord along the centre line; h: half the chord.
    const double a = (radius1 * radius1 - radius2 * radius2 + double(dist) * dist) / (2.0 * dist);
    // Circles that only just cross may round r1² − a² below zero.
    const float h = static_cast<float>(std::sqrt(std::max(radius1 * radius1 - a * a, 0.0)));
    const osg::Vec3f chordCentre = centre1 + (between / dist) * static_cast<float>(a);
    osg::Vec3f side = between ^ normal;
    side.normalize();
    x1 = chordCentre + side * h;
    x2 = chordCentre - side * h;
    return true;
}

bool CutSphereByCirclePlane(const osg::Vec3f& point, const osg::Vec3f& normal,
                            const osg::Vec3f& sphereCentre, double sphereRadius,
                            osg::Vec3f& circleNormal, osg::Vec3f& circleCentre,
                            double& circleRadius) {
    circleNormal = normal;
    circleRadius = 0.0;
    // Without a normal there is no plane; the foot would be the not-found marker, which a large
    // sphere could still contain.
    const double normalLength = osg::Vec3d(normal).length();
    if (normalLength == 0.0) {
        circleCentre = NoIntersectionPoint();
        return false;
    }
    // The foot of the centre on the plane along the unit normal, in double precision: a short
    // normal added to a far centre as a segment would lose its digits.
    const osg::Vec3d unit = osg::Vec3d(normal) / normalLength;
    const double height = unit * (osg::Vec3d(sphereCentre) - osg::Vec3d(point));
    circleCentre = osg::Vec3f(osg::Vec3d(sphereCentre) - unit * height);
    const double dist = std::fabs(height);
    if (dist > TouchingDistance(sphereRadius, CoordinateScale({point, sphereCentre}, sphereRadius)))
        return false;
    circleRadius = std::sqrt(std::max(sphereRadius * sphereRadius - dist * dist, 0.0));
    return true;
}

bool IntersectCircleAndSphere(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                              const osg::Vec3f& sphereCentre, double sphereRadius, osg::Vec3f& x1,
                              osg::Vec3f& x2) {
    osg::Vec3f cutNormal, cutCentre;
    double cutRadius = 0.0;
    return CutSphereByCirclePlane(centre, normal, sphereCentre, sphereRadius, cutNormal, cutCentre,
                                  cutRadius) &&
           IntersectCoplanarCircles(centre, radius, cutCentre, cutRadius, normal, x1, x2);
}

bool IntersectCirclesAlongLine(const osg::Vec3f& linePoint, const osg::Vec3f& direction,
                               const osg::Vec3f& centre1, double radius1, const osg::Vec3f& centre2,
                               double radius2, int which, osg::Vec3f& x) {
    double roots[2];
    if (!IntersectLineAndSphere(linePoint, direction, centre1, radius1, roots))
        return false;
    x = PointAlongLine(linePoint, direction, roots[which]);
    const double scale =
        CoordinateScale({centre1, centre2}, std::max(std::fabs(radius1), std::fabs(radius2)));
    return IsNegligible((x - centre1).length() - std::fabs(radius1), kOnBothCirclesShare, radius1,
                        scale) &&
           IsNegligible((x - centre2).length() - std::fabs(radius2), kOnBothCirclesShare, radius2,
                        scale);
}

bool LiesInCirclePlane(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                       const osg::Vec3f& x, double share) {
    const osg::Vec3d offset = osg::Vec3d(x) - osg::Vec3d(centre);
    return IsNegligible(UnitVector(normal) * osg::Vec3f(offset), share, radius,
                        CoordinateScale({centre, x}, radius));
}

bool CrossPlaneOnCircle(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                        const osg::Vec3f& linePoint, const osg::Vec3f& d, osg::Vec3f& x) {
    // In double precision from the inputs as they are: nothing rounded on the way tilts the plane
    // or the line, and the reversed line finds the same point.
    const osg::Vec3d n(normal), along(d), start(linePoint);
    const double denominator = n * along;
    if (denominator == 0.0)
        return false;
    const osg::Vec3d crossing = start + along * ((n * (osg::Vec3d(centre) - start)) / denominator);
    if (!IsNegligible((crossing - osg::Vec3d(centre)).length() - std::fabs(radius), kOnCircleShare,
                      radius, CoordinateScale({centre, linePoint}, radius)))
        return false;
    x = osg::Vec3f(crossing);
    return true;
}

bool IntersectLineAndCircle(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                            const osg::Vec3f& linePoint, const osg::Vec3f& d, osg::Vec3f& x1,
                            osg::Vec3f& x2, bool& twoSolutions) {
    twoSolutions = false;
    // The line crosses the circle's plane once; that point has to lie on the circle.
    if (!ArePerpendicular(normal, d, 0.0001))
        return CrossPlaneOnCircle(centre, radius, normal, linePoint, d, x1);
    // The line runs in (or parallel to) the circle's plane: it meets the circle where it meets
    // the sphere around it.
    double roots[2];
    if (!IntersectLineAndSphere(linePoint, d, centre, radius, roots))
        return false;
    x1 = PointAlongLine(linePoint, d, roots[0]);
    x2 = PointAlongLine(linePoint, d, roots[1]);
    // A line parallel to the plane but off it meets the circle's cylinder, not the circle.
    if (!LiesInCirclePlane(centre, radius, normal, x1, 0.001) ||
        !LiesInCirclePlane(centre, radius, normal, x2, 0.001))
        return false;
    twoSolutions = true;
    return true;
}

osg::Vec3f ToVec3f(double a, double b, double c) {
    return osg::Vec3f(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c));
}

osg::Vec3f ToVec3f(const Eigen::Vector3d& v) { return ToVec3f(v.x(), v.y(), v.z()); }

Eigen::Vector3d ToWmVector3d(float x, float y, float z) { return Eigen::Vector3d(x, y, z); }

Eigen::Vector3d ToWmVector3d(const osg::Vec3f& v) { return ToWmVector3d(v.x(), v.y(), v.z()); }
