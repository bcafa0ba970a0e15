// KynPoint: construction, position access and the define-as operations of the construction kinds.
#include "objects/KynPoint.h"

#include "objects/Einstellungen.h"
#include "objects/Globals.h"

// Gives a new point its look from the global settings, reads and writes its position in the state,
// and turns each construction into a kind with its parents. The define-as operations hand Define
// the kind, the parents and the changed-mark choice from that kind's row; no position is computed
// in them. Parents must be listed in the order the kind expects. Operations that come as a first
// and a second intersection pass the same parents and differ in the kind alone.
KynPoint::KynPoint() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Punktfarbe"]);
    m_size = static_cast<float>(settings.DoubleValues["Punktgr"]);
    m_label.show = ShowPointLabels;
}

// CatchUpExportPoints has to run before the write, while the state still holds the old position.
void KynPoint::SetPosition(const osg::Vec3f& position) {
    CatchUpExportPoints();
    m_state->position = position;
    m_state->changed = true;
}

// Leaves the changed mark as it was: it neither sets it nor clears one set earlier.
void KynPoint::SetPositionQuiet(const osg::Vec3f& position) {
    CatchUpExportPoints();
    m_state->position = position;
}

// The reference points into the state, so it shows later moves; copy the value to keep an old
// position.
const osg::Vec3f& KynPoint::GetPosition() const { return m_state->position; }

// Only these two kinds count; a point of kind ONLINEAR answers false.
bool KynPoint::IsOnCurve() const {
    return m_kind == PointKind::ONLINE || m_kind == PointKind::ONCIRCLE;
}

// The plane arrives as a plain KynObject and its class is not tested here; ParentsFit checks the
// parents against the kind's rules when it takes the typed references.
void KynPoint::DefineOnPlane(KynObject* plane) {
    Define(PointKind::ONPLANE, {plane}, SetsChangedMark(FindRow(PointKind::ONPLANE)));
}

void KynPoint::DefineAsLinePlaneIntersection(KynObject* line, KynObject* plane) {
    Define(PointKind::GERADE_EBENE, {line, plane},
           SetsChangedMark(FindRow(PointKind::GERADE_EBENE)));
}

void KynPoint::DefineAsThreePlaneIntersection(KynObject* plane1, KynObject* plane2,
                                              KynObject* plane3) {
    Define(PointKind::EEE, {plane1, plane2, plane3}, SetsChangedMark(FindRow(PointKind::EEE)));
}

void KynPoint::DefineAsLineLineIntersection(KynObject* line1, KynObject* line2) {
    Define(PointKind::LL, {line1, line2}, SetsChangedMark(FindRow(PointKind::LL)));
}

// Unlike BindToLine, this does not ask whether the point is free or whether the line depends on
// it; the caller has to know that.
void KynPoint::DefineOnLine(KynObject* line) {
    Define(PointKind::ONLINE, {line}, SetsChangedMark(FindRow(PointKind::ONLINE)));
}

void KynPoint::DefineAsMidpoint(KynPoint* point1, KynPoint* point2) {
    Define(PointKind::MP, {point1, point2}, SetsChangedMark(FindRow(PointKind::MP)));
}

// KK1 and KK2 share both parents, so the kind alone records which of the two crossings this point
// is. Swapping the circles is a different definition from switching the kind.
void KynPoint::DefineAsFirstCircleIntersection(KynObject* circle1, KynObject* circle2) {
    Define(PointKind::KK1, {circle1, circle2}, SetsChangedMark(FindRow(PointKind::KK1)));
}

void KynPoint::DefineAsSecondCircleIntersection(KynObject* circle1, KynObject* circle2) {
    Define(PointKind::KK2, {circle1, circle2}, SetsChangedMark(FindRow(PointKind::KK2)));
}

void KynPoint::DefineAsFirstLineCircleIntersection(KynObject* line, KynObject* circle) {
    Define(PointKind::LK1, {line, circle}, SetsChangedMark(FindRow(PointKind::LK1)));
}

