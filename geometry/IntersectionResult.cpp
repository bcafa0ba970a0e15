// Classification of convex point sets into the kinds of the intersection queries.
#include "geometry/IntersectionResult.h"

#include <Eigen/Geometry>

namespace {

// Distance of p from the line through a and b (a ≠ b).
double DistanceFromLine(const Eigen::Vector2d& p, const Eigen::Vector2d& a,
                        const Eigen::Vector2d& b) {
    const Eigen::Vector2d ab = b - a, ap = p - a;
    // The cross product is twice the area of the triangle a, b, p, so dividing by the base leaves
    // its height: a = (0,0), b = (4,0), p = (1,3) gives 12 / 4 = 3.
    return std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / ab.norm();
}

double DistanceFromLine(const Eigen::Vector3d& p, const Eigen::Vector3d& a,
                        const Eigen::Vector3d& b) {
    return (b - a).cross(p - a).norm() / (b - a).norm();
}

template <class Vector>
IntersectionResult<Vector> Classify(const std::vector<Vector>& corners, double tolerance) {
    IntersectionResult<Vector> result;
    std::vector<Vector> distinct;
    // Each corner is compared only with the last one kept, so near-duplicates merge only when they
    // are neighbours in the input order.
    for (const Vector& corner : corners)
        if (distinct.empty() || (corner - distinct.back()).norm() > tolerance)
            distinct.push_back(corner);
    // The outline closes on itself, so trailing corners that repeat the first go too; one corner
    // is left at least.
    while (distinct.size() > 1 && (distinct.back() - distinct.front()).norm() <= tolerance)
        distinct.pop_back();
    if (distinct.empty())
        return result;

    size_t first = 0, second = 0;
    double widest = 0.0;
    for (size_t i = 0; i < distinct.size(); ++i)
        for (size_t j = i + 1; j < distinct.size(); ++j)
            if ((distinct[j] - distinct[i]).norm() > widest) {
                widest = (distinct[j] - distinct[i]).norm();
                first = i;
                second = j;
            }
    // Past this return, first and second differ, which the division in DistanceFromLine needs.
    if (widest <= tolerance) {
        result.Kind = IntersectionKind::Point;
        result.Points = {distinct.front()};
        return result;
    }
    // Flatness is measured from the line through the farthest pair: with tolerance 0.1, (0,0),
    // (5,0.01), (10,0) becomes the segment from (0,0) to (10,0).
    bool flat = true;
    for (const Vector& corner : distinct)
        flat = flat && DistanceFromLine(corner, distinct[first], distinct[second]) <= tolerance;
    if (flat) {
        result.Kind = IntersectionKind::Segment;
        result.Points = {distinct[first], distinct[second]};
    } else {
        result.Kind = IntersectionKind::Polygon;
        // The remaining corners keep their input order.
        result.Points = distinct;
    }
    return result;
}

} // namespace

Intersection2d ClassifyConvexPoints(const std::vector<Eigen::Vector2d>& corners, double tolerance) {
    return Classify(corners, tolerance);
}

Intersection3d ClassifyConvexPoints(const std::vector<Eigen::Vector3d>& corners, double tolerance) {
    return Classify(corners, tolerance);
}
