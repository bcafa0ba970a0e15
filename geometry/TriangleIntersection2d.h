// Intersections in the plane: a triangle with a line, ray or segment, and two triangles.
#pragma once

#include "geometry/IntersectionResult.h"

struct Triangle2d {
    Eigen::Vector2d V[3];
};

enum class LinearKind { Line, Ray, Segment };

// The points Origin + t·Direction for every t (line), t ≥ 0 (ray) or 0 ≤ t ≤ 1 (segment, so
// Direction runs from one end to the other). A zero direction stands for the point Origin.
struct Linear2d {
    Eigen::Vector2d Origin;
    Eigen::Vector2d Direction;
    LinearKind Kind = LinearKind::Segment;
};

// Empty, a point (touching) or a segment. A triangle without area (no higher than twice the
// tolerance) is taken to meet nothing.
Intersection2d IntersectLinearAndTriangle(const Linear2d& linear, const Triangle2d& triangle);

// Empty, a point or segment (touching corners or edges), or the convex polygon of the common
// area. When one triangle has no area it is clipped against the other; two without area meet
// nothing.
Intersection2d IntersectTriangles2d(const Triangle2d& first, const Triangle2d& second);

// The same with the tolerance given by the caller instead of a millionth of the inputs' size:
// places closer than it count as one, and a component or corner closer to an edge's line lies
// on it. The triangle queries in space work through these.
Intersection2d IntersectLinearAndTriangle(const Linear2d& linear, const Triangle2d& triangle,
                                          double tolerance);
Intersection2d IntersectTriangles2d(const Triangle2d& first, const Triangle2d& second,
                                    double tolerance);
