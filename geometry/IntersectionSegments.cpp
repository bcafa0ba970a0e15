// Segments of triangle, parallelogram and plane cuts.
#include "geometry/IntersectionSegments.h"

#include "geometry/Geometry.h"

// Narrows query answers to single-precision segments, then merges several such pieces by comparing
// every pair of their ends; absent pieces are skipped.
std::optional<SegmentEnds> SegmentOf(const Intersection3d& intersection) {
    if (intersection.Kind != IntersectionKind::Segment || intersection.Points.size() != 2)
        return std::nullopt;
    return SegmentEnds{ToVec3f(intersection.Points[0]), ToVec3f(intersection.Points[1])};
}

std::optional<SegmentEnds>
JoinCollinearPieces(const std::vector<std::optional<SegmentEnds>>& pieces) {
    std::vector<osg::Vec3f> ends;
    osg::Vec3f along;
    for (const std::optional<SegmentEnds>& piece : pieces) {
        if (!piece)
            continue;
        // Only the first piece present sets the direction, since the search below may pick ends in
        // either order.
        if (ends.empty())
            along = piece->second - piece->first;
        ends.push_back(piece->first);
        ends.push_back(piece->second);
    }
    if (ends.empty())
        return std::nullopt;
    SegmentEnds joined{ends[0], ends[1]};
    float farthest = (joined.second - joined.first).length2();
    for (size_t i = 0; i < ends.size(); ++i) {
        for (size_t j = i + 1; j < ends.size(); ++j) {
            const float distance = (ends[j] - ends[i]).length2();
            // Strictly greater, so among equally long pairs the earliest stays and a repeated
            // piece changes nothing.
            if (distance > farthest) {
                farthest = distance;
                joined = {ends[i], ends[j]};
            }
        }
    }
    // Pieces 2→0 and 2→5 give the farthest pair 0→5, which opposes the first piece and becomes
    // 5→0.
    if ((joined.second - joined.first) * along < 0.0f)
        std::swap(joined.first, joined.second);
    return joined;
}
