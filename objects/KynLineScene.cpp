// KynLine: the cylinder that draws a line, segment or cylinder between its two points. It is
// tessellated once (shared by all lines) and placed, turned and scaled by a transform on every
// update.
#include <algorithm>
#include <osg/CullFace>

#include "objects/KynLine.h"
#include "objects/ShapeNodes.h"

namespace {

// Infinite lines are drawn this long, or twice their direction when that is longer.
const float InfiniteLineLength = 100.0f;
const float FlatCylinderHeight = 1e-6f;

} // namespace

float KynLine::InitialCylinderHeight() const {
    if (IsSegment())
        return (m_line->second - m_line->first).length();
    return std::max(InfiniteLineLength, 2.0f * m_line->span.length());
}

void KynLine::PlaceCylinder() {
    m_Zylinder->setCenter(m_line->first * 0.5f + m_line->second * 0.5f);
    m_Zylinder->setRadius(m_size);
    m_Zylinder->setRotation(RotationFromZAxis(m_line->span));
    if (IsSegment())
        m_Zylinder->setHeight((m_line->second - m_line->first).length());
    // A segment without length is drawn as a disc; a height of exactly 0 would leave the disc's
    // normals without a direction.
    const float height = std::max(m_Zylinder->getHeight(), FlatCylinderHeight);
    const float radius = m_Zylinder->getRadius();
    m_cylinderPlace->setMatrix(osg::Matrix::scale(radius, radius, height) *
                               osg::Matrix::rotate(m_Zylinder->getRotation()) *
                               osg::Matrix::translate(m_Zylinder->getCenter()));
}

void KynLine::Realize() {
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_shapeNode = geode;
    ComputeFromParents();
    m_Zylinder = new osg::Cylinder;
    m_Zylinder->setHeight(InitialCylinderHeight());
    m_cylinderPlace = new osg::MatrixTransform;
    PlaceCylinder();
    osg::ref_ptr<osg::ShapeDrawable> drawable = MakeUnitShapeDrawable(UnitShape::Cylinder, m_color);
    m_shapeDrawable = drawable;
    geode->addDrawable(drawable.get());
    m_cylinderPlace->addChild(geode.get());
    // Shadows draw the receiver on its own, so it carries its place.
    m_shadowReceiverNode = m_cylinderPlace;

    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    OwnStateSet()->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK),
                                        osg::StateAttribute::ON);
    OwnGroup()->addChild(m_cylinderPlace.get());
    MoveMaterialTo(*m_cylinderPlace);
    // The scale differs along the axis, so the normals are made unit length again.
    m_cylinderPlace->getStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    m_exportPoints = {m_line->first, m_line->second};
    FinishRealize(WithLabel);
}

void KynLine::RefreshCylinder() {
    MoveLabel();
    osg::ShapeDrawable* drawable = m_shapeDrawable.get();
    if (m_Zylinder.valid() && drawable) {
        PlaceCylinder();
        if (drawable->getColor() != m_color) {
            drawable->setColor(m_color);
            drawable->dirtyDisplayList();
        }
    }
    m_state->changed = false;
}

void KynLine::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    m_Zylinder = nullptr;
    m_cylinderPlace = nullptr;
}
