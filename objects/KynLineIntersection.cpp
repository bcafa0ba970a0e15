// KynLine: the segment kinds where triangles, parallelograms and planes cut each other. Each
// figure is cut as its triangles (a parallelogram as its two halves on the diagonal A C), and
// the pieces join into one segment.
#include <optional>
#include <vector>

#include "geometry/IntersectionSegments.h"
#include "objects/KynLine.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynTriangle.h"

namespace {

using Pieces = std::vector<std::optional<SegmentEnds>>;

std::vector<Triangle3d> TrianglesOf(const KynTriangle& triangle) {
    return {triangle.GetWm4Triangle()};
}

std::vector<Triangle3d> TrianglesOf(const KynParallel& parallelogram) {
    return {parallelogram.GetFirstWm4Triangle(), parallelogram.GetSecondWm4Triangle()};
}

// Every triangle of the first figure cut with every triangle of the second; nothing when a
// parent is not of its kind's class.
template <class First, class Second>
std::optional<Pieces> FigurePieces(KynObject* first, KynObject* second) {
    auto* a = dynamic_cast<First*>(first);
    auto* b = dynamic_cast<Second*>(second);
    if (!a || !b)
        return std::nullopt;
    Pieces pieces;
    for (const Triangle3d& s : TrianglesOf(*a))
        for (const Triangle3d& t : TrianglesOf(*b))
            pieces.push_back(SegmentOf(IntersectTriangles(s, t)));
    return pieces;
}

// Only corners exactly in the plane lie in it.
template <class Figure> std::optional<Pieces> PlanePieces(KynObject* figure, KynObject* plane) {
    auto* cut = dynamic_cast<Figure*>(figure);
    auto* by = dynamic_cast<KynPlane*>(plane);
    if (!cut || !by)
        return std::nullopt;
    Pieces pieces;
    for (const Triangle3d& t : TrianglesOf(*cut))
        pieces.push_back(SegmentOf(IntersectPlaneAndTriangle(by->GetWm4Plane(), t, 0.0)));
    return pieces;
}

// The cut's one segment; nothing for parents that do not fit the kind or figures that do not
// cut each other in a segment.
std::optional<SegmentEnds> Joined(const std::optional<Pieces>& pieces) {
    return pieces ? JoinCollinearPieces(*pieces) : std::nullopt;
}

} // namespace

// Without a cut the line keeps its last end points while it is undefined.
bool KynLine::TakeCutSegment(const std::optional<SegmentEnds>& segment) {
    if (segment)
        SetEndPoints(segment->first, segment->second);
    else
        SetEndPoints(m_line->first, m_line->second);
    return segment.has_value();
}

bool KynLine::ComputeTriangleTriangle() {
    return TakeCutSegment(Joined(
        FigurePieces<KynTriangle, KynTriangle>(ParentAs<KynObject>(0), ParentAs<KynObject>(1))));
}

bool KynLine::ComputeTrianglePlane() {
    return TakeCutSegment(
        Joined(PlanePieces<KynTriangle>(ParentAs<KynObject>(0), ParentAs<KynObject>(1))));
}

bool KynLine::ComputeParallelogramPlane() {
    return TakeCutSegment(
        Joined(PlanePieces<KynParallel>(ParentAs<KynObject>(0), ParentAs<KynObject>(1))));
}

// The triangle is cut with each half of the parallelogram.
bool KynLine::ComputeParallelogramTriangle() {
    return TakeCutSegment(Joined(
        FigurePieces<KynTriangle, KynParallel>(ParentAs<KynObject>(1), ParentAs<KynObject>(0))));
}

bool KynLine::ComputeParallelogramIntersection() {
    return TakeCutSegment(Joined(
        FigurePieces<KynParallel, KynParallel>(ParentAs<KynObject>(0), ParentAs<KynObject>(1))));
}
