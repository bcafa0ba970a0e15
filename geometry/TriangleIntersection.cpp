// Intersections in space of two triangles and of a plane with a triangle. The triangle pair is
// reduced to the plane of one of them and solved there with the planar queries.
#include "geometry/TriangleIntersection.h"

#include "geometry/TriangleIntersection2d.h"

#include <Eigen/Geometry>

namespace {

int SideOf(double value, double tolerance) {
    return value > tolerance ? 1 : (value < -tolerance ? -1 : 0);
}

// The part of a triangle where a signed value that is linear over it vanishes (side 0 within
// the tolerance): its corners on that level and the crossings of edges whose ends lie on
// opposite sides, in order around the triangle.
std::vector<Eigen::Vector3d> LevelPart(const Triangle3d& triangle, const double value[3],
                                       const int side[3]) {
    std::vector<Eigen::Vector3d> points;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (side[i] == 0)
            points.push_back(triangle.V[i]);
        if (side[i] * side[j] < 0)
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

bool HasArea(const Triangle3d& triangle, double tolerance) {
    double longest = 0.0;
    for (int i = 0; i < 3; ++i)
        longest = std::max(longest, (triangle.V[(i + 1) % 3] - triangle.V[i]).norm());
    return IsWiderThanTolerance(AreaNormal(triangle).norm(), longest, tolerance);
}

// Orthonormal coordinates in the plane of a triangle with area, with its first corner as origin.
struct PlaneFrame {
    Eigen::Vector3d Origin, U, V, Normal;

    explicit PlaneFrame(const Triangle3d& triangle)
        : Origin(triangle.V[0]), U((triangle.V[1] - triangle.V[0]).normalized()),
          Normal(AreaNormal(triangle).normalized()) {
        V = Normal.cross(U);
    }
    Eigen::Vector2d Project(const Eigen::Vector3d& p) const {
        return Eigen::Vector2d((p - Origin).dot(U), (p - Origin).dot(V));
    }
    Triangle2d Project(const Triangle3d& triangle) const {
        return {{Project(triangle.V[0]), Project(triangle.V[1]), Project(triangle.V[2])}};
    }
    Eigen::Vector3d Lift(const Eigen::Vector2d& p) const { return Origin + p.x() * U + p.y() * V; }
};

} // namespace

Intersection3d IntersectPlaneAndTriangle(const Plane3d& plane, const Triangle3d& triangle,
                                         double tolerance) {
    double value[3];
    int side[3];
    for (int i = 0; i < 3; ++i) {
        value[i] = plane.Normal.dot(triangle.V[i]) - plane.Constant;
        side[i] = SideOf(value[i], tolerance);
    }
    return ClassifyConvexPoints(LevelPart(triangle, value, side),
                                IntersectionTolerance(Corners(triangle)));
}

Intersection3d IntersectTriangles(const Triangle3d& first, const Triangle3d& second) {
    std::vector<Eigen::Vector3d> all = Corners(first);
    all.insert(all.end(), second.V, second.V + 3);
    const double tolerance = IntersectionTolerance(all);

    // Work in the plane of a triangle with area; the other one is cut by that plane.
    const Triangle3d* flat = &first;
    const Triangle3d* cut = &second;
    if (!HasArea(first, tolerance)) {
        if (!HasArea(second, tolerance))
            return {};
        std::swap(flat, cut);
    }
    const PlaneFrame frame(*flat);
    double value[3];
    int side[3];
    for (int i = 0; i < 3; ++i) {
        value[i] = frame.Normal.dot(cut->V[i] - frame.Origin);
        side[i] = SideOf(value[i], tolerance);
    }

    Intersection2d planar;
    if (side[0] == 0 && side[1] == 0 && side[2] == 0) {
        planar = IntersectTriangles2d(frame.Project(*flat), frame.Project(*cut), tolerance);
    } else {
        // The cut triangle meets the plane in a segment (or a point); what of it lies in the
        // flat triangle is the answer.
        const std::vector<Eigen::Vector3d> part = LevelPart(*cut, value, side);
        if (part.empty())
            return {};
        const Eigen::Vector2d start = frame.Project(part.front());
        const Linear2d segment{start, frame.Project(part.back()) - start, LinearKind::Segment};
        planar = IntersectLinearAndTriangle(segment, frame.Project(*flat), tolerance);
    }

    Intersection3d result;
    result.Kind = planar.Kind;
    for (const Eigen::Vector2d& p : planar.Points)
        result.Points.push_back(frame.Lift(p));
    return result;
}
