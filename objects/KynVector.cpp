// KynVector: construction, the define-as operations, start and end by kind, and the arrow.
#include "objects/KynVector.h"
#include "objects/FiniteResult.h"

#include <algorithm>
#include <cmath>
#include <osg/Geode>
#include <osg/Quat>

#include "geometry/Geometry.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"

namespace {

struct Ends {
    osg::Vec3f start;
    osg::Vec3f end;
};

// Vectors made from two vectors a and b. The difference a − b is drawn from the tip of b, so
// that for a common start it ends at the tip of a.
Ends Sum(KynVector& a, KynVector& b) {
    return {a.GetStart(), a.GetStart() + a.GetDirection() + b.GetDirection()};
}
Ends Difference(KynVector& a, KynVector& b) {
    return {b.GetEnd(), b.GetEnd() + a.GetDirection() - b.GetDirection()};
}
Ends CrossProduct(KynVector& a, KynVector& b) {
    return {a.GetStart(), a.GetStart() + (a.GetDirection() ^ b.GetDirection())};
}

struct ArrowShape {
    osg::Vec3f headCentre;
    float headRadius;
    float headHeight;
    osg::Vec3f shaftCentre;
    float shaftRadius;
    float shaftHeight;
    osg::Quat rotation;
};

// Turns the shapes' axis +z onto the unit direction. Along the z axis the cross product gives
// no axis: +z needs no turn, −z a half turn about y.
osg::Quat RotationOnto(const osg::Vec3f& unit) {
    const float length = unit.length();
    // An arrow of no length has no direction to turn to.
    if (length == 0.0f)
        return osg::Quat();
    double angle = std::acos(std::clamp(unit.z() / length, -1.0f, 1.0f));
    osg::Vec3f axis(-unit.y(), unit.x(), 0.0f);
    if (axis.length2() < 0.0001f) {
        axis.set(0.0f, 0.0f, 1.0f);
        if (unit.z() < 0.0f) {
            axis.set(0.0f, 1.0f, 0.0f);
            angle = osg::PI;
        }
    }
    return osg::Quat(angle, axis);
}

// The head is 25 sizes high, or half the arrow when that is less, with its tip at the end (a
// cone's centre lies a quarter of its height above its base); the shaft fills the rest.
ArrowShape MakeArrowShape(const osg::Vec3f& start, const osg::Vec3f& end, float size) {
    osg::Vec3f unit = end - start;
    const float length = unit.length();
    unit.normalize();
    ArrowShape arrow;
    arrow.headRadius = 8.0f * size;
    arrow.headHeight = std::min(25.0f * size, length / 2.0f);
    arrow.headCentre = end - unit * (0.75f * arrow.headHeight);
    arrow.shaftRadius = size;
    arrow.shaftHeight = length - arrow.headHeight;
    arrow.shaftCentre = (start + end) * 0.5f - unit * (arrow.headHeight / 2.0f);
    arrow.rotation = RotationOnto(unit);
    return arrow;
}

osg::ref_ptr<osg::ShapeDrawable> ArrowPiece(osg::Shape* shape) {
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(0.5f);
    return new osg::ShapeDrawable(shape, hints.get());
}

// Puts the new drawable where the old one was, or appends it when there was none.
void PlaceDrawable(osg::Geode& geode, osg::Drawable* old, osg::Drawable* fresh) {
    if (old)
        geode.replaceDrawable(old, fresh);
    else
        geode.addDrawable(fresh);
}

} // namespace

KynVector::KynVector() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Vektorfarbe"]);
    m_size = static_cast<float>(settings.DoubleValues["Vektorgr"]);
}

void KynVector::DefineByTwoPoints(KynPoint* start, KynPoint* end) {
    Define(PP, {start, end}, SetsChangedMark(FindRow(PP)));
}
void KynVector::DefineAsSum(KynVector* a, KynVector* b) {
    Define(VPV, {a, b}, SetsChangedMark(FindRow(VPV)));
}
void KynVector::DefineAsDifference(KynVector* minuend, KynVector* subtrahend) {
    Define(VMV, {minuend, subtrahend}, SetsChangedMark(FindRow(VMV)));
}
void KynVector::DefineAsCrossProduct(KynVector* a, KynVector* b) {
    Define(CrossProduct, {a, b}, SetsChangedMark(FindRow(CrossProduct)));
}

