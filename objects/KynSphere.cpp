// KynSphere: construction, the define-as operations, centre and radius by kind, points by
// angles, and the shaded sphere that draws it.
#include "objects/KynSphere.h"
#include "objects/FiniteResult.h"

#include <algorithm>
#include <cmath>
#include <osg/Math>
#include <sstream>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "objects/ShapeNodes.h"
#include "objects/SharedStateSets.h"
#include "objects/TermInterfaces.h"
#include "objects/Trace.h"

namespace {

// The angle whose cosine is the given value; rounding may put it a little beyond ±1.
float AngleOfCosine(float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)); }

} // namespace

KynSphere::KynSphere() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Kugelfarbe"]);
    m_size = static_cast<float>(settings.DoubleValues["Ebenengr"]);
}

// The centre must be parent 0 and whatever gives the radius parent 1; ComputeFromCentre reads them
// by these places. The same holds for the other two definitions.
void KynSphere::DefineByCentreAndRadiusVector(KynPoint* centre, KynVector* radius) {
    Define(PV, {centre, radius}, SetsChangedMark(FindRow(PV)));
}

void KynSphere::DefineByCentreAndBoundaryPoint(KynPoint* centre, KynPoint* boundary) {
    Define(PP, {centre, boundary}, SetsChangedMark(FindRow(PP)));
}

void KynSphere::DefineByCentreAndRadiusTerm(KynPoint* centre, KynObject* radiusTerm) {
    Define(CentreAndRadiusTerm, {centre, radiusTerm},
           SetsChangedMark(FindRow(CentreAndRadiusTerm)));
}

// Kinds without a computation, and kinds outside the table, keep what the sphere has.
bool KynSphere::ComputeFromParents() {
    const KindRow* row = FindRow(m_kind);
    const Computation compute = row ? row->compute : nullptr;
    // Having no computation counts as success, so such a sphere can still be defined in Update,
    // provided its stored values are finite.
    return !compute || (this->*compute)();
}

// Parent 1 is asked for as a vector, a point and a term, and the kind decides which answer counts.
// All checks come before the first write, so a misfit leaves centre and radius as they were.
bool KynSphere::ComputeFromCentre() {
    KynPoint* centre = ParentAs<KynPoint>(0);
    KynVector* vector = ParentAs<KynVector>(1);
    KynPoint* boundary = ParentAs<KynPoint>(1);
    TermValue* term = ParentAs<TermValue>(1);
    const bool fits = centre && ((m_kind == PV && vector) || (m_kind == PP && boundary) ||
                                 (m_kind == CentreAndRadiusTerm && term));
    if (!fits)
        return false;
    m_centre = centre->GetPosition();
    if (m_kind == CentreAndRadiusTerm) {
        // The term's number as it stands: zero and negative radii are kept.
        m_radius = term->GetNumberValue();
        // A term has no direction, so the radius vector is laid along x: radius 2 gives (2,0,0),
        // radius -2 gives (-2,0,0).
        m_radiusVector = osg::Vec3f(1.0f, 0.0f, 0.0f) * static_cast<float>(m_radius);
        return true;
    }
    // m_centre must already be the new one here. Centre (1,0,0) and boundary point (1,3,4) give
    // the vector (0,3,4) and the radius 5.
    m_radiusVector = m_kind == PV ? vector->GetDirection() : boundary->GetPosition() - m_centre;
    m_radius = m_radiusVector.length();
    return true;
}

// theta is measured from the z axis and phi around it, starting at x, both in radians. With radius
// 2, theta = π/2 and phi = 0 give the centre plus (2,0,0).
osg::Vec3f KynSphere::PointFromAngles(float theta, float phi) const {
    const osg::Vec3d direction(std::sin(double(theta)) * std::cos(double(phi)),
                               std::sin(double(theta)) * std::sin(double(phi)),
                               std::cos(double(theta)));
    return m_centre + osg::Vec3f(direction * m_radius);
}

osg::Vec3f KynSphere::NearestPoint(const osg::Vec3f& point) const {
    const osg::Vec3f offset = point - m_centre;
    const float distance = offset.length();
    // The centre itself has no direction to follow, and dividing by its distance would give NaN;
    // the point on the z axis through the centre is taken instead.
    if (distance == 0.0f)
        return PointFromAngles(0.0f, 0.0f);
    return m_centre + offset * static_cast<float>(m_radius) / distance;
}

