// Intersections in space of two triangles and of a plane with a triangle. The triangle pair is
// tested against both planes and then reduced to the plane of one of them, where the planar
// queries solve it.
#include "geometry/TriangleIntersection.h"

#include "geometry/TriangleIntersection2d.h"

#include <Eigen/Geometry>
#include <cmath>
#include <limits>

namespace {

// Rounding to single precision moves a coordinate by at most this share of its size.
constexpr double kFloatRounding = std::numeric_limits<float>::epsilon() / 2.0;

int SideOf(double value, double tolerance) {
    return value > tolerance ? 1 : (value < -tolerance ? -1 : 0);
}

// The signed values of a triangle's corners against a plane (a linear function over space), and
// on which side of it each corner lies; side 0 is within the corner's tolerance of the plane.
struct Levels {
    double Value[3];
    int Side[3];

    bool AllInPlane() const { return Side[0] == 0 && Side[1] == 0 && Side[2] == 0; }
    bool AllOnOneSide() const { return Side[0] != 0 && Side[0] == Side[1] && Side[1] == Side[2]; }
};

template <class Height, class Tolerance>
Levels LevelsBy(const Height& height, const Triangle3d& triangle, const Tolerance& toleranceAt) {
    Levels levels;
    for (int i = 0; i < 3; ++i) {
        levels.Value[i] = height(triangle.V[i]);
        levels.Side[i] = SideOf(levels.Value[i], toleranceAt(triangle.V[i]));
    }
    return levels;
}

// The part of a triangle where its levels vanish: its corners on that level and the crossings
// of edges whose ends lie on opposite sides, in order around the triangle.
std::vector<Eigen::Vector3d> LevelPart(const Triangle3d& triangle, const Levels& levels) {
    std::vector<Eigen::Vector3d> points;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double* value = levels.Value;
        if (levels.Side[i] == 0)
            points.push_back(triangle.V[i]);
        if (levels.Side[i] * levels.Side[j] < 0)
            points.push_back(triangle.V[i] +
                             (triangle.V[j] - triangle.V[i]) * (value[i] / (value[i] - value[j])));
    }
    return points;
}

std::vector<Eigen::Vector3d> Corners(const Triangle3d& triangle) {
    return {triangle.V[0], triangle.V[1], triangle.V[2]};
}

Eigen::Vector3d AreaNormal(const Triangle3d& triangle) {
    return (triangle.V[1] - triangle.V[0]).cross(triangle.V[2] - triangle.V[0]);
}

double LongestEdge(const Triangle3d& triangle) {
    double longest = 0.0;
    for (int i = 0; i < 3; ++i)
        longest = std::max(longest, (triangle.V[(i + 1) % 3] - triangle.V[i]).norm());
    return longest;
}

bool HasArea(const Triangle3d& triangle, double tolerance) {
    return IsWiderThanTolerance(AreaNormal(triangle).norm(), LongestEdge(triangle), tolerance);
}

// Whether the first triangle's plane is the one to work in: the triangle that is higher over its
// longest edge has the better determined plane. Equally high ones are told apart by their
// corners, so that the choice never depends on the order in which the two are given.
bool IsBetterFrame(const Triangle3d& first, const Triangle3d& second) {
    const double firstHeight = AreaNormal(first).norm() / LongestEdge(first);
    const double secondHeight = AreaNormal(second).norm() / LongestEdge(second);
    if (firstHeight != secondHeight)
        return firstHeight > secondHeight;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            if (first.V[i][k] != second.V[i][k])
                return first.V[i][k] < second.V[i][k];
    return true;
}

// Orthonormal coordinates in the plane of a triangle with area, with its first corner as origin.
struct PlaneFrame {
    Triangle3d Corners;
    Eigen::Vector3d Area, Origin, U, V, Normal;

    explicit PlaneFrame(const Triangle3d& triangle)
        : Corners(triangle), Area(AreaNormal(triangle)), Origin(triangle.V[0]),
          U((triangle.V[1] - triangle.V[0]).normalized()), Normal(Area.normalized()) {
        V = Normal.cross(U);
    }
    // How far p may stand off this plane only because p and the three corners were rounded to
    // single precision: each moved by up to kFloatRounding of its length, and the corners carry
    // their moves to p weighted by its barycentric coordinates, which grow without bound beyond
    // the triangle. A thin triangle's plane is that uncertain far from it.
    double RoundingAt(const Eigen::Vector3d& p) const {
        double reach = p.norm();
        for (int i = 0; i < 3; ++i) {
            const Eigen::Vector3d& a = Corners.V[(i + 1) % 3];
            const Eigen::Vector3d& b = Corners.V[(i + 2) % 3];
            const double weight = (b - a).cross(p - a).dot(Area) / Area.squaredNorm();
            reach += std::abs(weight) * Corners.V[i].norm();
        }
        return kFloatRounding * reach;
    }
    // The other triangle's corners against this plane: their distances from it, and on it where
    // they are within the tolerance or within the rounding of the corners.
    Levels LevelsOf(const Triangle3d& other, double tolerance) const {
        return LevelsBy([this](const Eigen::Vector3d& p) { return Normal.dot(p - Origin); }, other,
                        [this, tolerance](const Eigen::Vector3d& p) {
                            return std::max(tolerance, RoundingAt(p));
                        });
    }
    Eigen::Vector2d Project(const Eigen::Vector3d& p) const {
        return Eigen::Vector2d((p - Origin).dot(U), (p - Origin).dot(V));
    }
    Triangle2d Project(const Triangle3d& triangle) const {
        return {{Project(triangle.V[0]), Project(triangle.V[1]), Project(triangle.V[2])}};
    }
    Eigen::Vector3d Lift(const Eigen::Vector2d& p) const { return Origin + p.x() * U + p.y() * V; }
};

