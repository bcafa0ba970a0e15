// KynCircle: construction, the define-as operations, centre, normal and radius by kind, the
// axes, and the circle as a curve by its angle.
#include "objects/KynCircle.h"

#include <algorithm>
#include <cmath>
#include <osg/Math>

#include "geometry/Geometry.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TermInterfaces.h"

namespace {

// The start of the first axis for circles without a boundary point: +z, tilted a little where
// the normal runs along z and +z would have nothing left in the circle's plane.
osg::Vec3f FixedAxisStart(const osg::Vec3f& normal) {
    const osg::Vec3f up(0.0f, 0.0f, 1.0f);
    return (up ^ normal).length2() < 0.0001f ? osg::Vec3f(0.1f, 0.1f, 1.0f) : up;
}

} // namespace

KynCircle::KynCircle() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Kreisfarbe"]);
    m_size = static_cast<float>(settings.DoubleValues["Kreisgr"]);
}

void KynCircle::DefineByCentreBoundaryPointAndNormal(KynPoint* centre, KynPoint* boundary,
                                                     HasDirectionOrNormal* normal) {
    Define(CentreBoundaryPointAndNormal, {centre, boundary, normal},
           SetsChangedMark(FindRow(CentreBoundaryPointAndNormal)));
}

void KynCircle::DefineAsSphereIntersection(KynSphere* first, KynSphere* second) {
    Define(SphereIntersection, {first, second}, SetsChangedMark(FindRow(SphereIntersection)));
}

void KynCircle::DefineByCentreRadiusVectorAndNormal(KynPoint* centre, KynVector* radius,
                                                    HasDirectionOrNormal* normal) {
    Define(CentreRadiusVectorAndNormal, {centre, radius, normal},
           SetsChangedMark(FindRow(CentreRadiusVectorAndNormal)));
}

void KynCircle::DefineAsSpherePlaneIntersection(KynSphere* sphere, KynPlane* plane) {
    Define(SpherePlaneIntersection, {sphere, plane},
           SetsChangedMark(FindRow(SpherePlaneIntersection)));
}

void KynCircle::DefineWithRadiusTerm(KynPoint* centre, HasDirectionOrNormal* normal,
                                     KynObject* radiusTerm) {
    Define(CentreNormalAndRadiusTerm, {centre, normal, radiusTerm},
           SetsChangedMark(FindRow(CentreNormalAndRadiusTerm)));
}

bool KynCircle::ComputeFromParents() {
    // A kind from a newer or damaged file keeps the circle where it is.
    const KindRow* row = FindRow(m_kind);
    if (!row)
        return true;
    const Computation compute = row->compute;
    return (this->*compute)();
}

bool KynCircle::ComputeFromCentreAndBoundaryPoint() {
    KynPoint* centre = ParentAs<KynPoint>(0);
    KynPoint* boundary = ParentAs<KynPoint>(1);
    HasDirectionOrNormal* normal = ParentAs<HasDirectionOrNormal>(2);
    if (!centre || !boundary || !normal)
        return false;
    m_normal = normal->GetDirection();
    m_centre = centre->GetPosition();
    m_radius = (boundary->GetPosition() - m_centre).length();
    return true;
}

// Two spheres cut each other in a circle only when they cross: touching, concentric, separate
// and nested spheres have no circle.
bool KynCircle::ComputeSphereIntersection() {
    KynSphere* first = ParentAs<KynSphere>(0);
    KynSphere* second = ParentAs<KynSphere>(1);
    if (!first || !second)
        return false;
    const double r1 = first->GetRadius();
    const double r2 = second->GetRadius();
    const osg::Vec3f between = second->GetCentre() - first->GetCentre();
    const float distance = between.length();
    if (!CirclesCrossInTwoPoints(r1, r2, distance))
        return false;
    const double along = (r1 * r1 - r2 * r2 + double(distance) * distance) / (2.0 * distance);
    m_centre = first->GetCentre() + between / distance * static_cast<float>(along);
    m_radius = std::sqrt(r1 * r1 - along * along);
    m_normal = between;
    return true;
}

bool KynCircle::ComputeFromCentreAndRadiusVector() {
    KynPoint* centre = ParentAs<KynPoint>(0);
    KynVector* radius = ParentAs<KynVector>(1);
    HasDirectionOrNormal* normal = ParentAs<HasDirectionOrNormal>(2);
    if (!centre || !radius || !normal)
        return false;
    m_normal = normal->GetDirection();
    m_centre = centre->GetPosition();
    m_radius = radius->GetDirection().length();
    return true;
}

