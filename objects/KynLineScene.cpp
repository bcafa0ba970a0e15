// KynLine: the cylinder that draws a line, segment or cylinder between its two points, built
// once and edited in place on every update.
#include <algorithm>
#include <osg/CullFace>

#include "objects/KynLine.h"
#include "objects/ShapeNodes.h"

namespace {

// Infinite lines are drawn this long, or twice their direction when that is longer.
const float InfiniteLineLength = 100.0f;

} // namespace

float KynLine::InitialCylinderHeight() const {
    if (IsSegment())
        return (m_Punkt2 - m_Punkt1).length();
    return std::max(InfiniteLineLength, 2.0f * m_Richtungsvektor.length());
}

void KynLine::PlaceCylinder() {
    m_Zylinder->setCenter(m_Punkt1 * 0.5f + m_Punkt2 * 0.5f);
    m_Zylinder->setRadius(m_size);
    m_Zylinder->setRotation(RotationFromZAxis(m_Richtungsvektor));
    if (IsSegment())
        m_Zylinder->setHeight((m_Punkt2 - m_Punkt1).length());
}

void KynLine::Realize() {
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_spareNode0 = geode;
    ComputeFromParents();
    m_Zylinder = new osg::Cylinder;
    m_Zylinder->setHeight(InitialCylinderHeight());
    PlaceCylinder();
    osg::ref_ptr<osg::ShapeDrawable> drawable = MakeShapeDrawable(m_Zylinder.get(), m_color);
    m_spareNode2 = drawable;
    geode->addDrawable(drawable.get());
    m_shadowReceiverNode = geode;

    SetRenderBinByAlpha(*m_stateSet, m_color);
    m_stateSet->setMode(GL_BLEND, osg::StateAttribute::ON);
    m_stateSet->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK),
                                     osg::StateAttribute::ON);
    m_ownGroup->addChild(geode.get());
    MoveMaterialTo(*geode);
    m_sceneNode = m_ownGroup;
    AddToObjectTree();
    CreateLabel();
    m_exportPoints = {m_Punkt1, m_Punkt2};
}

void KynLine::RefreshCylinder() {
    UpdateLabel();
    osg::ShapeDrawable* drawable =
        m_spareNode2.valid() ? dynamic_cast<osg::ShapeDrawable*>(m_spareNode2.get()) : nullptr;
    if (m_Zylinder.valid() && drawable) {
        PlaceCylinder();
        drawable->setColor(m_color);
        // A shape drawable is geometry made from its shape: it follows the edits only when
        // built again.
        drawable->build();
        drawable->dirtyDisplayList();
        drawable->dirtyBound();
    }
    m_changed = false;
}

void KynLine::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    m_Zylinder = nullptr;
}
