// Shared geometric constructions: perpendicular pairs, plane, line, circle and sphere
// intersections, the Gauss solver and column padding of texts.
#include "geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <osg/Vec3d>
#include <utility>

namespace {

// Below this magnitude a pivot counts as zero.
constexpr double kPivotLimit = 1e-5;

// The crossing point of the whole line through start and end with the plane; false when the
// line runs parallel to it.
bool CrossPlane(const osg::Plane& plane, const osg::Vec3f& start, const osg::Vec3f& end,
                osg::Vec3f& point) {
    const osg::Vec3f normal(plane.getNormal());
    const float coefficient = static_cast<float>(plane[3]);
    const osg::Vec3f direction = end - start;
    const float denominator = normal * direction;
    if (denominator == 0.0f)
        return false;
    const float t = (coefficient - normal * start) / denominator;
    point = start + direction * t;
    return true;
}

} // namespace

osg::Plane PlaneThroughPoint(const osg::Vec3f& point, const osg::Vec3f& normal) {
    return osg::Plane(osg::Vec3d(normal), normal * point);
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
    osg::Vec3f point;
    return CrossPlane(plane, start, end, point) ? point : NoIntersectionPoint();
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
    direction = normal1 ^ normal2;
    direction.normalize();
    // The third row picks, of all points on the line, the one in the plane through point1
    // perpendicular to it.
    double rows[3][4] = {{normal1.x(), normal1.y(), normal1.z(), normal1 * point1},
                         {normal2.x(), normal2.y(), normal2.z(), normal2 * point2},
                         {direction.x(), direction.y(), direction.z(), direction * point1}};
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
    if (!CrossPlane(PlaneThroughPoint(point, normal), sphereCentre, sphereCentre + normal,
                    circleCentre)) {
        circleCentre = NoIntersectionPoint();
        return false;
    }
    const double dist = (circleCentre - sphereCentre).length();
    if (dist > sphereRadius)
        return false;
    circleRadius = std::sqrt(sphereRadius * sphereRadius - dist * dist);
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

bool IntersectLineAndCircle(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                            const osg::Vec3f& linePoint, const osg::Vec3f& d, osg::Vec3f& x1,
                            osg::Vec3f& x2, bool& twoSolutions) {
    twoSolutions = false;
    if (std::fabs(normal * d) >= 0.0001f) {
        // The line crosses the circle's plane once; that point has to lie on the circle.
        const osg::Vec3f crossing =
            IntersectPlaneAndLine(PlaneThroughPoint(centre, normal), linePoint, linePoint + d);
        if (std::fabs((crossing - centre).length() - radius) >= 0.001)
            return false;
        x1 = crossing;
        return true;
    }
    // The line runs in (or parallel to) the circle's plane: solve |P + t·d − C|² = r².
    const osg::Vec3d direction(d);
    const osg::Vec3d offset = osg::Vec3d(linePoint) - osg::Vec3d(centre);
    const double a = direction.length2();
    // A line without direction has no points to offer (the quadratic would divide by zero).
    if (a == 0.0)
        return false;
    const double b = 2.0 * (offset * direction);
    const double k = offset.length2() - radius * radius;
    const double discriminant = b * b - 4.0 * a * k;
    // A tangent line may round the discriminant slightly below zero.
    if (discriminant < double(-0.0001f))
        return false;
    const double root = std::sqrt(std::max(discriminant, 0.0));
    x1 = osg::Vec3f(osg::Vec3d(linePoint) + direction * ((root - b) / (2.0 * a)));
    x2 = osg::Vec3f(osg::Vec3d(linePoint) + direction * ((-b - root) / (2.0 * a)));
    // A line parallel to the plane but off it meets the circle's cylinder, not the circle.
    osg::Vec3f unitNormal = normal;
    unitNormal.normalize();
    osg::Vec3f radial = x1 - centre;
    radial.normalize();
    if (std::fabs(unitNormal * radial) >= 0.001f)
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
