// Intersections in the plane: a triangle with a line, ray or segment, and two triangles, by
// clipping against the triangle's edges.
//
// Two widths are at work. The tolerance (about the precision of the single-precision inputs)
// decides what lies on an edge: a linear component along an edge ignores that edge, and a
// clipped corner that close to an edge's line is moved onto it. The clipping itself only allows
// for double rounding (a thousandth of the tolerance), so a figure that touches the triangle at
// an angle is not lengthened by the tolerance over the angle's sine.
#include "geometry/TriangleIntersection2d.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kClipShare = 1e-3;

// An edge of a triangle as the boundary of the half-plane that holds the triangle.
struct Edge {
    Eigen::Vector2d From, To;
    Eigen::Vector2d InwardNormal; // unit length
    // Signed distance of p from the edge's line, positive on the triangle's side.
    double Inside(const Eigen::Vector2d& p) const { return InwardNormal.dot(p - From); }
};

double Cross(const Eigen::Vector2d& a, const Eigen::Vector2d& b) {
    return a.x() * b.y() - a.y() * b.x();
}

// False for a triangle too thin to have a side: no higher than twice the tolerance.
bool MakeEdges(const Triangle2d& triangle, double tolerance, Edge edges[3]) {
    const double twiceArea = Cross(triangle.V[1] - triangle.V[0], triangle.V[2] - triangle.V[0]);
    double longest = 0.0;
    for (int i = 0; i < 3; ++i)
        longest = std::max(longest, (triangle.V[(i + 1) % 3] - triangle.V[i]).norm());
    if (!IsWiderThanTolerance(std::abs(twiceArea), longest, tolerance))
        return false;
    // The left side of each edge is inside for counter-clockwise corners, the right otherwise.
    const double orientation = twiceArea > 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < 3; ++i) {
        edges[i].From = triangle.V[i];
        edges[i].To = triangle.V[(i + 1) % 3];
        const Eigen::Vector2d along = edges[i].To - edges[i].From;
        edges[i].InwardNormal = orientation * Eigen::Vector2d(-along.y(), along.x()) / along.norm();
    }
    return true;
}

// Keeps the part of a convex polygon (possibly a segment or a point) inside the edge's
// half-plane, after moving the corners within the tolerance of its line onto it.
std::vector<Eigen::Vector2d> ClipByEdge(std::vector<Eigen::Vector2d> polygon, const Edge& edge,
                                        double tolerance) {
    for (Eigen::Vector2d& corner : polygon) {
        const double inside = edge.Inside(corner);
        if (std::abs(inside) <= tolerance)
            corner -= inside * edge.InwardNormal;
    }
    const double band = kClipShare * tolerance;
    std::vector<Eigen::Vector2d> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Eigen::Vector2d& from = polygon[i];
        const Eigen::Vector2d& to = polygon[(i + 1) % polygon.size()];
        const double fromInside = edge.Inside(from) + band;
        const double toInside = edge.Inside(to) + band;
        if ((fromInside >= 0.0) != (toInside >= 0.0))
            kept.push_back(from + (to - from) * (fromInside / (fromInside - toInside)));
        if (toInside >= 0.0)
            kept.push_back(to);
    }
    return kept;
}

} // namespace

Intersection2d IntersectLinearAndTriangle(const Linear2d& linear, const Triangle2d& triangle,
                                          double tolerance) {
    Edge edges[3];
    if (!MakeEdges(triangle, tolerance, edges))
        return {};
    const Eigen::Vector2d& origin = linear.Origin;
    const Eigen::Vector2d& direction = linear.Direction;
    if (direction.isZero(0.0)) {
        for (const Edge& edge : edges)
            if (edge.Inside(origin) < -tolerance)
                return {};
        return ClassifyConvexPoints(std::vector<Eigen::Vector2d>{origin}, tolerance);
    }

    const double infinity = std::numeric_limits<double>::infinity();
    double low = linear.Kind == LinearKind::Line ? -infinity : 0.0;
    double high = linear.Kind == LinearKind::Segment ? 1.0 : infinity;
    const Eigen::Vector2d unit = direction.normalized();
    const double band = kClipShare * tolerance;
    // Narrow the parameter range edge by edge: inside + t·slope must not fall below -band.
    for (const Edge& edge : edges) {
        // Along an edge the crossing with its line is ill-conditioned; the other two edges,
        // which meet it at its corners, bound the component there.
        if (std::abs(Cross(unit, edge.From - origin)) <= tolerance &&
            std::abs(Cross(unit, edge.To - origin)) <= tolerance)
            continue;
        const double inside = edge.Inside(origin) + band;
        const double slope = edge.InwardNormal.dot(direction);
        if (slope == 0.0) {
            if (inside < 0.0)
                return {};
        } else if (slope > 0.0) {
            low = std::max(low, -inside / slope);
        } else {
            high = std::min(high, -inside / slope);
        }
    }
    if (low > high)
        return {};
    const std::vector<Eigen::Vector2d> ends{origin + low * direction, origin + high * direction};
    return ClassifyConvexPoints(ends, tolerance);
}

Intersection2d IntersectTriangles2d(const Triangle2d& first, const Triangle2d& second,
                                    double tolerance) {
    Edge edges[3];
    const Triangle2d* clipped = &second;
    if (!MakeEdges(first, tolerance, edges)) {
        if (!MakeEdges(second, tolerance, edges))
            return {};
        clipped = &first;
    }
    std::vector<Eigen::Vector2d> polygon(clipped->V, clipped->V + 3);
    for (const Edge& edge : edges) {
        polygon = ClipByEdge(polygon, edge, tolerance);
        if (polygon.empty())
            return {};
    }
    return ClassifyConvexPoints(polygon, tolerance);
}

Intersection2d IntersectLinearAndTriangle(const Linear2d& linear, const Triangle2d& triangle) {
    return IntersectLinearAndTriangle(
        linear, triangle,
        IntersectionTolerance<Eigen::Vector2d>({triangle.V[0], triangle.V[1], triangle.V[2],
                                                linear.Origin, linear.Origin + linear.Direction}));
}

Intersection2d IntersectTriangles2d(const Triangle2d& first, const Triangle2d& second) {
    return IntersectTriangles2d(
        first, second,
        IntersectionTolerance<Eigen::Vector2d>(
            {first.V[0], first.V[1], first.V[2], second.V[0], second.V[1], second.V[2]}));
}
