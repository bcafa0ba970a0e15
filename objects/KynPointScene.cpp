// KynPoint: the scene node (a box or sphere marker and the label), built once by Realize. Both
// hang below transforms that follow the position, so that a move writes nothing into the scene.
#include <osg/ShapeDrawable>

#include "objects/KynPoint.h"
#include "objects/ShapeNodes.h"
#include "objects/SharedStateSets.h"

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
    // A new point's label grows with its marker; one read from a text keeps the size it holds.
    if (!m_labelFromText)
        m_label.fontSize = 4.0 * m_size;
    BuildMarker();
    m_exportPoints = {m_state->position};
    FinishRealize(WithLabel);
}

// Realize never makes the point undefined: where the kind finds no position, the point stays where
// it is until the first update decides, except where a solve of its parents failed: then it starts
// at the origin, so that where it stood before (a loaded position, say) is not kept and stored.
// A point bound to a carrier that found its place on it keeps that place from now on, as one
// loaded with its place does: its first update follows the carrier rather than projecting the
// point anew, so that undoing a move of the carrier gives it back where it was made.
void KynPoint::TakeFirstPosition() {
    const bool known = m_kind >= 0 && m_kind < PointKind::Count;
    const bool computed = ComputeByKind();
    if (!computed && known && ParentsFit() && StartsAtOriginUnsolved())
        SetPosition(osg::Vec3f());
    const bool bound = IsOnCurve() || m_kind == PointKind::ONPLANE || m_kind == PointKind::ONSPHERE;
    if (computed && bound && HasFiniteResult())
        m_state->changed = false;
}

// The marker's drawable carries the colour, so the shared state set keeps no material. The
// marker's scale is uniform, so rescaling the normals keeps the lighting of the unscaled shape.
void KynPoint::PrepareRenderState() {
    OwnStateSet()->removeAttribute(OwnMaterial());
    OwnStateSet()->setMode(GL_RESCALE_NORMAL, osg::StateAttribute::ON);
    TakeLookByAlpha();
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    OwnGroup()->setStateSet(OwnStateSet());
}

// The marker is moved and scaled by its transform, so that an update never rebuilds it. Free points
// and points on a carrier are boxes, the others spheres; the choice stays when the point is bound
// or released later.
void KynPoint::BuildMarker() {
    const KindRow* row = FindRow(m_kind);
    const bool box = row && row->boxMarker && !m_lightFlag;
    osg::ref_ptr<osg::ShapeDrawable> drawable =
        MakeUnitShapeDrawable(box ? UnitShape::MarkerBox : UnitShape::MarkerSphere, m_color);
    m_markerShape = drawable->getShape();

    m_markerPlace = new PointPlaceTransform(m_state->position, m_size);
    m_markerPlace->addChild(drawable.get());
    OwnGroup()->addChild(m_markerPlace.get());
    m_labelPlace = new PointPlaceTransform(m_state->position, 1.0f);
    OwnGroup()->addChild(m_labelPlace.get());
    m_state->placedByState = true;

    // Whoever takes the marker on its own (the light's group, a shadow receiver) takes it with
    // its place.
    m_shapeNode = m_markerPlace;
    m_shapeDrawable = drawable;
    m_sceneNode = OwnGroup();
    m_shadowReceiverNode = m_markerPlace;
    ShowMarkerColor();
    RefreshMarker();
}

// The drawing follows the position by itself; a refresh brings the stored matrices along, for
// the bounds and the scene export.
void KynPoint::RefreshMarker() {
    if (!m_markerPlace.valid())
        return;
    m_markerPlace->SetScale(m_size);
    SyncScenePlaces();
    if (m_color != m_markerColor)
        ShowMarkerColor();
}

void KynPoint::SyncScenePlaces() {
    for (StatePlacedTransform* place : {m_markerPlace.get(), m_labelPlace.get()})
        if (place)
            place->SyncMatrix();
}

osg::Group& KynPoint::LabelGroup() {
    return m_labelPlace.valid() ? *m_labelPlace : KynObject::LabelGroup();
}

LabelPlace KynPoint::CurrentLabelPlace() {
    if (!m_labelPlace.valid())
        return KynObject::CurrentLabelPlace();
    return {osg::Vec3f(m_label.displacement), osg::Vec3f()};
}

// The group draws with a state set shared among points that draw alike; the point's own one
// stays the place where its state is kept.
void KynPoint::ShowMarkerColor() {
    m_markerColor = m_color;
    TakeLookByAlpha();
    OwnGroup()->setStateSet(SharedStateSetLike(*OwnStateSet()));
    osg::ShapeDrawable* drawable = m_shapeDrawable.get();
    if (drawable && drawable->getColor() != m_color) {
        drawable->setColor(m_color);
    }
}

// Markers are closed: an opaque one hides its back faces behind its front faces, and the renderer
// need not set them up at all; through a see-through one they show.
void KynPoint::TakeLookByAlpha() {
    osg::StateSet& state = *OwnStateSet();
    SetRenderBinByAlpha(state, m_color);
    const bool culled = state.getAttribute(osg::StateAttribute::CULLFACE) != nullptr;
    if (m_color.a() < 1.0f && culled)
        state.removeAttribute(osg::StateAttribute::CULLFACE);
    else if (m_color.a() >= 1.0f && !culled)
        state.setAttributeAndModes(SharedBackFaceCulling(), osg::StateAttribute::ON);
}

// Transforms that stay in a scene after the point is gone stand where the point stood.
void KynPoint::LetGoOfPlaces() {
    for (StatePlacedTransform* place : {m_markerPlace.get(), m_labelPlace.get()})
        if (place)
            place->Hold();
    m_state->placedByState = false;
}

KynPoint::~KynPoint() { LetGoOfPlaces(); }

void KynPoint::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    LetGoOfPlaces();
    m_markerShape = nullptr;
    m_markerPlace = nullptr;
    m_labelPlace = nullptr;
}
