// KynPoint: the position of each construction kind from its typed parent references, with the
// tolerances under which an intersection still counts.
#include <algorithm>
#include <cmath>

#include "geometry/Geometry.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TaggedText.h"
#include "objects/TermInterfaces.h"
#include "objects/Trace.h"

namespace {

// A line whose direction makes a smaller cosine with a plane's normal counts as parallel to it.
constexpr double ParallelToPlane = 0.0001;
// Two lines whose nearest points lie farther apart than this (squared) are skew.
constexpr float SkewDistanceSquared = 0.0001f;
// Two lines whose directions give no cross-product component above this are parallel.
constexpr float ParallelLines = 0.00001f;

// A line meets a circle's plane only where the cosine between its direction and the normal is at
// least this; below it the line runs in the plane, and a point found there has to lie in it as
// closely.
constexpr double InCirclePlane = 0.001;
// Two circles whose normals make a smaller sine lie in parallel planes.
constexpr double ParallelCircles = 0.01;
// Parallel circle planes closer than this share of the larger radius are one plane.
constexpr double CirclePlanesApart = 0.001;

// The plane's row n·x = n·P of a linear system.
void PlaneRow(KynPlane& plane, double row[4]) {
    const osg::Vec3f n = plane.GetNormal();
    row[0] = n.x();
    row[1] = n.y();
    row[2] = n.z();
    row[3] = n * plane.GetSupportPoint();
}

// A bound point's place on its carrier as the construction file keeps it. A moved point takes its
// place rounded so and stands where that place puts it: after saving and loading it stands there
// again, and the construction saves the same text. A place that is not finite (its computation
// overflowed) cannot be kept in a file, which would give the point another place after loading:
// the point keeps the place it had.
double StoredPlace(double place, double kept) {
    return std::isfinite(place) ? TextToDouble(DoubleToText(place)) : kept;
}
osg::Vec2f StoredPlace(const osg::Vec2f& place, const osg::Vec2f& kept) {
    if (!std::isfinite(place.x()) || !std::isfinite(place.y()))
        return kept;
    return {float(StoredPlace(place.x(), kept.x())), float(StoredPlace(place.y(), kept.y()))};
}

} // namespace

// A bound point has no place on a carrier that is undefined: only a new point meets one, since an
// update spreads the carrier's state to its points and leaves them be.

// On a plane: a moved point (changed mark set) is projected onto the plane and its plane
// coordinates follow; otherwise the point follows its coordinates as the plane moves. Following
// leaves the mark clear: set, it would have the next computation (the first update after
// loading) take the coordinates anew from the position, which rounding moves and a plane fallen
// together loses.
bool KynPoint::ComputeOnPlane() {
    if (!m_carrierPlane->IsDefined())
        return false;
    if (m_state->changed) {
        const osg::Vec3f foot = m_carrierPlane->ProjectPoint(m_state->position);
        m_place->surfaceCoordinates =
            StoredPlace(m_carrierPlane->GetPlaneCoordinates(foot), m_place->surfaceCoordinates);
        SetPosition(m_carrierPlane->PointFromPlaneCoordinates(m_place->surfaceCoordinates.x(),
                                                              m_place->surfaceCoordinates.y()));
    } else {
        SetPositionQuiet(m_carrierPlane->PointFromPlaneCoordinates(
            m_place->surfaceCoordinates.x(), m_place->surfaceCoordinates.y()));
    }
    return true;
}

// The same on a line or circle, with the line parameter or the angle.
bool KynPoint::ComputeOnCurve() {
    if (!m_carrierCurve->IsDefined())
        return false;
    if (m_state->changed) {
        // A line without direction answers the not-found marker as its nearest point, and
        // parameter 0 for any point: the point stands on its support point.
        osg::Vec3f foot = m_carrierCurve->GetNearestPoint(m_state->position);
        m_place->curveParameter =
            StoredPlace(m_carrierCurve->GetParameterOf(foot), m_place->curveParameter);
        SetPosition(m_carrierCurve->GetPointAt(m_place->curveParameter));
    } else {
        SetPositionQuiet(m_carrierCurve->GetPointAt(m_place->curveParameter));
    }
    return true;
}

