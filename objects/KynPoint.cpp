// KynPoint: construction, position access and the define-as operations of the construction kinds.
#include "objects/KynPoint.h"

#include "objects/Einstellungen.h"
#include "objects/Globals.h"

KynPoint::KynPoint() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Punktfarbe"]);
    m_size = static_cast<float>(settings.DoubleValues["Punktgr"]);
    m_label.show = ShowPointLabels;
}

void KynPoint::SetPosition(const osg::Vec3f& position) {
    m_position = position;
    m_changed = true;
}

void KynPoint::SetPositionQuiet(const osg::Vec3f& position) { m_position = position; }

const osg::Vec3f& KynPoint::GetPosition() const { return m_position; }

bool KynPoint::IsOnCurve() const {
    return m_kind == PointKind::ONLINE || m_kind == PointKind::ONCIRCLE;
}

namespace {
// Whether a define-as operation sets the changed mark: the kinds whose position the point keeps
// itself (on a carrier, a further intersection, a vector tip) start from where the point stands.
constexpr bool MarksChanged = true;
constexpr bool KeepsMark = false;
} // namespace

void KynPoint::DefineOnPlane(KynObject* plane) {
    Define(PointKind::ONPLANE, {plane}, MarksChanged);
}

void KynPoint::DefineAsLinePlaneIntersection(KynObject* line, KynObject* plane) {
    Define(PointKind::GERADE_EBENE, {line, plane}, KeepsMark);
}

void KynPoint::DefineAsThreePlaneIntersection(KynObject* plane1, KynObject* plane2,
                                              KynObject* plane3) {
    Define(PointKind::EEE, {plane1, plane2, plane3}, KeepsMark);
}

void KynPoint::DefineAsLineLineIntersection(KynObject* line1, KynObject* line2) {
    Define(PointKind::LL, {line1, line2}, KeepsMark);
}

void KynPoint::DefineOnLine(KynObject* line) { Define(PointKind::ONLINE, {line}, MarksChanged); }

void KynPoint::DefineAsMidpoint(KynPoint* point1, KynPoint* point2) {
    Define(PointKind::MP, {point1, point2}, KeepsMark);
}

void KynPoint::DefineAsFirstCircleIntersection(KynObject* circle1, KynObject* circle2) {
    Define(PointKind::KK1, {circle1, circle2}, KeepsMark);
}

void KynPoint::DefineAsSecondCircleIntersection(KynObject* circle1, KynObject* circle2) {
    Define(PointKind::KK2, {circle1, circle2}, KeepsMark);
}

void KynPoint::DefineAsFirstLineCircleIntersection(KynObject* line, KynObject* circle) {
    Define(PointKind::LK1, {line, circle}, KeepsMark);
}

void KynPoint::DefineAsSecondLineCircleIntersection(KynObject* line, KynObject* circle) {
    Define(PointKind::LK2, {line, circle}, KeepsMark);
}

void KynPoint::DefineAsFirstLineSphereIntersection(KynObject* line, KynObject* sphere) {
    Define(PointKind::LS1, {line, sphere}, KeepsMark);
}

void KynPoint::DefineAsSecondLineSphereIntersection(KynObject* line, KynObject* sphere) {
    Define(PointKind::LS2, {line, sphere}, KeepsMark);
}

void KynPoint::DefineAsImage(KynPoint* source, KynObject* mapping) {
    Define(PointKind::ABB, {source, mapping}, KeepsMark);
}

void KynPoint::DefineOnCircle(KynObject* circle) {
    Define(PointKind::ONCIRCLE, {circle}, MarksChanged);
}

void KynPoint::DefineOnSphere(KynObject* sphere) {
    Define(PointKind::ONSPHERE, {sphere}, MarksChanged);
}

void KynPoint::DefineByTerm(KynObject* term) { Define(PointKind::AUS_TERM, {term}, KeepsMark); }

void KynPoint::DefineAsObjectLineIntersection(KynObject* object, KynObject* lineOrLocus) {
    Define(PointKind::OSG_INTERSECT, {object, lineOrLocus}, KeepsMark);
}

void KynPoint::DefineAsFurtherIntersection(KynPoint* firstIntersection, int ordinal) {
    Define(PointKind::OSG_INTERSECT_SECONDARY, {firstIntersection}, MarksChanged);
    m_secondaryNumber = ordinal;
}

void KynPoint::DefineAsVectorTip(KynObject* vector) {
    Define(PointKind::VEKTORSPITZE, {vector}, MarksChanged);
}

void KynPoint::DefineAsFirstCircleSphereIntersection(KynObject* circle, KynObject* sphere) {
    Define(PointKind::KREIS_KUGEL1, {circle, sphere}, KeepsMark);
}

void KynPoint::DefineAsSecondCircleSphereIntersection(KynObject* circle, KynObject* sphere) {
    Define(PointKind::KREIS_KUGEL2, {circle, sphere}, KeepsMark);
}

void KynPoint::DefineAsFirstCirclePlaneIntersection(KynObject* circle, KynObject* plane) {
    Define(PointKind::KREIS_EBENE1, {circle, plane}, KeepsMark);
}

void KynPoint::DefineAsSecondCirclePlaneIntersection(KynObject* circle, KynObject* plane) {
    Define(PointKind::KREIS_EBENE2, {circle, plane}, KeepsMark);
}