// Two triangles in one plane touch only where their corners, rounded to single precision, could
// have met: within two roundings of the largest coordinate. The wider tolerance of the other
// steps would join triangles a visible gap apart, or make a line of a sliver they share.
double InPlaneTolerance(const Triangle3d& first, const Triangle3d& second) {
    std::vector<Eigen::Vector3d> all = Corners(first);
    all.insert(all.end(), second.V, second.V + 3);
    return 2.0 * kFloatRounding * IntersectionScale(all);
}

// The common part of the triangle `flat` (which has area) and `other`, whose corners have the
// given levels against flat's plane, worked out in that plane: both clipped there when other lies
// in it, otherwise the part of other in the plane (a segment or point) clipped by flat.
Intersection3d IntersectInPlaneOf(const Triangle3d& flat, const Triangle3d& other,
                                  const PlaneFrame& frame, const Levels& levels, double tolerance) {
    Intersection2d planar;
    if (levels.AllInPlane()) {
        planar = IntersectTriangles2d(frame.Project(flat), frame.Project(other),
                                      InPlaneTolerance(flat, other));
    } else {
        const std::vector<Eigen::Vector3d> part = LevelPart(other, levels);
        if (part.empty())
            return {};
        const Eigen::Vector2d start = frame.Project(part.front());
        const Linear2d segment{start, frame.Project(part.back()) - start, LinearKind::Segment};
        planar = IntersectLinearAndTriangle(segment, frame.Project(flat), tolerance);
    }
    Intersection3d result;
    result.Kind = planar.Kind;
    for (const Eigen::Vector2d& p : planar.Points)
        result.Points.push_back(frame.Lift(p));
    return result;
}

} // namespace

Intersection3d IntersectPlaneAndTriangle(const Plane3d& plane, const Triangle3d& triangle,
                                         double tolerance) {
    const Levels levels = LevelsBy(
        [&plane](const Eigen::Vector3d& p) { return plane.Normal.dot(p) - plane.Constant; },
        triangle, [tolerance](const Eigen::Vector3d&) { return tolerance; });
    return ClassifyConvexPoints(LevelPart(triangle, levels),
                                IntersectionTolerance(Corners(triangle)));
}

// Each triangle is tested against the other's plane, so the answer does not depend on the order
// of the two: a triangle wholly on one side of the other's plane meets nothing, and a triangle
// within the tolerance, or the rounding of the corners, of the other's plane lies in it. The rest
// is worked out in one plane, chosen by the triangles themselves.
Intersection3d IntersectTriangles(const Triangle3d& first, const Triangle3d& second) {
    std::vector<Eigen::Vector3d> all = Corners(first);
    all.insert(all.end(), second.V, second.V + 3);
    const double tolerance = IntersectionTolerance(all);

    const bool firstHasArea = HasArea(first, tolerance);
    const bool secondHasArea = HasArea(second, tolerance);
    if (!firstHasArea && !secondHasArea)
        return {};
    // A triangle without area has no plane of its own; the other's plane cuts it.
    if (!firstHasArea || !secondHasArea) {
        const Triangle3d& flat = firstHasArea ? first : second;
        const Triangle3d& cut = firstHasArea ? second : first;
        const PlaneFrame frame(flat);
        return IntersectInPlaneOf(flat, cut, frame, frame.LevelsOf(cut, tolerance), tolerance);
    }

    const PlaneFrame firstFrame(first), secondFrame(second);
    const Levels secondLevels = firstFrame.LevelsOf(second, tolerance);
    const Levels firstLevels = secondFrame.LevelsOf(first, tolerance);
    // A plane that holds the other triangle decides that the two lie in one plane, even where the
    // other's own plane, less well determined, tilts away from the first's far corners.
    bool inFirstPlane;
    if (secondLevels.AllInPlane() != firstLevels.AllInPlane()) {
        inFirstPlane = secondLevels.AllInPlane();
    } else {
        if (secondLevels.AllOnOneSide() || firstLevels.AllOnOneSide())
            return {};
        inFirstPlane = IsBetterFrame(first, second);
    }
    return inFirstPlane ? IntersectInPlaneOf(first, second, firstFrame, secondLevels, tolerance)
                        : IntersectInPlaneOf(second, first, secondFrame, firstLevels, tolerance);
}
