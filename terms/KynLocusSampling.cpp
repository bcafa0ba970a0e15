// KynLocus: binding the drivers and their carriers, the update that samples the grid by moving
// the drivers in batch mode, and the intersection curve of a plane with an object's geometry.
#include <algorithm>

#include <osg/Math>
#include <osgUtil/PlaneIntersector>

#include "objects/ConstructionDocument.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "terms/KynLocus.h"

namespace {

// The carrier a point of the given kind is bound to, as class T; only points are bound by
// their kind (terms and models number their kinds differently).
template <typename T> T* BoundCarrier(KynPoint* driver, int kind) {
    const KynObjectList parents = driver->GetParents();
    if (driver->GetType() != KYN_POINT || driver->GetKind() != kind || parents.empty())
        return nullptr;
    return dynamic_cast<T*>(parents[0]);
}

// The curve a driver runs on: a slider is its own curve; a point on a line or circle runs on it.
KynLinear* CurveCarrier(KynPoint* driver) {
    if (KynLinear* slider = driver->AsLinear())
        return slider;
    for (int kind : {PointKind::ONLINE, PointKind::ONCIRCLE})
        if (KynObject* carrier = BoundCarrier<KynObject>(driver, kind))
            return carrier->AsLinear();
    return nullptr;
}

osg::Vec3f PointOnCurve(KynLinear& curve, double parameter) { return curve.GetPointAt(parameter); }

// Puts the driver at the curve's point for the parameter. A slider is its own curve: the
// parameter sets its value, and its place in the overlay stays (its position is read and written
// in overlay pixels, so a round trip through the quiet setter would move it).
void PlaceOnCurve(KynPoint& driver, KynLinear& curve, double parameter) {
    const osg::Vec3f point = PointOnCurve(curve, parameter);
    if (driver.AsLinear() != &curve)
        driver.SetPositionQuiet(point);
}

// Puts a driver back where it stood before sampling; a slider never left.
void PutBack(KynPoint& driver, const osg::Vec3f& position) {
    if (!driver.AsLinear())
        driver.SetPositionQuiet(position);
    driver.Update();
    driver.UpdateBatchList();
}

// The step of a parameter that runs over range in count samples, first and last included.
float WholeRangeStep(double range, int count) {
    return count > 1 ? static_cast<float>(range / static_cast<float>(count - 1)) : 0.0f;
}

// The objects of the locus's construction after the driver and before the locus that lie on a
// path from the driver to the locus, in construction order. None while the locus belongs to no
// construction.
KynObjectList DependentsBetween(KynObject* driver, KynObject* locus) {
    KynObjectList between;
    const ConstructionDocument* document = locus->GetDocument();
    if (!document || !driver)
        return between;
    const KynObjectList& objects = document->GetObjects();
    auto it = std::find(objects.begin(), objects.end(), driver);
    KynObjectSet descendants;
    driver->CollectDescendants(descendants);
    for (; it != objects.end() && *it != locus; ++it)
        if (descendants.count(*it) && (*it)->HasDescendant(locus))
            between.push_back(*it);
    return between;
}

} // namespace

void KynLocus::BindDrivers() {
    m_Driver = ParentAs<KynPoint>(0);
    if (m_kind == PP || m_kind == PPP)
        m_SecondPoint = ParentAs<KynPoint>(1);
    if (m_kind == PC && m_parents.size() > 1)
        m_SweptCurve = m_parents[1]->AsLinear();
    if (m_kind == PPP)
        m_ThirdPoint = ParentAs<KynPoint>(2);
    if (!m_Driver)
        return;

    m_DriverCurve = CurveCarrier(m_Driver);
    m_DriverPlane = BoundCarrier<KynPlane>(m_Driver, PointKind::ONPLANE);
    m_DriverSphere = BoundCarrier<KynSphere>(m_Driver, PointKind::ONSPHERE);
    if (m_kind == PP && m_DriverCurve)
        m_IsCurve = true;
    if (m_IsCurve) {
        m_MeshRows = 7;
        m_SampleRows = 1;
    }
    if (m_kind == PPP && m_SecondPoint)
        m_Driver2Curve = CurveCarrier(m_SecondPoint);
}

