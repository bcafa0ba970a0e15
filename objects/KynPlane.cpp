// KynPlane: construction, the define-as operations, the computation from the parents, the plane
// axes and plane coordinates.
#include "objects/KynPlane.h"
#include "objects/FiniteResult.h"

#include <algorithm>
#include <cmath>

#include "geometry/Geometry.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"

namespace {

// An axis in the plane with normal n: the unit vector along the last coordinate axis that n has
// no component on, else the direction in the x-y plane.
osg::Vec3f AxisFromNormal(const osg::Vec3f& n) {
    for (int i = 2; i >= 0; --i) {
        if (n[i] == 0.0f) {
            osg::Vec3f axis;
            axis[i] = 1.0f;
            return axis;
        }
    }
    return osg::Vec3f(1.0f, -n.x() / n.y(), 0.0f);
}

} // namespace

KynPlane::KynPlane() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Ebenenfarbe"]);
    SetSize(static_cast<float>(settings.DoubleValues["Ebenengr"]));
    // One texture corner per corner of the drawn square.
    for (const osg::Vec2f& corner : {osg::Vec2f(0.0f, 0.0f), osg::Vec2f(1.0f, 0.0f),
                                     osg::Vec2f(1.0f, 1.0f), osg::Vec2f(0.0f, 1.0f)})
        m_texture.coords->push_back(corner);
}

// Kept at the least size a text keeps, so that the plane opens again as it was saved.
void KynPlane::SetSize(float size) { KynFlatSurface::SetSize(std::max(size, MinimumSize)); }

void KynPlane::DefineByThreePoints(KynPoint* a, KynPoint* b, KynPoint* c) {
    Define(PPP, {a, b, c}, SetsChangedMark(FindRow(PPP)));
}

void KynPlane::DefineByPointAndTwoVectors(KynPoint* point, KynVector* first, KynVector* second) {
    Define(PVV, {point, first, second}, SetsChangedMark(FindRow(PVV)));
}

void KynPlane::DefineByPointAndNormal(KynPoint* point, HasDirectionOrNormal* carrier) {
    Define(PN, {point, carrier}, SetsChangedMark(FindRow(PN)));
}

void KynPlane::DefineByPointPerpendicularOrParallel(KynPoint* point,
                                                    HasDirectionOrNormal* carrier) {
    Define(PNG, {point, carrier}, SetsChangedMark(FindRow(PNG)));
}

void KynPlane::CacheParents() {
    m_cornerA = ParentAs<KynPoint>(0);
    m_cornerB = m_kind == PPP ? ParentAs<KynPoint>(1) : nullptr;
    m_cornerC = m_kind == PPP ? ParentAs<KynPoint>(2) : nullptr;
    m_firstVector = m_kind == PVV ? ParentAs<KynVector>(1) : nullptr;
    m_secondVector = m_kind == PVV ? ParentAs<KynVector>(2) : nullptr;
    m_normalCarrier = m_kind == PN || m_kind == PNG ? ParentAs<HasDirectionOrNormal>(1) : nullptr;
}

void KynPlane::ComputeFromParents() {
    if (const KindRow* row = FindRow(m_kind)) {
        const Computation compute = row->compute;
        (this->*compute)();
    }
}

void KynPlane::ComputeFromThreePoints() {
    if (!m_cornerA || !m_cornerB || !m_cornerC)
        return;
    m_supportPoint = m_cornerA->GetPosition();
    m_span1 = m_cornerB->GetPosition() - m_supportPoint;
    m_span2 = m_cornerC->GetPosition() - m_supportPoint;
    m_normal = m_span1 ^ m_span2;
}

void KynPlane::ComputeFromPointAndTwoVectors() {
    if (!m_cornerA || !m_firstVector || !m_secondVector)
        return;
    m_supportPoint = m_cornerA->GetPosition();
    m_span1 = m_firstVector->GetDirection();
    m_span2 = m_secondVector->GetDirection();
    m_normal = m_span1 ^ m_span2;
}

void KynPlane::ComputeFromPointAndNormal() {
    if (!m_cornerA || !m_normalCarrier)
        return;
    m_supportPoint = m_cornerA->GetPosition();
    m_normal = m_normalCarrier->GetDirection();
}

// Planes spanned by two vectors take the first as their axis; a plane whose spanning vector
// vanished, or which has none, takes one from its normal.
osg::Vec3f KynPlane::StartingAxis() const {
    const bool spanned = m_kind == PPP || m_kind == PVV;
    return spanned && m_span1.length2() > 0.0f ? m_span1 : AxisFromNormal(m_normal);
}

