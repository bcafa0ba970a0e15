// KynCircle: a circle in space about a centre with a normal, defined by points, a vector or a
// term, or as the cut of two spheres or of a sphere and a plane. Drawn as a thin tube; a curve
// for bound points and loci (by its angle) and a direction object by its normal. Kinds, geometry
// and curve in KynCircle.cpp; the tube in KynCircleScene.cpp; texts in KynCircleText.cpp.
#pragma once

#include <osg/PositionAttitudeTransform>

#include "objects/KindTable.h"
#include "objects/KynObjectMixins.h"

class KynPlane;
class KynSphere;
class KynVector;

class KynCircle : public KynLinear, public KynWithNormal {
public:
    // CentreBoundaryPointAndPlane is only read from files.
    enum Kind {
        CentreBoundaryPointAndNormal = 0,
        SphereIntersection = 1,
        CentreRadiusVectorAndNormal = 2,
        CentreBoundaryPointAndPlane = 3,
        SpherePlaneIntersection = 4,
        CentreNormalAndRadiusTerm = 5,
        KindCount
    };

    // One row per construction kind in the common row shape.
    using Computation = bool (KynCircle::*)();
    using KindRow = KindTableRow<Computation>;
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

    KynCircle();

    // Define-as operations, one per kind, taking the parents in order.
    void DefineByCentreBoundaryPointAndNormal(KynPoint* centre, KynPoint* boundary,
                                              HasDirectionOrNormal* normal);
    void DefineAsSphereIntersection(KynSphere* first, KynSphere* second);
    void DefineByCentreRadiusVectorAndNormal(KynPoint* centre, KynVector* radius,
                                             HasDirectionOrNormal* normal);
    void DefineAsSpherePlaneIntersection(KynSphere* sphere, KynPlane* plane);
    void DefineWithRadiusTerm(KynPoint* centre, HasDirectionOrNormal* normal,
                              KynObject* radiusTerm);

    // The curve runs by the angle from the first axis towards the second.
    osg::Vec3f GetNearestPoint(osg::Vec3f& point) override;
    double GetParameterOf(osg::Vec3f& point) override;
    osg::Vec3f GetPointAt(double& parameter) override;

    // Not necessarily of unit length: the cut of two spheres has the centres' difference.
    osg::Vec3f GetNormal() override { return m_normal; }
    osg::Vec3f GetDirection() override { return m_normal; }
    osg::Vec3f GetCentre() const { return m_centre; }
    double GetRadius() const { return m_radius; }
    // The unit vectors at the angles 0 and π/2, brought up to date first.
    osg::Vec3f GetFirstAxis();
    osg::Vec3f GetSecondAxis();
    // The tube's turn of its z axis onto the normal.
    osg::Quat GetAttitude() const { return m_attitude; }
    // The drawn tube; null until the circle is realized.
    osg::Geometry* GetTube() const { return m_geometry.get(); }
    osg::PositionAttitudeTransform* GetTransform() const { return m_transform.get(); }

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_CIRCLE; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    KynLinear* AsLinear() override { return this; }
    osg::Vec3f GetAnchorPoint() override { return m_centre; }
    osg::Vec3f GetLabelPosition(double dx, double dy, double dz) override;
    osg::Vec3f GetLabelAnchor(double dx, double dy, double dz) override;

private:
    bool HasFiniteResult() const override;
    // Centre, normal and radius by the kind. False where the spheres do not cut each other in a
    // circle, the plane misses the sphere, or the parents do not fit the kind; the geometry then
    // stays as it was.
    bool ComputeFromParents();
    bool ComputeFromCentreAndBoundaryPoint();
    bool ComputeSphereIntersection();
    bool ComputeFromCentreAndRadiusVector();
    bool ComputeSpherePlaneIntersection();
    bool ComputeFromRadiusTerm();
    // The axes from the boundary point (kinds with one) or from a fixed direction, projected
    // into the circle's plane.
    void ComputeAxes();
    // Fills the vertex and normal arrays with the tube about the local z axis.
    void GenerateTube();
    void SetExportPoints();

    osg::ref_ptr<osg::PositionAttitudeTransform> m_transform;
    osg::Vec3f m_centre;
    osg::Vec3f m_normal;
    osg::Vec3f m_firstAxis{1.0f, 0.0f, 0.0f};
    osg::Vec3f m_secondAxis;
    osg::ref_ptr<osg::Geometry> m_geometry;
    double m_radius = 1.0;
    osg::ref_ptr<osg::Vec3Array> m_vertices;
    osg::ref_ptr<osg::Vec3Array> m_normals;
    osg::ref_ptr<osg::Vec4Array> m_colors;
    osg::Quat m_attitude;
    bool m_axesValid = false;
};
