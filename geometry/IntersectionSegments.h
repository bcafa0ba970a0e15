// The segments in which triangles, parallelograms (each as its two triangles) and planes cut
// each other, in single precision for the lines drawn along them.
#pragma once

#include <optional>
#include <osg/Vec3f>
#include <vector>

#include "geometry/TriangleIntersection.h"

struct SegmentEnds {
    osg::Vec3f first;
    osg::Vec3f second;
};

// The ends of a query's answer when it is a segment; nothing for an empty set, a single point
// or a common area.
std::optional<SegmentEnds> SegmentOf(const Intersection3d& intersection);

// The one segment that the pieces of a convex figure's cut make up together. Every piece lies on
// the same line and together they cover one stretch of it, so its ends are the two piece ends
// farthest apart, ordered along the first piece. Pieces that share an end, overlap or repeat each
// other (a cut along a parallelogram's diagonal meets both triangles in that diagonal) all join
// into that stretch. Nothing when no piece is a segment.
std::optional<SegmentEnds>
JoinCollinearPieces(const std::vector<std::optional<SegmentEnds>>& pieces);