// A tangent plane gives a circle of radius 0, which stays defined.
bool KynCircle::ComputeSpherePlaneIntersection() {
    KynSphere* sphere = ParentAs<KynSphere>(0);
    KynPlane* plane = ParentAs<KynPlane>(1);
    if (!sphere || !plane)
        return false;
    osg::Vec3f normal, centre;
    double radius = 0.0;
    if (!CutSphereByCirclePlane(plane->GetSupportPoint(), plane->GetNormal(), sphere->GetCentre(),
                                sphere->GetRadius(), normal, centre, radius))
        return false;
    m_normal = normal;
    m_centre = centre;
    m_radius = radius;
    return true;
}

// The term's number as it stands: a negative radius puts every angle's point opposite.
bool KynCircle::ComputeFromRadiusTerm() {
    KynPoint* centre = ParentAs<KynPoint>(0);
    HasDirectionOrNormal* normal = ParentAs<HasDirectionOrNormal>(1);
    TermValue* radius = ParentAs<TermValue>(2);
    if (!centre || !normal || !radius)
        return false;
    m_normal = normal->GetDirection();
    m_centre = centre->GetPosition();
    m_radius = radius->GetNumberValue();
    return true;
}

void KynCircle::ComputeAxes() {
    // Projected along the unit normal: a short normal added as a segment would lose its digits.
    const osg::Vec3f unitNormal = UnitVector(m_normal);
    const osg::Plane plane = PlaneThroughPoint(m_centre, unitNormal);
    auto inPlane = [&](const osg::Vec3f& direction) {
        const osg::Vec3f start = m_centre + direction;
        return IntersectPlaneAndLine(plane, start, start + unitNormal) - m_centre;
    };
    const bool hasBoundaryPoint =
        m_kind == CentreBoundaryPointAndNormal || m_kind == CentreBoundaryPointAndPlane;
    KynPoint* centre = ParentAs<KynPoint>(0);
    KynPoint* boundary = ParentAs<KynPoint>(1);
    osg::Vec3f first;
    if (hasBoundaryPoint && centre && boundary)
        first = inPlane(boundary->GetPosition() - centre->GetPosition());
    // A boundary point on the axis leaves nothing in the plane; the angle then starts where it
    // does for circles without one, rather than every angle giving the centre.
    if (first.length2() == 0.0f)
        first = inPlane(FixedAxisStart(m_normal));
    first.normalize();
    m_firstAxis = first;
    m_secondAxis = m_normal ^ m_firstAxis;
    m_secondAxis.normalize();
    m_axesValid = true;
}

osg::Vec3f KynCircle::GetFirstAxis() {
    if (!m_axesValid)
        ComputeAxes();
    return m_firstAxis;
}

osg::Vec3f KynCircle::GetSecondAxis() {
    if (!m_axesValid)
        ComputeAxes();
    return m_secondAxis;
}

osg::Vec3f KynCircle::GetPointAt(double& parameter) {
    if (!m_axesValid)
        ComputeAxes();
    const float radius = static_cast<float>(m_radius);
    return m_centre + m_firstAxis * (radius * static_cast<float>(std::cos(parameter))) +
           m_secondAxis * (radius * static_cast<float>(std::sin(parameter)));
}

// The centre lies at no angle; it answers 0, where GetNearestPoint puts it.
double KynCircle::GetParameterOf(osg::Vec3f& point) {
    if (!m_axesValid)
        ComputeAxes();
    const osg::Vec3f offset = point - m_centre;
    const float distance = offset.length();
    if (distance == 0.0f)
        return 0.0;
    const float angle = std::acos(std::clamp(offset * m_firstAxis / distance, -1.0f, 1.0f));
    return offset * m_secondAxis < 0.0f ? 2 * osg::PI - angle : angle;
}

// The normal is normalized on a copy: it keeps the length its kind gives it for the objects
// that take it as their direction.
osg::Vec3f KynCircle::GetNearestPoint(osg::Vec3f& point) {
    osg::Vec3f n = m_normal;
    n.normalize();
    const osg::Vec3f inPlane = point + n * (n * m_centre - n * point);
    const osg::Vec3f offset = inPlane - m_centre;
    const float distance = offset.length();
    // A point on the axis is equally near to every point of the circle; it takes angle 0.
    if (distance == 0.0f) {
        double start = 0.0;
        return GetPointAt(start);
    }
    return m_centre + offset * (static_cast<float>(m_radius) / distance);
}

osg::Vec3f KynCircle::GetLabelAnchor(double dx, double, double) {
    double angle = dx * osg::PI / 10.0;
    return GetPointAt(angle);
}

osg::Vec3f KynCircle::GetLabelPosition(double dx, double dy, double dz) {
    const osg::Vec3f anchor = GetLabelAnchor(dx, dy, dz);
    osg::Vec3f outwards = anchor - m_centre;
    outwards.normalize();
    osg::Vec3f n = m_normal;
    n.normalize();
    return anchor + outwards * static_cast<float>(dy) + n * static_cast<float>(dz);
}
