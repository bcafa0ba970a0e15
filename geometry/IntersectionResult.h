// What the triangle, plane and linear-component intersection queries answer: the kind of the
// common set and its points, and the shared tolerance and classification of such sets.
#pragma once

#include <Eigen/Core>
#include <algorithm>
#include <vector>

enum class IntersectionKind { Empty, Point, Segment, Polygon };

template <class Vector> struct IntersectionResult {
    IntersectionKind Kind = IntersectionKind::Empty;
    // Point: the point; Segment: its two ends; Polygon: the corners of the (convex) common
    // area in order around it, which only arises for figures in one plane.
    std::vector<Vector> Points;
};

using Intersection2d = IntersectionResult<Eigen::Vector2d>;
using Intersection3d = IntersectionResult<Eigen::Vector3d>;

// Inputs are single-precision positions widened to double, so places closer than a few float
// steps of the figures' size are taken as one.
constexpr double kRelativeIntersectionTolerance = 1e-6;

// The largest coordinate of the points, at least 1.
template <class Vector> double IntersectionScale(const std::vector<Vector>& points) {
    double scale = 1.0;
    for (const Vector& p : points)
        scale = std::max(scale, p.cwiseAbs().maxCoeff());
    return scale;
}

template <class Vector> double IntersectionTolerance(const std::vector<Vector>& points) {
    return kRelativeIntersectionTolerance * IntersectionScale(points);
}

// A triangle with twice the given area and longest edge counts as flat (a segment or a point)
// unless it is more than twice the tolerance high.
inline bool IsWiderThanTolerance(double twiceArea, double longestEdge, double tolerance) {
    return twiceArea > 2.0 * tolerance * longestEdge;
}

// Classifies the corners of a convex set, in order around it: places within the tolerance of
// each other merge; a set no wider than the tolerance across its longest extent is a segment
// between its two farthest corners (or a point), anything wider a polygon.
Intersection2d ClassifyConvexPoints(const std::vector<Eigen::Vector2d>& corners, double tolerance);
Intersection3d ClassifyConvexPoints(const std::vector<Eigen::Vector3d>& corners, double tolerance);
