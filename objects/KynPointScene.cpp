// KynPoint: the scene node (a box or sphere marker and the label), built once by Realize and
// moved by every update without rebuilding its geometry.
#include <osg/Geode>
#include <osg/ShapeDrawable>

#include "objects/KynPoint.h"

namespace {

// The marker's tessellation about the origin: a sphere of radius 1 or a box of half edge 1.
osg::ShapeDrawable* MakeMarkerPrototype(bool box) {
    osg::ref_ptr<osg::Shape> shape;
    if (box)
        shape = new osg::Box(osg::Vec3f(), 2.0f);
    else
        shape = new osg::Sphere(osg::Vec3f(), 1.0f);
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(0.5f);
    osg::ref_ptr<osg::ShapeDrawable> drawable = new osg::ShapeDrawable(shape.get(), hints.get());
    // Kept for the whole run: released at exit, it could outlive the graphics state it refers to.
    return drawable.release();
}

// Every marker of a shape shares one tessellation (it is never edited: the marker moves and
// scales by its transform); each drawable has a colour of its own.
osg::ref_ptr<osg::ShapeDrawable> MakeMarkerDrawable(bool box) {
    static osg::ShapeDrawable* const prototypes[2] = {MakeMarkerPrototype(false),
                                                      MakeMarkerPrototype(true)};
    osg::ref_ptr<osg::ShapeDrawable> drawable =
        new osg::ShapeDrawable(*prototypes[box ? 1 : 0], osg::CopyOp::SHALLOW_COPY);
    drawable->setColorArray(new osg::Vec4Array(osg::Array::BIND_OVERALL, 1));
    return drawable;
}

} // namespace

void KynPoint::Realize() {
    // Object-line intersection points take their candidates and first position by their own
    // rules, which never pair candidates or make the point undefined.
    if (m_kind == PointKind::OSG_INTERSECT)
        RealizeObjectLineIntersection();
    else if (m_kind == PointKind::OSG_INTERSECT_SECONDARY)
        RealizeFurtherIntersection();
    else
        TakeFirstPosition();
    PrepareRenderState();
    m_labelFontSize = 4.0 * m_size;
    CreateLabel();
    BuildMarker();
    AddToObjectTree();
    m_exportPoints = {m_position};
}

// Realize never makes the point undefined: where the kind finds no position, the point stays where
// it is until the first update decides.
void KynPoint::TakeFirstPosition() {
    const osg::Vec3f before = m_position;
    if (!ComputeByKind())
        m_position = before;
}

// The marker's drawable carries the colour, so the shared state set keeps no material.
void KynPoint::PrepareRenderState() {
    m_stateSet->removeAttribute(m_material.get());
    ApplyRenderingHint();
    m_stateSet->setMode(GL_BLEND, osg::StateAttribute::ON);
    m_ownGroup->setStateSet(m_stateSet.get());
}

void KynPoint::ApplyRenderingHint() {
    const int hint =
        m_color.a() < 1.0f ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN;
    if (m_stateSet->getRenderingHint() != hint)
        m_stateSet->setRenderingHint(hint);
}

// The marker is moved and scaled by its transform, so that an update never rebuilds it. Free points
// and points on a carrier are boxes, the others spheres; the choice stays when the point is bound
// or released later.
void KynPoint::BuildMarker() {
    const bool known = m_kind >= 0 && m_kind < PointKind::Count;
    osg::ref_ptr<osg::ShapeDrawable> drawable =
        MakeMarkerDrawable(known && RowOf(m_kind).boxMarker && !m_lightFlag);
    m_markerShape = drawable->getShape();
    drawable->setColor(m_color);

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(drawable.get());
    // The scale is uniform, so rescaling the normals keeps the lighting of the unscaled shape.
    geode->getOrCreateStateSet()->setMode(GL_RESCALE_NORMAL, osg::StateAttribute::ON);
    m_markerPlace = new osg::MatrixTransform;
    m_markerPlace->addChild(geode.get());
    m_ownGroup->addChild(m_markerPlace.get());

    // Whoever takes the marker on its own (the light's group, a shadow receiver) takes it with
    // its place.
    m_spareNode0 = m_markerPlace;
    m_spareNode2 = drawable;
    m_sceneNode = m_ownGroup;
    m_shadowReceiverNode = m_markerPlace;
    RefreshMarker();
}

void KynPoint::RefreshMarker() {
    if (!m_markerPlace.valid())
        return;
    m_markerPlace->setMatrix(osg::Matrix::scale(m_size, m_size, m_size) *
                             osg::Matrix::translate(m_position));
    ApplyRenderingHint();
    auto* drawable = dynamic_cast<osg::ShapeDrawable*>(m_spareNode2.get());
    if (drawable && drawable->getColor() != m_color) {
        drawable->setColor(m_color);
        drawable->dirtyDisplayList();
    }
}

void KynPoint::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    m_markerShape = nullptr;
    m_markerPlace = nullptr;
}