// Projecting the old axis keeps the texture and the corners turning with the plane instead of
// jumping when the normal changes. A normal turned onto the old axis leaves nothing to project;
// the axis then starts afresh from the normal rather than staying collapsed for good.
osg::Vec3f KynPlane::FollowingAxis() const {
    // Without a normal there is no plane to project into.
    if (m_kind == PPP || m_kind == PVV || m_normal.length2() == 0.0f)
        return StartingAxis();
    const osg::Vec3f start = m_supportPoint + m_axisU;
    const osg::Vec3f projected =
        IntersectPlaneAndLine(CreateOsgPlane(), start, start + UnitVector(m_normal)) -
        m_supportPoint;
    return projected.length2() > 1e-8f ? projected : AxisFromNormal(m_normal);
}

void KynPlane::SetAxes(const osg::Vec3f& u) {
    m_axisU = u;
    m_axisV = m_normal ^ m_axisU;
    m_axisU.normalize();
    m_axisV.normalize();
}

// The half-diagonal of the square is ten extents. A spanned plane reaches at least √2 times as far
// as its spanning vectors, so that the points it is spanned from lie inside the square.
std::vector<osg::Vec3f> KynPlane::SquareCorners() const {
    float extent = m_size;
    if (m_kind == PPP || m_kind == PVV) {
        const double root2 = std::sqrt(2.0);
        extent = static_cast<float>(
            0.1 * std::max({10.0 * m_size, root2 * m_span1.length(), root2 * m_span2.length()}));
    }
    const float reach = 10.0f * extent;
    return {m_supportPoint + m_axisU * reach, m_supportPoint + m_axisV * reach,
            m_supportPoint - m_axisU * reach, m_supportPoint - m_axisV * reach};
}

osg::Vec3f KynPlane::SquareNormal() const {
    osg::Vec3f normal = m_axisU ^ m_axisV;
    normal.normalize();
    return normal;
}

bool KynPlane::HasFiniteResult() const {
    return AllFinite({m_supportPoint, m_normal, m_axisU, m_axisV});
}

void KynPlane::Realize() {
    CacheParents();
    ComputeFromParents();
    SetAxes(StartingAxis());
    m_normal.normalize();
    BuildPolygon(SquareCorners(), SquareNormal());
    m_exportPoints = {m_supportPoint, m_normal};
    FinishRealize(WithLabel);
}

void KynPlane::Update() {
    ++m_state->updateCounter;
    ComputeFromParents();
    SetAxes(FollowingAxis());
    SetDefined(HasFiniteResult(), false);
    if (!m_state->batchMode && ObjectTree)
        RefreshTreeItemText();
    // A plane updated while its refresh is suppressed keeps its normal as computed until its next
    // full update. Otherwise the normal is a unit vector, hidden or shown, so that hiding a plane
    // changes neither what is built on it nor what the file keeps; a hidden plane keeps its
    // polygon as it was drawn last.
    if (!m_state->batchMode)
        m_normal.normalize();
    if (!m_state->batchMode && !m_hidden) {
        ApplyPendingTexturing();
        ReshapePolygon(SquareCorners(), SquareNormal());
        UpdateLabel();
    }
    m_state->changed = false;
    m_exportPoints = {m_supportPoint, m_normal};
}

osg::Vec3f KynPlane::PointFromPlaneCoordinates(float s, float t) const {
    return m_supportPoint + m_axisU * s + m_axisV * t;
}

osg::Vec2f KynPlane::GetPlaneCoordinates(const osg::Vec3f& point) const {
    const osg::Vec3f offset = point - m_supportPoint;
    return osg::Vec2f(m_axisU * offset, m_axisV * offset);
}

osg::Vec3f KynPlane::ProjectPoint(const osg::Vec3f& point) const {
    return IntersectPlaneAndLine(CreateOsgPlane(), point, point + UnitVector(m_normal));
}

osg::Plane KynPlane::CreateOsgPlane() const { return PlaneThroughPoint(m_supportPoint, m_normal); }

Plane3d KynPlane::GetWm4Plane() const {
    const Eigen::Vector3d point = ToWmVector3d(m_supportPoint);
    Plane3d plane;
    plane.Normal = ToWmVector3d(m_normal);
    plane.Constant = plane.Normal.dot(point);
    return plane;
}

osg::Vec3f KynPlane::GetLabelPosition(double dx, double dy, double dz) {
    return GetLabelAnchor(dx, dy, dz) + m_normal * static_cast<float>(dz);
}

osg::Vec3f KynPlane::GetLabelAnchor(double dx, double dy, double) {
    return m_supportPoint + m_axisU * static_cast<float>(dx) + m_axisV * static_cast<float>(dy);
}
