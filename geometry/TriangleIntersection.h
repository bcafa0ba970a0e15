// Intersections in space of two triangles and of a plane with a triangle, in double precision.
#pragma once

#include "geometry/IntersectionResult.h"

struct Triangle3d {
    Eigen::Vector3d V[3];
};

// The points x with Normal·x = Constant; the normal need not have unit length.
struct Plane3d {
    Eigen::Vector3d Normal = Eigen::Vector3d::Zero();
    double Constant = 0.0;
};

// Corners whose value Normal·x − Constant is within the tolerance of 0 count as lying in the
// plane. Empty; a point (a corner touches the plane); a segment (the plane cuts the triangle
// or holds one of its edges); or the triangle's corners as a polygon when it lies in the plane
// (also for a plane without normal). A triangle without area gives at most a segment.
Intersection3d IntersectPlaneAndTriangle(const Plane3d& plane, const Triangle3d& triangle,
                                         double tolerance = 0.0);

// Empty; a point (touching at a corner); a segment (crossing, or touching along an edge); or,
// for triangles in one plane, their common area as a polygon (or a point or segment where they
// only touch). Places are compared with a millionth of the triangles' size: corners that close
// to the other's plane lie in it, and so do corners that the rounding of single-precision
// corners (their own and the plane's) could have put off it, which far from a thin triangle is
// more. Two triangles in one plane meet only within two single-precision roundings of their
// largest coordinate. A triangle without area (no higher than twice that) is cut like a segment;
// two of them meet nothing. Swapping the two triangles gives the same answer.
Intersection3d IntersectTriangles(const Triangle3d& first, const Triangle3d& second);