// The kinds expect points with carriers and a curve where they sample one; anything else (a
// damaged file) is not sampled, and the locus stays defined with an empty grid.
bool KynLocus::ParentsFit() const {
    switch (m_kind) {
    case PP:
        return m_Driver && m_SecondPoint;
    case PPP:
        return m_Driver && m_SecondPoint && m_ThirdPoint && m_DriverCurve && m_Driver2Curve;
    case PC:
        return m_Driver && m_DriverCurve && m_SweptCurve;
    default:
        return false;
    }
}

void KynLocus::CollectDependents() {
    m_DriverDependents = DependentsBetween(m_Driver, this);
    if (m_kind == PPP)
        m_Driver2Dependents = DependentsBetween(m_SecondPoint, this);
}

void KynLocus::EnterBatch(bool makeDriversDefined) {
    m_Driver->SetBatchUpdate(true, &m_DriverDependents);
    if (m_kind == PPP)
        m_SecondPoint->SetBatchUpdate(true, &m_Driver2Dependents);
    if (!makeDriversDefined)
        return;
    m_Driver->SetDefined(true, false);
    if (m_kind == PPP)
        m_SecondPoint->SetDefined(true, false);
}

void KynLocus::LeaveBatch() {
    m_Driver->SetBatchUpdate(false, &m_DriverDependents);
    if (m_kind == PPP)
        m_SecondPoint->SetBatchUpdate(false, &m_Driver2Dependents);
}

void KynLocus::SampleGrid(bool boundLength) {
    const SampleStep step = FindRow(m_kind)->compute;
    const osg::Vec3f savedDriverPosition = m_Driver->GetPosition();
    if (m_kind == PPP)
        m_SavedDriver2Position = m_SecondPoint->GetPosition();

    const float wholeStep = WholeRangeStep(2.0 * osg::PI, m_Count);
    const float rowStep = WholeRangeStep(2.0 * osg::PI, m_SampleRows);
    const float polarStep = WholeRangeStep(osg::PI, m_Count);
    SampleParameters p;
    p.boundLength = boundLength;
    p.y = m_StartY;
    for (int j = 0; j < m_SampleRows; ++j) {
        m_Positions.emplace_back();
        m_Normals.emplace_back();
        m_Validity.emplace_back();
        p.b = static_cast<float>(j) * wholeStep;
        p.c = static_cast<float>(j) * rowStep;
        p.theta = static_cast<float>(j) * polarStep;
        p.x = m_StartX;
        for (int i = 0; i < m_Count; ++i) {
            p.a = static_cast<float>(i) * wholeStep;
            const bool valid = (this->*step)(p);
            m_Positions.back().push_back(m_CurrentSample);
            m_Normals.back().push_back(m_CurrentSample);
            m_Validity.back().push_back(valid);
            p.x += m_DX;
        }
        p.y += m_DY;
    }

    // The drivers go back to where they stood, and everything between follows.
    PutBack(*m_Driver, savedDriverPosition);
    if (m_kind == PPP)
        PutBack(*m_SecondPoint, m_SavedDriver2Position);
}

bool KynLocus::SampleDriverAndPoint(const SampleParameters& p) {
    if (m_DriverPlane)
        m_Driver->SetPositionQuiet(m_DriverPlane->PointFromPlaneCoordinates(p.x, p.y));
    if (m_DriverSphere)
        m_Driver->SetPositionQuiet(m_DriverSphere->PointFromAngles(p.theta, p.a));
    if (m_DriverCurve)
        PlaceOnCurve(*m_Driver, *m_DriverCurve, m_KeineKreisanpassung ? p.x : p.a);
    m_Driver->UpdateBatchList();
    m_CurrentSample = m_SecondPoint->GetPosition();
    return Judge(*m_SecondPoint, p);
}

bool KynLocus::SampleTwoDriversAndPoint(const SampleParameters& p) {
    PlaceOnCurve(*m_Driver, *m_DriverCurve, m_KeineKreisanpassung ? p.x : p.a);
    PlaceOnCurve(*m_SecondPoint, *m_Driver2Curve, m_KeineKreisanpassung2 ? p.y : p.b);
    m_Driver->UpdateBatchList();
    m_SecondPoint->UpdateBatchList();
    m_CurrentSample = m_ThirdPoint->GetPosition();
    return Judge(*m_ThirdPoint, p);
}

