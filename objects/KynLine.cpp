// KynLine: construction, the define-as operations, the computation from the parents, and the
// line as a curve.
#include "objects/KynLine.h"
#include "objects/FiniteResult.h"

#include <algorithm>
#include <cmath>
#include <osg/Math>

#include "geometry/Geometry.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/TermInterfaces.h"

// Computes a line, segment or cylinder axis from its parents and answers questions about it as a
// curve. A define-as operation stores kind and parents; Update then runs the computation of the
// kind's row, which writes m_line through SetEndPoints, SetSupportAndDirection or
// SetSupportAndSpan. The curve and label methods read m_line, where direction has unit length, or
// is zero for a line without direction, while span keeps its length. The parameter is a signed
// distance on a line, but runs from 0 to 2π along a segment.
KynLine::KynLine() { UseStyle("Geradenfarbe", "Geradengr"); }

void KynLine::UseStyle(const char* colorKey, const char* sizeKey) {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values[colorKey]);
    m_size = static_cast<float>(settings.DoubleValues[sizeKey]);
}

// The order in the parent list is the order in which the computations ask for them by index; the
// cylinder kinds keep the two axis points at 0 and 1 and the radius at 2. FindRow decides whether
// defining sets the changed mark.
void KynLine::DefineByTwoPoints(KynPoint* a, KynPoint* b) {
    Define(PP, {a, b}, SetsChangedMark(FindRow(PP)));
}

void KynLine::DefineAsPlaneIntersection(KynPlane* first, KynPlane* second) {
    Define(EE, {first, second}, SetsChangedMark(FindRow(EE)));
}

void KynLine::DefineByPointAndNormal(KynPoint* point, HasDirectionOrNormal* object) {
    Define(NORMALE, {point, object}, SetsChangedMark(FindRow(NORMALE)));
}

void KynLine::DefineAsSegment(KynPoint* a, KynPoint* b) {
    Define(SEGMENT_PP, {a, b}, SetsChangedMark(FindRow(SEGMENT_PP)));
    // Replaces the line style given by the constructor, so it has to come after construction and
    // overrides a colour set before.
    UseStyle("Streckenfarbe", "Streckengr");
}

// The image keeps the look of its source and stays a segment when the source is one.
void KynLine::DefineAsImage(KynLine* source, KynObject* mapping) {
    const int sourceKind = source->GetKind();
    const bool segment = sourceKind == SEGMENT_PP || sourceKind == ABB_SEGMENT;
    const int kind = segment ? ABB_SEGMENT : ABB_LINE;
    Define(kind, {source, mapping}, SetsChangedMark(FindRow(kind)));
    // The look is copied once, here; ComputeImage maps points only, so a later colour change of
    // the source does not arrive through Update.
    SetColorVec4(source->GetColor());
    SetSize(source->GetSize());
}

void KynLine::DefineAsCylinderWithRadiusTerm(KynPoint* a, KynPoint* b, KynObject* radiusTerm) {
    Define(CylinderWithRadiusTerm, {a, b, radiusTerm},
           SetsChangedMark(FindRow(CylinderWithRadiusTerm)));
}

void KynLine::DefineAsCylinderWithRadiusVector(KynPoint* a, KynPoint* b, KynVector* radius) {
    Define(CylinderWithRadiusVector, {a, b, radius},
           SetsChangedMark(FindRow(CylinderWithRadiusVector)));
}

void KynLine::DefineByPointAndDirection(KynPoint* point, KynVector* direction) {
    Define(PointAndDirection, {point, direction}, SetsChangedMark(FindRow(PointAndDirection)));
}

void KynLine::DefineAsTriangleTriangleIntersection(KynObject* first, KynObject* second) {
    Define(TriangleTriangle, {first, second}, SetsChangedMark(FindRow(TriangleTriangle)));
    UseStyle("Streckenfarbe", "Streckengr");
}

void KynLine::DefineAsTrianglePlaneIntersection(KynObject* triangle, KynPlane* plane) {
    Define(TrianglePlane, {triangle, plane}, SetsChangedMark(FindRow(TrianglePlane)));
    UseStyle("Streckenfarbe", "Streckengr");
}

void KynLine::DefineAsParallelogramPlaneIntersection(KynObject* parallelogram, KynPlane* plane) {
    Define(ParallelogramPlane, {parallelogram, plane},
           SetsChangedMark(FindRow(ParallelogramPlane)));
    UseStyle("Streckenfarbe", "Streckengr");
}

void KynLine::DefineAsParallelogramTriangleIntersection(KynObject* parallelogram,
                                                        KynObject* triangle) {
    Define(ParallelogramTriangle, {parallelogram, triangle},
           SetsChangedMark(FindRow(ParallelogramTriangle)));
    UseStyle("Streckenfarbe", "Streckengr");
}

