// KynPoint: the position of each construction kind from its typed parent references, with the
// tolerances under which an intersection still counts.
#include <cmath>

#include "objects/Geometry.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

// A line crossing a plane at a smaller |direction · normal| counts as parallel to it.
constexpr float ParallelToPlane = 0.0001f;
// Two lines whose nearest points lie farther apart than this (squared) are skew.
constexpr float SkewDistanceSquared = 0.0001f;
// Two lines whose directions give no cross-product component above this are parallel.
constexpr float ParallelLines = 0.00001f;

// The plane's row n·x = n·P of a linear system.
void PlaneRow(KynPlane& plane, double row[4]) {
    const osg::Vec3f n = plane.GetNormal();
    row[0] = n.x();
    row[1] = n.y();
    row[2] = n.z();
    row[3] = n * plane.GetSupportPoint();
}

} // namespace

// On a plane: a moved point (changed mark set) is projected onto the plane and its plane
// coordinates follow; otherwise the point follows its coordinates as the plane moves.
bool KynPoint::ComputeOnPlane() {
    if (m_changed) {
        SetPosition(m_carrierPlane->ProjectPoint(m_position));
        m_surfaceCoordinates = m_carrierPlane->GetPlaneCoordinates(m_position);
    } else {
        SetPosition(m_carrierPlane->PointFromPlaneCoordinates(m_surfaceCoordinates.x(),
                                                              m_surfaceCoordinates.y()));
    }
    return true;
}

// The same on a line or circle, with the line parameter or the angle.
bool KynPoint::ComputeOnCurve() {
    if (m_changed) {
        SetPosition(m_carrierCurve->GetNearestPoint(m_position));
        m_curveParameter = m_carrierCurve->GetParameterOf(m_position);
    } else {
        SetPosition(m_carrierCurve->GetPointAt(m_curveParameter));
    }
    return true;
}

bool KynPoint::ComputeLinePlaneIntersection() {
    const osg::Vec3f d = m_carrierLine->GetUnitDirection();
    if (std::fabs(d * m_carrierPlane->GetNormal()) < ParallelToPlane)
        return false;
    const osg::Vec3f s = m_carrierLine->GetSupportPoint();
    SetPosition(IntersectPlaneAndLine(m_carrierPlane->CreateOsgPlane(), s, s + d));
    return true;
}

bool KynPoint::ComputeThreePlaneIntersection() {
    double rows[3][4];
    PlaneRow(*m_firstPlane, rows[0]);
    PlaneRow(*m_secondPlane, rows[1]);
    PlaneRow(*m_thirdPlane, rows[2]);
    double solution[3];
    if (!SolveGauss(rows, 3, solution))
        return false;
    SetPosition(ToVec3f(solution[0], solution[1], solution[2]));
    return true;
}

// Solves S1 + t·a = S2 + s·b in the two coordinates where the directions differ most, then
// accepts the point only when the lines really meet there (they may be skew in the third).
bool KynPoint::ComputeLineLineIntersection() {
    const osg::Vec3f a = m_firstLine->GetUnitDirection();
    const osg::Vec3f b = m_secondLine->GetUnitDirection();
    const osg::Vec3f s1 = m_firstLine->GetSupportPoint();
    const osg::Vec3f s2 = m_secondLine->GetSupportPoint();
    const float xy = std::fabs(a.x() * b.y() - a.y() * b.x());
    const float xz = std::fabs(a.x() * b.z() - a.z() * b.x());
    const float yz = std::fabs(a.y() * b.z() - a.z() * b.y());
    int i = 1, j = 2;
    if (xy > xz && xy > yz)
        i = 0, j = 1;
    else if (xz > yz)
        i = 0, j = 2;
    else if (yz < ParallelLines)
        return false;

    double rows[2][4] = {{-a[i], b[i], s1[i] - s2[i], 0.0}, {-a[j], b[j], s1[j] - s2[j], 0.0}};
    double ts[2];
    if (!SolveGauss(rows, 2, ts))
        return false;
    const osg::Vec3f x = s1 + a * static_cast<float>(ts[0]);
    const osg::Vec3f y = s2 + b * static_cast<float>(ts[1]);
    if ((x - y).length2() > SkewDistanceSquared)
        return false;
    SetPosition(x);
    return true;
}

bool KynPoint::ComputeMidpoint() {
    SetPosition(m_firstPoint->GetPosition() * 0.5f + m_secondPoint->GetPosition() * 0.5f);
    return true;
}

bool KynPoint::ComputeImage() {
    SetPosition(m_mapping->MapPoint(m_imageSource->GetPosition()));
    return true;
}

// A term whose value is a number or undefined gives no point.
bool KynPoint::ComputeFromTerm() {
    const KynAlgObject value = m_definingTerm->GetValue();
    if (!value.IsVector())
        return false;
    SetPosition(osg::Vec3f(value.GetX(), value.GetY(), value.GetZ()));
    return true;
}

bool KynPoint::ComputeOnPoint() {
    SetPosition(m_boundToPoint->GetPosition());
    return true;
}

bool KynPoint::ComputeVectorTip() {
    SetPosition(m_tipVector->GetEnd());
    return true;
}