// The way back from PointFromAngles, for points off the surface as well, since the offset is first
// scaled to the radius. The result is (theta, phi) in that order; the centre, or a sphere of
// radius zero, gives (0, 0).
osg::Vec2f KynSphere::GetAngles(const osg::Vec3f& point) const {
    const osg::Vec3f offset = point - m_centre;
    const float distance = offset.length();
    const float radius = static_cast<float>(m_radius);
    const osg::Vec3f d = distance > 0.0f ? offset * radius / distance : osg::Vec3f();
    std::ostringstream pointLine;
    pointLine << "Punkt: " << d.x() << " " << d.y() << " " << d.z() << "\n";
    Trace(pointLine.str());
    float theta = 0.0f;
    float phi = 0.0f;
    if (distance > 0.0f && radius != 0.0f) {
        const float horizontal = std::sqrt(d.x() * d.x() + d.y() * d.y());
        // On the z axis phi has no meaning and the division would be 0/0, so phi stays 0.
        if (horizontal > 0.0f)
            phi = AngleOfCosine(d.x() / horizontal);
        // The arc cosine covers only 0 to π, so the half with negative y is mirrored: for d =
        // (0,-1,0) it gives π/2, which becomes 3π/2.
        if (d.y() < 0.0f)
            phi = static_cast<float>(2 * osg::PI - phi);
        theta = AngleOfCosine(d.z() / radius);
    }
    std::ostringstream angleLine;
    angleLine << "phi: " << phi << "nu: " << theta << "\n";
    Trace(angleLine.str());
    return osg::Vec2f(theta, phi);
}

osg::ShapeDrawable* KynSphere::Drawable() const { return m_shapeDrawable.get(); }

// The radius is tested beside its vector because a finite vector can have a length that overflows.
bool KynSphere::HasFiniteResult() const {
    return AllFinite({m_centre, m_radiusVector}, {m_radius});
}

// Computes first, because the shape takes centre and radius when it is made. The result of the
// computation is not used here; Update is what sets the defined state from it.
void KynSphere::Realize() {
    ComputeFromParents();
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_shapeNode = geode;
    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    OwnStateSet()->setAttributeAndModes(SharedBackFaceCulling(), osg::StateAttribute::ON);
    m_shape = new osg::Sphere(m_centre, static_cast<float>(m_radius));
    osg::ref_ptr<osg::ShapeDrawable> drawable = MakeShapeDrawable(m_shape.get(), m_color);
    m_shapeDrawable = drawable;
    geode->addDrawable(drawable.get());
    OwnGroup()->addChild(geode.get());
    MoveMaterialTo(*geode);
    m_shadowReceiverNode = geode;
    // These are the centre and the radius vector, not two points on the surface. Update writes
    // them in the same order.
    m_exportPoints = {m_centre, m_radiusVector};
    FinishRealize(WithLabel);
}

void KynSphere::Update() {
    ++m_state->updateCounter;
    SetDefined(ComputeFromParents() && HasFiniteResult(), false);
    if (!m_state->batchMode && ObjectTree)
        RefreshTreeItemText();
    osg::ShapeDrawable* drawable = Drawable();
    // In batch mode or while hidden the drawing is left alone and the changed mark stays set; the
    // export points below are still brought up to date.
    if (!m_state->batchMode && !m_hidden) {
        UpdateLabel();
        if (m_shape.valid() && drawable) {
            m_shape->setCenter(m_centre);
            m_shape->setRadius(static_cast<float>(m_radius));
            drawable->setColor(m_color);
            // The drawable's geometry follows the edited shape only when built again.
            drawable->build();
            drawable->dirtyDisplayList();
            drawable->dirtyBound();
        }
        m_state->changed = false;
        // The colour's alpha may have changed since Realize, and with it the render bin the sphere
        // belongs in.
        SetRenderBinByAlpha(*OwnStateSet(), m_color);
    }
    m_exportPoints = {m_centre, m_radiusVector};
}

void KynSphere::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    // Update checks m_shape before it edits the drawing, so with this reference gone it skips that
    // step.
    m_shape = nullptr;
}

// The displacement gives two angles in tenths of π and a distance outwards.
osg::Vec3f KynSphere::GetLabelAnchor(double dx, double dy, double) {
    // A displacement of dx = 5, dy = 0 means theta = π/2 and phi = 0, the side towards x. The
    // distance is left to GetLabelPosition.
    return PointFromAngles(static_cast<float>(dx * osg::PI / 10.0),
                           static_cast<float>(dy * osg::PI / 10.0));
}

// With radius 2, the displacement (5, 0, 1) puts the label at the centre plus (3,0,0). At radius
// zero the anchor is the centre, the outward direction stays zero and dz has no effect.
osg::Vec3f KynSphere::GetLabelPosition(double dx, double dy, double dz) {
    const osg::Vec3f anchor = GetLabelAnchor(dx, dy, dz);
    osg::Vec3f outwards = anchor - m_centre;
    outwards.normalize();
    return anchor + outwards * static_cast<float>(dz);
}
