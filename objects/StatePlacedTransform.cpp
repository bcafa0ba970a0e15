// StatePlacedTransform: the places read from the states, and syncing the stored matrices.
#include "objects/StatePlacedTransform.h"

#include <algorithm>

#include "objects/ShapeNodes.h"

void StatePlacedTransform::SyncMatrix() {
    const osg::Matrix place = Current();
    if (place != getMatrix())
        setMatrix(place);
}

void StatePlacedTransform::Hold() {
    SyncMatrix();
    m_held = true;
}

bool StatePlacedTransform::computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const {
    if (_referenceFrame == RELATIVE_RF)
        matrix.preMult(Current());
    else
        matrix = Current();
    return true;
}

bool StatePlacedTransform::computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const {
    osg::Matrix inverse;
    if (!inverse.invert(Current()))
        return false;
    if (_referenceFrame == RELATIVE_RF)
        matrix.postMult(inverse);
    else
        matrix = inverse;
    return true;
}

PointPlaceTransform::PointPlaceTransform(const osg::Vec3f& position, float scale)
    : m_position(position), m_scale(scale) {
    SyncMatrix();
}

osg::Matrix PointPlaceTransform::Place() const {
    const float s = m_scale;
    const osg::Vec3f& p = m_position;
    return osg::Matrix(s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, p.x(), p.y(), p.z(), 1);
}

// A segment without length is drawn as a disc; a length of exactly 0 would leave the disc's
// normals without a direction.
osg::Matrix LinePlaceTransform::Place() const {
    const float FlatLength = 1e-6f;
    const float length = m_length > 0.0f ? m_length : (m_line.second - m_line.first).length();
    return osg::Matrix::scale(m_radius, m_radius, std::max(length, FlatLength)) *
           osg::Matrix::rotate(RotationFromZAxis(m_line.span)) *
           osg::Matrix::translate(m_line.first * 0.5f + m_line.second * 0.5f);
}