// Kinds outside the table compute nothing.
bool KynVector::ComputeFromParents() {
    const KindRow* row = FindRow(m_kind);
    if (!row)
        return false;
    const Computation compute = row->compute;
    if (!(this->*compute)())
        return false;
    m_direction = m_end - m_start;
    return true;
}

bool KynVector::ComputeFromTwoPoints() {
    KynPoint* start = ParentAs<KynPoint>(0);
    KynPoint* end = ParentAs<KynPoint>(1);
    if (!start || !end)
        return false;
    m_start = start->GetPosition();
    m_end = end->GetPosition();
    return true;
}

template <typename Rule> bool KynVector::ComputeFromTwoVectors(Rule rule) {
    KynVector* a = ParentAs<KynVector>(0);
    KynVector* b = ParentAs<KynVector>(1);
    if (!a || !b)
        return false;
    const Ends ends = rule(*a, *b);
    m_start = ends.start;
    m_end = ends.end;
    return true;
}

bool KynVector::ComputeSum() { return ComputeFromTwoVectors(Sum); }
bool KynVector::ComputeDifference() { return ComputeFromTwoVectors(Difference); }
bool KynVector::ComputeCrossProduct() { return ComputeFromTwoVectors(::CrossProduct); }

void KynVector::RebuildArrow(osg::Geode& geode) {
    const ArrowShape arrow = MakeArrowShape(m_start, m_end, m_size);
    m_head->setCenter(arrow.headCentre);
    m_head->setRadius(arrow.headRadius);
    m_head->setHeight(arrow.headHeight);
    m_head->setRotation(arrow.rotation);
    m_shaft->setCenter(arrow.shaftCentre);
    m_shaft->setRadius(arrow.shaftRadius);
    m_shaft->setHeight(arrow.shaftHeight);
    m_shaft->setRotation(arrow.rotation);

    // Fresh drawables rebuild their geometry from the edited shapes.
    osg::ref_ptr<osg::ShapeDrawable> head = ArrowPiece(m_head.get());
    osg::ref_ptr<osg::ShapeDrawable> shaft = ArrowPiece(m_shaft.get());
    PlaceDrawable(geode, m_headDrawable.get(), head.get());
    PlaceDrawable(geode, m_shapeDrawable.get(), shaft.get());
    m_headDrawable = head;
    m_shapeDrawable = shaft;
}

bool KynVector::HasFiniteResult() const { return AllFinite({m_start, m_end, m_direction}); }

void KynVector::Realize() {
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_shapeNode = geode;
    ComputeFromParents();
    m_head = new osg::Cone;
    m_shaft = new osg::Cylinder;
    RebuildArrow(*geode);
    OwnGroup()->addChild(geode.get());
    MoveMaterialTo(*geode);
    m_shadowReceiverNode = geode;
    m_exportPoints = {m_direction};
    FinishRealize(WithLabel);
}

void KynVector::Update() {
    ++m_state->updateCounter;
    // Only parents that do not fit the kind (a damaged file) leave a vector undefined.
    SetDefined(ComputeFromParents() && HasFiniteResult(), false);
    if (!m_state->batchMode)
        RefreshRowTexts();
    if (!m_state->batchMode && !m_hidden) {
        UpdateLabel();
        if (osg::Geode* geode = GetShapeGeode())
            RebuildArrow(*geode);
        m_state->changed = false;
    }
    m_exportPoints = {m_direction};
    if (!m_state->batchMode)
        RefreshTreeItemText();
}

void KynVector::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    m_shaft = nullptr;
    m_head = nullptr;
    m_headDrawable = nullptr;
}

// The label stands beside the point dx / 10 + 0.5 of the way from start to end.
osg::Vec3f KynVector::GetLabelPosition(double dx, double dy, double dz) {
    osg::Vec3f p, q;
    MakePerpendicularPair(m_direction, p, q);
    return GetLabelAnchor(dx, dy, dz) + p * static_cast<float>(dy) + q * static_cast<float>(dz);
}

osg::Vec3f KynVector::GetLabelAnchor(double dx, double, double) {
    const float along = static_cast<float>(dx) / 10.0f + 0.5f;
    return m_start + m_direction * along;
}