void KynPoint::DefineAsSecondLineCircleIntersection(KynObject* line, KynObject* circle) {
    Define(PointKind::LK2, {line, circle}, SetsChangedMark(FindRow(PointKind::LK2)));
}

void KynPoint::DefineAsFirstLineSphereIntersection(KynObject* line, KynObject* sphere) {
    Define(PointKind::LS1, {line, sphere}, SetsChangedMark(FindRow(PointKind::LS1)));
}

void KynPoint::DefineAsSecondLineSphereIntersection(KynObject* line, KynObject* sphere) {
    Define(PointKind::LS2, {line, sphere}, SetsChangedMark(FindRow(PointKind::LS2)));
}

// The source point comes first and the mapping second.
void KynPoint::DefineAsImage(KynPoint* source, KynObject* mapping) {
    Define(PointKind::ABB, {source, mapping}, SetsChangedMark(FindRow(PointKind::ABB)));
}

void KynPoint::DefineOnCircle(KynObject* circle) {
    Define(PointKind::ONCIRCLE, {circle}, SetsChangedMark(FindRow(PointKind::ONCIRCLE)));
}

void KynPoint::DefineOnSphere(KynObject* sphere) {
    Define(PointKind::ONSPHERE, {sphere}, SetsChangedMark(FindRow(PointKind::ONSPHERE)));
}

// The kind is AUS_TERM, with the term as parent; TERM is a separate kind.
void KynPoint::DefineByTerm(KynObject* term) {
    Define(PointKind::AUS_TERM, {term}, SetsChangedMark(FindRow(PointKind::AUS_TERM)));
}

void KynPoint::DefineAsObjectLineIntersection(KynObject* object, KynObject* lineOrLocus) {
    Define(PointKind::OSG_INTERSECT, {object, lineOrLocus},
           SetsChangedMark(FindRow(PointKind::OSG_INTERSECT)));
}

// The only parent is the first intersection point, not the object and line it came from: that
// point keeps the candidate list, and this one takes its position from there.
void KynPoint::DefineAsFurtherIntersection(KynPoint* firstIntersection, int ordinal) {
    Define(PointKind::OSG_INTERSECT_SECONDARY, {firstIntersection},
           SetsChangedMark(FindRow(PointKind::OSG_INTERSECT_SECONDARY)));
    // Selects the entry of the parent's candidate list, where entry k is the hit of ordinal k.
    // GetCandidate returns false for an ordinal without an entry.
    m_secondaryNumber = ordinal;
}

void KynPoint::DefineAsVectorTip(KynObject* vector) {
    Define(PointKind::VEKTORSPITZE, {vector}, SetsChangedMark(FindRow(PointKind::VEKTORSPITZE)));
}

void KynPoint::DefineAsFirstCircleSphereIntersection(KynObject* circle, KynObject* sphere) {
    Define(PointKind::KREIS_KUGEL1, {circle, sphere},
           SetsChangedMark(FindRow(PointKind::KREIS_KUGEL1)));
}

void KynPoint::DefineAsSecondCircleSphereIntersection(KynObject* circle, KynObject* sphere) {
    Define(PointKind::KREIS_KUGEL2, {circle, sphere},
           SetsChangedMark(FindRow(PointKind::KREIS_KUGEL2)));
}

void KynPoint::DefineAsFirstCirclePlaneIntersection(KynObject* circle, KynObject* plane) {
    Define(PointKind::KREIS_EBENE1, {circle, plane},
           SetsChangedMark(FindRow(PointKind::KREIS_EBENE1)));
}

// Like the first intersection, this takes the circle before the plane; KREIS_EBENE2 is all that
// tells the two points apart.
void KynPoint::DefineAsSecondCirclePlaneIntersection(KynObject* circle, KynObject* plane) {
    Define(PointKind::KREIS_EBENE2, {circle, plane},
           SetsChangedMark(FindRow(PointKind::KREIS_EBENE2)));
}