void KynLine::DefineAsParallelogramIntersection(KynObject* first, KynObject* second) {
    Define(ParallelogramParallelogram, {first, second},
           SetsChangedMark(FindRow(ParallelogramParallelogram)));
    UseStyle("Streckenfarbe", "Streckengr");
}

bool KynLine::IsSegment() const {
    const KindRow* row = FindRow(m_kind);
    return row && row->segment;
}

// Kinds outside the table compute nothing.
bool KynLine::ComputeFromParents() {
    const KindRow* row = FindRow(m_kind);
    if (!row)
        return false;
    const Computation compute = row->compute;
    return (this->*compute)();
}

// Serves the two cylinder kinds as well, which add their radius once the axis is set.
bool KynLine::ComputeFromTwoPoints() {
    KynPoint* a = ParentAs<KynPoint>(0);
    KynPoint* b = ParentAs<KynPoint>(1);
    if (!a || !b)
        return false;
    // Two equal points still make a defined line, one without direction.
    SetEndPoints(a->GetPosition(), b->GetPosition());
    return true;
}

// The radius is the term's number as it stands, whatever its sign.
bool KynLine::ComputeCylinderWithRadiusTerm() {
    TermValue* radius = ParentAs<TermValue>(2);
    // The radius parent is tested first, so a missing one leaves the end points untouched.
    if (!radius || !ComputeFromTwoPoints())
        return false;
    m_size = static_cast<float>(radius->GetNumberValue());
    return true;
}

bool KynLine::ComputeCylinderWithRadiusVector() {
    KynVector* radius = ParentAs<KynVector>(2);
    if (!radius || !ComputeFromTwoPoints())
        return false;
    // The size of a cylinder is its radius: a vector (3, 4, 0) gives 5.
    m_size = radius->GetDirection().length();
    return true;
}

// The support point is the point of the common line nearest to the first plane's support point.
// Parallel planes (also those whose normals differ only by rounding) keep the support point at
// the origin, so the line stays somewhere while undefined.
bool KynLine::ComputePlaneIntersection() {
    KynPlane* first = ParentAs<KynPlane>(0);
    KynPlane* second = ParentAs<KynPlane>(1);
    if (!first || !second)
        return false;
    const osg::Vec3f n1 = first->GetNormal();
    const osg::Vec3f n2 = second->GetNormal();
    osg::Vec3f support, unit;
    const bool found = IntersectTwoPlanes(first->GetSupportPoint(), n1, second->GetSupportPoint(),
                                          n2, support, unit);
    // The cross product is passed unnormalised and sets the span. Normals (0, 0, 1) and (0, 2, 0)
    // give the span (-2, 0, 0) and the direction (-1, 0, 0).
    SetSupportAndDirection(found ? support : osg::Vec3f(), n1 ^ n2);
    return found;
}

bool KynLine::ComputeByPointAndNormal() {
    KynPoint* point = ParentAs<KynPoint>(0);
    HasDirectionOrNormal* carrier = ParentAs<HasDirectionOrNormal>(1);
    if (!point || !carrier)
        return false;
    SetSupportAndDirection(point->GetPosition(), carrier->GetDirection());
    return true;
}

bool KynLine::ComputeByPointAndDirection() {
    KynPoint* point = ParentAs<KynPoint>(0);
    KynVector* vector = ParentAs<KynVector>(1);
    if (!point || !vector)
        return false;
    // The span form puts the second point at the vector's tip: from (1, 0, 0) with (0, 3, 0) it
    // lies at (1, 3, 0), where SetSupportAndDirection alone would leave it at (1, 1, 0).
    SetSupportAndSpan(point->GetPosition(), vector->GetDirection());
    return true;
}

// The image runs through the images of the source's support point and second point.
bool KynLine::ComputeImage() {
    KynLine* source = ParentAs<KynLine>(0);
    PointMapping* mapping = ParentAs<PointMapping>(1);
    if (!source || !mapping)
        return false;
    const osg::Vec3f support = mapping->MapPoint(source->GetSupportPoint());
    // Both points are mapped and then subtracted, since a direction mapped like a point would pick
    // up the mapping's shift. Moved by (5, 0, 0), the points (0, 0, 0) and (0, 2, 0) still give
    // the span (0, 2, 0).
    SetSupportAndSpan(support, mapping->MapPoint(source->GetSecondPoint()) - support);
    return true;
}

void KynLine::SetEndPoints(const osg::Vec3f& first, const osg::Vec3f& second) {
    // Comes before the write, while m_line still holds the previous points; the same order holds
    // in SetSupportAndDirection.
    CatchUpExportPoints();
    m_line->Through(first, second);
}

