// KynSphere: a sphere about a centre point whose radius is given by a vector, a boundary point or
// a term. Points bound to it move on it by two angles; circles cut it. Kinds, geometry and scene
// in KynSphere.cpp; texts in KynSphereText.cpp.
#pragma once

#include <osg/Shape>
#include <osg/ShapeDrawable>
#include <osg/Vec2f>

#include "objects/KindTable.h"
#include "objects/KynObject.h"

class KynVector;

class KynSphere : public KynObject {
public:
    // PPPP (through four points) is only read from files; it keeps the centre and radius it has.
    enum Kind { PV = 0, PPPP = 1, PP = 2, CentreAndRadiusTerm = 3, KindCount };

    // One row per construction kind in the common row shape.
    using Computation = bool (KynSphere::*)();
    using KindRow = KindTableRow<Computation>;
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

    KynSphere();

    // Define-as operations, one per kind, taking the parents in order.
    void DefineByCentreAndRadiusVector(KynPoint* centre, KynVector* radius);
    void DefineByCentreAndBoundaryPoint(KynPoint* centre, KynPoint* boundary);
    void DefineByCentreAndRadiusTerm(KynPoint* centre, KynObject* radiusTerm);

    // The point at polar angle theta (from +z) and azimuth phi (from +x towards +y).
    osg::Vec3f PointFromAngles(float theta, float phi) const;
    // The point of the sphere nearest to point, seen from the centre. The centre itself, which
    // looks in no direction, gets the top point, the point at the angles (0, 0).
    osg::Vec3f NearestPoint(const osg::Vec3f& point) const;
    // Polar angle θ and azimuth φ, in this order, of the point's direction from the centre. The
    // centre and the points straight above or below it, which have no azimuth, get φ = 0.
    osg::Vec2f GetAngles(const osg::Vec3f& point) const;

    osg::Vec3f GetCentre() const { return m_centre; }
    double GetRadius() const { return m_radius; }
    // From the centre to a point of the sphere.
    osg::Vec3f GetRadiusVector() const { return m_radiusVector; }
    // The drawn sphere; null until the sphere is realized and after its scene is released.
    osg::Sphere* GetShape() const { return m_shape.get(); }

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_SPHERE; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    osg::Vec3f GetAnchorPoint() override { return m_centre + m_radiusVector; }
    osg::Vec3f GetLabelPosition(double dx, double dy, double dz) override;
    osg::Vec3f GetLabelAnchor(double dx, double dy, double dz) override;
    wxString GetKindName() override;
    void ReleaseSceneGraph() override;

private:
    bool HasFiniteResult() const override;
    // Centre, radius and radius vector by the kind. False only for parents that do not fit the
    // kind; kinds without a computation keep what they have.
    bool ComputeFromParents();
    // Centre and radius from the centre point and the radius vector, boundary point or term.
    bool ComputeFromCentre();
    osg::ShapeDrawable* Drawable() const;

    osg::Vec3f m_centre;
    double m_radius = 1.0;
    osg::Vec3f m_radiusVector;
    osg::ref_ptr<osg::Sphere> m_shape;
};