bool KynLocus::SampleDriverAndCurve(const SampleParameters& p) {
    PlaceOnCurve(*m_Driver, *m_DriverCurve, m_KeineKreisanpassung ? p.x : p.a);
    m_Driver->UpdateBatchList();
    m_CurrentSample = PointOnCurve(*m_SweptCurve, m_KeineKreisanpassung2 ? p.y : p.c);
    return Judge(*m_SweptCurve, p);
}

// A sample counts when the traced object is defined, also through its parents: an object on the
// way that failed stops the batch list and leaves the traced object at a stale position. Updates
// also drop samples 1000 units or more from the origin.
bool KynLocus::Judge(const KynObject& traced, const SampleParameters& p) const {
    return traced.IsDefined() && (!p.boundLength || m_CurrentSample.length2() < 1e6f);
}

void KynLocus::TraceIntersectionCurve() {
    m_MeshRows = 7;
    m_SampleRows = 1;
    m_Count = 0;
    m_IsCurve = true;
    KynObject* object = m_parents.empty() ? nullptr : m_parents[0];
    KynPlane* plane = ParentAs<KynPlane>(1);
    osg::ref_ptr<osg::Node> node = object ? object->GetSceneNode() : nullptr;
    if (!plane || !node.valid())
        return;

    const osg::Vec3f n = plane->GetNormal();
    const float offset = n * plane->GetSupportPoint();
    osg::ref_ptr<osgUtil::PlaneIntersector> intersector =
        new osgUtil::PlaneIntersector(osg::Plane(n.x(), n.y(), n.z(), -offset));
    osgUtil::IntersectionVisitor visitor(intersector.get());
    node->accept(visitor);
    if (!intersector->containsIntersections())
        return;

    // One row; the pieces are separated by an invalid sample so that nothing bridges them.
    m_Positions.emplace_back();
    m_Normals.emplace_back();
    m_Validity.emplace_back();
    // The pieces come in the coordinates of the drawable that was cut; a placed object (a model)
    // has them mapped into the scene by its transforms.
    for (const osgUtil::PlaneIntersector::Intersection& piece : intersector->getIntersections()) {
        for (const osg::Vec3d& point : piece.polyline) {
            const osg::Vec3f local(point);
            m_Positions[0].push_back(piece.matrix.valid() ? local * osg::Matrixf(*piece.matrix)
                                                          : local);
            m_Normals[0].push_back(local);
            m_Validity[0].push_back(true);
        }
        m_Positions[0].push_back(m_CurrentSample);
        m_Normals[0].push_back(m_CurrentSample);
        m_Validity[0].push_back(false);
    }
    m_Count = static_cast<int>(m_Positions[0].size());
}

// One run over the grid: the intersection curve, or the drivers moved in batch mode, which they
// stay in until LeaveBatch. Updates make the drivers defined first and drop far samples. Answers
// whether the drivers were moved.
bool KynLocus::Sample(bool inUpdate) {
    m_Positions.clear();
    m_Normals.clear();
    m_Validity.clear();
    bool sampled = false;
    if (m_kind == INTERSECTION_LINE) {
        TraceIntersectionCurve();
    } else if (ParentsFit()) {
        if (m_IsCurve) {
            m_MeshRows = 7;
            m_SampleRows = 1;
        }
        EnterBatch(inUpdate);
        SampleGrid(inUpdate);
        sampled = true;
    }
    // The curve's own samples, before a tube is put around them.
    if (m_IsCurve)
        m_CentreLine = m_Positions.empty() ? Row() : m_Positions[0];
    return sampled;
}

void KynLocus::Update() {
    if (m_Busy || (m_driverChanged && !m_state->batchMode)) {
        SetDefined(true, false);
        if (!m_state->batchMode && !m_Busy) {
            RefreshTreeItemText();
            UpdateLabel();
        }
        return;
    }
    ++m_state->updateCounter;
    m_Busy = true;
    const bool sampled = Sample(true);
    if (m_IsCurve && m_intersectionTarget)
        BuildPieceGroup(false);
    if (!m_state->batchMode && !m_hidden)
        BuildMesh(true);

    if (sampled)
        LeaveBatch();
    m_Busy = false;
    SetDefined(true, false);
    if (!m_state->batchMode) {
        RefreshTreeItemText();
        UpdateLabel();
    }
}