void KynLine::SetSupportAndDirection(const osg::Vec3f& support, const osg::Vec3f& direction) {
    CatchUpExportPoints();
    m_line->support = support;
    m_line->first = support;
    m_line->span = direction;
    m_line->direction = direction;
    // Normalizing a zero vector leaves it zero, so the second point then falls on the support
    // point.
    m_line->direction.normalize();
    m_line->second = support + m_line->direction;
}

void KynLine::SetSupportAndSpan(const osg::Vec3f& support, const osg::Vec3f& span) {
    SetSupportAndDirection(support, span);
    // Overwrites the second point, which the call above put one unit along the direction.
    m_line->second = m_line->first + m_line->span;
}

bool KynLine::HasFiniteResult() const {
    return AllFinite({m_line->first, m_line->second, m_line->direction});
}

void KynLine::Update() {
    CatchUpExportPoints();
    ++m_state->updateCounter;
    // The finite test runs only after a successful computation. A failed one may still have moved
    // the line, as parallel planes do.
    SetDefined(ComputeFromParents() && HasFiniteResult(), false);
    if (!m_state->batchMode)
        MarkForRefresh();
    // The changed mark is consumed where the shown cylinder is edited, now or at the next flush.
    if (!m_state->batchMode && !m_hidden)
        m_state->changed = false;
    m_exportPoints = {m_line->first, m_line->second};
}

void KynLine::TakeExportPoints() const { m_exportPoints = {m_line->first, m_line->second}; }

StateFormula KynLine::PlannedFormula() const {
    const KindRow* row = FindRow(m_kind);
    // A formula is planned only when the first two parents are points; other parents give None
    // even if the row names one.
    return row && ParentAs<KynPoint>(0) && ParentAs<KynPoint>(1) ? row->formula
                                                                 : StateFormula::None;
}

void KynLine::RefreshSceneParts() {
    if (!m_hidden)
        RefreshCylinder();
}

osg::Vec3f KynLine::GetNearestPoint(osg::Vec3f& point) {
    // The plane through the point with the line's direction as normal cuts the line at the foot of
    // the perpendicular.
    return IntersectPlaneAndLine(PlaneThroughPoint(point, m_line->direction), m_line->support,
                                 m_line->support + m_line->direction);
}

double KynLine::GetParameterOf(osg::Vec3f& point) {
    // A line without direction (two equal points, a segment of no length) has only its
    // support point, at parameter 0.
    if (m_line->direction.length2() == 0.0f)
        return 0.0;
    const osg::Vec3f offset = GetNearestPoint(point) - m_line->support;
    // At the support point itself the sign does not matter, because the distance is 0.
    const double sign = m_line->direction * offset > 0.0f ? 1.0 : -1.0;
    const float distance = offset.length();
    if (!IsSegment())
        return sign * distance;
    const float length = (m_line->second - m_line->first).length();
    // On a segment from (0, 0, 0) to (4, 0, 0), the point (1, 5, 0) has its foot at distance 1 and
    // so the parameter 2π · 1 / 4 = π/2.
    return sign * 2.0 * osg::PI * distance / length;
}

osg::Vec3f KynLine::GetPointAt(double& parameter) {
    if (!IsSegment() || std::fabs(parameter) < static_cast<double>(1e-5f))
        return PointAt(*m_line, parameter);
    const float length = (m_line->second - m_line->first).length();
    // Undoes the scaling of GetParameterOf: length 4 and parameter π/2 give 4 · 0.5 · 0.5 = 1
    // along the direction.
    const float along = static_cast<float>(length * parameter / osg::PI * 0.5);
    return m_line->support + m_line->direction * along;
}

// Expects a point that already lies on the line, as only side and distance from the support point
// are compared: with the span (4, 0, 0) from the origin, (1, 1, 0) also passes. Both ends are
// excluded. Squared lengths spare the roots.
bool KynLine::SegmentContains(const osg::Vec3f& point) const {
    const osg::Vec3f offset = point - m_line->support;
    return m_line->direction * offset > 0.0f && m_line->span.length2() > offset.length2();
}

// The middle of a segment. A line set by SetSupportAndDirection has its second point one unit
// away, so its anchor lies half a unit from the support point.
osg::Vec3f KynLine::GetAnchorPoint() { return (m_line->support + m_line->second) * 0.5f; }

osg::Vec3f KynLine::GetLabelPosition(double dx, double dy, double dz) {
    osg::Vec3f u, v;
    // dx runs along the line, dy and dz along two directions across it, so the label's offset
    // turns with the line.
    MakePerpendicularPair(m_line->direction, u, v);
    return GetAnchorPoint() + m_line->direction * static_cast<float>(dx) +
           u * static_cast<float>(dy) + v * static_cast<float>(dz);
}

osg::Vec3f KynLine::GetLabelAnchor(double dx, double, double) {
    // The side offsets are left out, which gives the point of the line straight across from the
    // label position for the same dx.
    return GetAnchorPoint() + m_line->direction * static_cast<float>(dx);
}