bool KynPoint::ComputeLinePlaneIntersection() {
    osg::Vec3f crossing;
    if (!IntersectLineAndPlane(m_carrierLine->GetLineState(), *m_carrierPlane, crossing))
        return false;
    SetPosition(crossing);
    return true;
}

bool KynPoint::IntersectLineAndPlane(const LineState& line, KynPlane& plane, osg::Vec3f& crossing) {
    const osg::Vec3f d = line.direction;
    if (ArePerpendicular(d, plane.GetNormal(), ParallelToPlane))
        return false;
    const osg::Vec3f s = line.support;
    crossing = IntersectPlaneAndLine(plane.CreateOsgPlane(), s, s + d);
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

bool KynPoint::ComputeLineLineIntersection() {
    osg::Vec3f crossing;
    if (!IntersectLines(m_firstLine->GetLineState(), m_secondLine->GetLineState(), crossing))
        return false;
    SetPosition(crossing);
    return true;
}

// Solves S1 + t·a = S2 + s·b in the two coordinates where the directions differ most, then
// accepts the point only when the lines really meet there (they may be skew in the third).
bool KynPoint::IntersectLines(const LineState& g, const LineState& h, osg::Vec3f& crossing) {
    const osg::Vec3f& a = g.direction;
    const osg::Vec3f& b = h.direction;
    const osg::Vec3f& s1 = g.support;
    const osg::Vec3f& s2 = h.support;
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
    crossing = x;
    return true;
}

// The two crossing points of circles in one plane; for circles in different planes, the points
// of the line where their planes meet that lie on both.
bool KynPoint::ComputeCircleCircleIntersection() {
    const osg::Vec3f c1 = m_firstCircle->GetCentre(), c2 = m_secondCircle->GetCentre();
    const double r1 = m_firstCircle->GetRadius(), r2 = m_secondCircle->GetRadius();
    const osg::Vec3f n1 = m_firstCircle->GetNormal(), n2 = m_secondCircle->GetNormal();
    const double larger = std::max(std::fabs(r1), std::fabs(r2));
    const int which = m_kind == PointKind::KK1 ? 0 : 1;
    if (CirclesInParallelPlanes()) {
        // Parallel planes meet only when they are one plane.
        const osg::Vec3f unit = UnitVector(n1);
        osg::Vec3f x[2];
        if (!IsNegligible((c2 - c1) * unit, CirclePlanesApart, larger,
                          CoordinateScale({c1, c2}, larger)) ||
            !IntersectCoplanarCircles(c1, r1, c2, r2, unit, x[0], x[1]))
            return false;
        SetPosition(x[which]);
        return true;
    }
    Trace("Kreise nicht in einer Ebene\n");
    osg::Vec3f x0, w, x;
    if (!IntersectTwoPlanes(c1, n1, c2, n2, x0, w))
        return false;
    // Where the circles do not meet, the point is left on the line their planes share, nearest to
    // the first centre.
    SetPosition(x0);
    if (!IntersectCirclesAlongLine(x0, w, c1, r1, c2, r2, which, x))
        return false;
    SetPosition(x);
    return true;
}

bool KynPoint::CirclesInParallelPlanes() const {
    return AreParallel(m_firstCircle->GetNormal(), m_secondCircle->GetNormal(), ParallelCircles);
}

// Where the solve of these kinds fails, no position is nearer the truth than any other, and the
// point starts at the origin.
bool KynPoint::StartsAtOriginUnsolved() const {
    switch (m_kind) {
    case PointKind::EEE:
    case PointKind::KREIS_KUGEL1:
    case PointKind::KREIS_KUGEL2:
        return true;
    case PointKind::KK1:
    case PointKind::KK2:
        return CirclesInParallelPlanes();
    default:
        return false;
    }
}

// A line in the circle's plane meets it twice (or touches it); a line crossing the plane meets
// it at most once, which is the first point.
bool KynPoint::ComputeLineCircleIntersection() {
    const osg::Vec3f s = m_intersectingLine->GetSupportPoint();
    const osg::Vec3f d = m_intersectingLine->GetUnitDirection();
    const osg::Vec3f c = m_intersectedCircle->GetCentre();
    const double r = m_intersectedCircle->GetRadius();
    const osg::Vec3f m = UnitVector(m_intersectedCircle->GetNormal());
    if (ArePerpendicular(d, m, InCirclePlane)) {
        double roots[2];
        if (!IntersectLineAndSphere(s, d, c, r, roots))
            return false;
        const osg::Vec3f x = PointAlongLine(s, d, roots[m_kind == PointKind::LK1 ? 0 : 1]);
        if (!LiesInCirclePlane(c, r, m, x, InCirclePlane)) {
            Trace(
                wxString::Format("Loesung nicht senkrecht%g\n", std::fabs(m * UnitVector(x - c))));
            return false;
        }
        SetPosition(x);
        return true;
    }
    if (m_kind == PointKind::LK2)
        return false;
    osg::Vec3f x;
    if (!CrossPlaneOnCircle(c, r, m, s, d, x)) {
        Trace("Kreisebene geschnitten, Kreis passt nicht");
        return false;
    }
    SetPosition(x);
    return true;
}

bool KynPoint::ComputeLineSphereIntersection() {
    const osg::Vec3f s = m_intersectingLine->GetSupportPoint();
    const osg::Vec3f d = m_intersectingLine->GetUnitDirection();
    double roots[2];
    if (!IntersectLineAndSphere(s, d, m_intersectedSphere->GetCentre(),
                                m_intersectedSphere->GetRadius(), roots))
        return false;
    SetPosition(PointAlongLine(s, d, roots[m_kind == PointKind::LS1 ? 0 : 1]));
    return true;
}

bool KynPoint::ComputeCircleSphereIntersection() {
    osg::Vec3f x[2];
    if (!IntersectCircleAndSphere(
            m_intersectedCircle->GetCentre(), m_intersectedCircle->GetRadius(),
            m_intersectedCircle->GetNormal(), m_intersectedSphere->GetCentre(),
            m_intersectedSphere->GetRadius(), x[0], x[1]))
        return false;
    SetPosition(x[m_kind == PointKind::KREIS_KUGEL1 ? 0 : 1]);
    return true;
}

// The circle meets the plane where the line common to the circle's plane and the plane meets it;
// a touching line gives the first point only.
bool KynPoint::ComputeCirclePlaneIntersection() {
    const osg::Vec3f c = m_carrierCircle->GetCentre();
    const osg::Vec3f n = m_carrierCircle->GetNormal();
    osg::Vec3f q, w, x[2];
    bool two = false;
    if (!IntersectTwoPlanes(c, n, m_carrierPlane->GetSupportPoint(), m_carrierPlane->GetNormal(), q,
                            w) ||
        !IntersectLineAndCircle(c, m_carrierCircle->GetRadius(), n, q, w, x[0], x[1], two))
        return false;
    if (m_kind == PointKind::KREIS_EBENE2 && !two)
        return false;
    SetPosition(x[m_kind == PointKind::KREIS_EBENE1 ? 0 : 1]);
    return true;
}

// On a sphere: as on a plane, with the polar angle and the azimuth as coordinates.
bool KynPoint::ComputeOnSphere() {
    if (!m_carrierSphere->IsDefined())
        return false;
    if (m_state->changed) {
        const osg::Vec3f foot = m_carrierSphere->NearestPoint(m_state->position);
        m_place->surfaceCoordinates =
            StoredPlace(m_carrierSphere->GetAngles(foot), m_place->surfaceCoordinates);
        SetPosition(m_carrierSphere->PointFromAngles(m_place->surfaceCoordinates.x(),
                                                     m_place->surfaceCoordinates.y()));
    } else {
        SetPositionQuiet(m_carrierSphere->PointFromAngles(m_place->surfaceCoordinates.x(),
                                                          m_place->surfaceCoordinates.y()));
    }
    return true;
}

bool KynPoint::ComputeMidpoint() {
    SetPosition(MidpointOf(m_firstPoint->GetPosition(), m_secondPoint->GetPosition()));
    return true;
}

bool KynPoint::ComputeImage() {
    SetPosition(m_mapping->MapPoint(m_imageSource->GetPosition()));
    return true;
}

// A term whose value is a number or undefined gives no point.
bool KynPoint::ComputeFromTerm() {
    osg::Vec3f position;
    if (!m_definingTerm->GetVectorValue(position))
        return false;
    SetPosition(position);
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
