// KynLine: the cylinder that draws a line, segment or cylinder between its two points. It is
// tessellated once (shared by all lines) and placed, turned and scaled by a transform on every
// update.
#include <algorithm>

#include "objects/KynLine.h"
#include "objects/ShapeNodes.h"
#include "objects/SharedStateSets.h"

namespace {

// Infinite lines are drawn this long, or twice their direction when that is longer.
const float InfiniteLineLength = 100.0f;

} // namespace

float KynLine::InitialCylinderHeight() const {
    if (IsSegment())
        return (m_line->second - m_line->first).length();
    return std::max(InfiniteLineLength, 2.0f * m_line->span.length());
}

// The cylinder follows the line's points by itself; m_Zylinder and the stored matrix are brought
// along here. An infinite line keeps the length it was drawn at first.
void KynLine::PlaceCylinder() {
    m_Zylinder->setCenter(m_line->first * 0.5f + m_line->second * 0.5f);
    m_Zylinder->setRadius(m_size);
    m_Zylinder->setRotation(RotationFromZAxis(m_line->span));
    if (IsSegment())
        m_Zylinder->setHeight((m_line->second - m_line->first).length());
    m_cylinderPlace->SetShape(m_size, IsSegment() ? 0.0f : m_Zylinder->getHeight());
    SyncScenePlaces();
}

void KynLine::SyncScenePlaces() {
    if (m_cylinderPlace.valid())
        m_cylinderPlace->SyncMatrix();
}

// A label beside the line moves only with a refresh.
void KynLine::TakeWhetherPlacedByState() {
    m_state->placedByState = m_cylinderPlace.valid() && !m_label.IsShowing();
}

void KynLine::Realize() {
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_shapeNode = geode;
    ComputeFromParents();
    m_Zylinder = new osg::Cylinder;
    m_Zylinder->setHeight(InitialCylinderHeight());
    m_cylinderPlace = new LinePlaceTransform(*m_line);
    PlaceCylinder();
    osg::ref_ptr<osg::ShapeDrawable> drawable = MakeUnitShapeDrawable(UnitShape::Cylinder, m_color);
    m_shapeDrawable = drawable;
    geode->addDrawable(drawable.get());
    m_cylinderPlace->addChild(geode.get());
    // Shadows draw the receiver on its own, so it carries its place.
    m_shadowReceiverNode = m_cylinderPlace;

    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    OwnStateSet()->setAttributeAndModes(SharedBackFaceCulling(), osg::StateAttribute::ON);
    OwnGroup()->addChild(m_cylinderPlace.get());
    MoveMaterialTo(*m_cylinderPlace);
    // The group draws with a state set shared among lines that draw alike; the line's own one
    // stays the place where its state is kept, and takes the group back once it gets a texture.
    OwnGroup()->setStateSet(SharedStateSetLike(*OwnStateSet()));
    // The scale differs along the axis, so the normals are made unit length again.
    m_cylinderPlace->getStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    m_exportPoints = {m_line->first, m_line->second};
    FinishRealize(WithLabel);
    TakeWhetherPlacedByState();
}

void KynLine::RefreshCylinder() {
    MoveLabel();
    osg::ShapeDrawable* drawable = m_shapeDrawable.get();
    if (m_Zylinder.valid() && drawable && m_cylinderPlace.valid()) {
        PlaceCylinder();
        if (drawable->getColor() != m_color) {
            drawable->setColor(m_color);
        }
    }
    TakeWhetherPlacedByState();
    m_state->changed = false;
}

// A cylinder that stays in a scene after the line is gone stands where the line stood.
void KynLine::LetGoOfPlace() {
    if (m_cylinderPlace.valid())
        m_cylinderPlace->Hold();
    m_state->placedByState = false;
}

KynLine::~KynLine() { LetGoOfPlace(); }

void KynLine::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    LetGoOfPlace();
    m_Zylinder = nullptr;
    m_cylinderPlace = nullptr;
}
