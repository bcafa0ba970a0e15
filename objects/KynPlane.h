// KynPlane: an unbounded plane through three points, through a point along two vectors, or
// through a point with the normal of another object. Points bound to it, loci and the view place
// themselves by plane coordinates (s, t) along two unit axes u and v in the plane. Life cycle,
// kinds and geometry in KynPlane.cpp; texts in KynPlaneText.cpp.
#pragma once

#include <osg/Plane>
#include <osg/Vec2f>

#include "geometry/TriangleIntersection.h"
#include "objects/KindTable.h"
#include "objects/KynFlatSurface.h"

class KynPoint;
class KynVector;

class KynPlane : public KynFlatSurface {
public:
    // PN and PNG differ only in number and name; PNG is made by the perpendicular-or-parallel
    // plane command.
    enum Kind { PPP = 0, PVV = 1, PN = 2, PNG = 3, KindCount };

    // One row per construction kind in the common row shape.
    using Computation = void (KynPlane::*)();
    using KindRow = KindTableRow<Computation>;
    // The row of a kind read from anywhere; null outside the table.
    static const KindRow* FindRow(int kind);

    KynPlane();

    // Define-as operations, one per kind, taking the parents in order.
    void DefineByThreePoints(KynPoint* a, KynPoint* b, KynPoint* c);
    void DefineByPointAndTwoVectors(KynPoint* point, KynVector* first, KynVector* second);
    void DefineByPointAndNormal(KynPoint* point, HasDirectionOrNormal* carrier);
    void DefineByPointPerpendicularOrParallel(KynPoint* point, HasDirectionOrNormal* carrier);

    // Plane coordinates: the point P + s·u + t·v, and back. They invert each other because u and
    // v are orthonormal once the plane is computed.
    osg::Vec3f PointFromPlaneCoordinates(float s, float t) const;
    osg::Vec2f GetPlaneCoordinates(const osg::Vec3f& point) const;
    // The foot of the perpendicular from point; (1000, 1000, 1000) for a plane without normal.
    osg::Vec3f ProjectPoint(const osg::Vec3f& point) const;
    // The plane as n·x = n·P, for the shared intersection routines.
    osg::Plane CreateOsgPlane() const;
    Plane3d GetWm4Plane() const;

    osg::Vec3f GetNormal() override { return m_normal; }
    osg::Vec3f GetSupportPoint() const { return m_supportPoint; }
    // The drawing axes: unit vectors in the plane, v = n × u.
    osg::Vec3f GetAxisU() const { return m_axisU; }
    osg::Vec3f GetAxisV() const { return m_axisV; }

    // A plane's extent is never below this: a smaller size set through the window becomes it, and
    // a smaller one read from a text becomes the full size, as older files expect.
    static constexpr float MinimumSize = 0.5f;
    void SetSize(float size) override;

    bool Load(const TagText& text) override;
    wxString Save() override;
    int GetType() const override { return KYN_PLANE; }
    wxString Describe() override;
    void Update() override;
    void Realize() override;
    osg::Vec3f GetAnchorPoint() override { return m_supportPoint; }
    osg::Vec3f GetLabelPosition(double dx, double dy, double dz) override;
    osg::Vec3f GetLabelAnchor(double dx, double dy, double dz) override;
    wxString TreeItemText() const override;
    wxString GetKindName() override;

private:
    bool HasFiniteResult() const override;
    // Takes the parents the kind needs, each as its class.
    void CacheParents();
    // Support point, spanning vectors and normal from the cached parents. Parents that do not
    // fit the kind leave the plane where its text put it.
    void ComputeFromParents();
    void ComputeFromThreePoints();
    void ComputeFromPointAndTwoVectors();
    void ComputeFromPointAndNormal();
    // The first axis when there is no earlier one to follow.
    osg::Vec3f StartingAxis() const;
    // The earlier first axis carried into the recomputed plane along the normal.
    osg::Vec3f FollowingAxis() const;
    // v = n × u, then both made unit length.
    void SetAxes(const osg::Vec3f& u);
    // The drawn square around the support point, its diagonals along u and v, and its normal.
    std::vector<osg::Vec3f> SquareCorners() const;
    osg::Vec3f SquareNormal() const;

    osg::Vec3f m_supportPoint;
    osg::Vec3f m_span1;
    osg::Vec3f m_span2;
    osg::Vec3f m_normal{1.0f, 1.0f, 1.0f};
    osg::Vec3f m_axisU;
    osg::Vec3f m_axisV;
    KynPoint* m_cornerA = nullptr;
    KynPoint* m_cornerB = nullptr;
    KynPoint* m_cornerC = nullptr;
    KynVector* m_firstVector = nullptr;
    KynVector* m_secondVector = nullptr;
    HasDirectionOrNormal* m_normalCarrier = nullptr;
};
