// StatePlacedTransform: the place read from the position, and syncing the stored matrices.
#include "objects/StatePlacedTransform.h"

#include <osg/NodeVisitor>

StatePlacedTransform::StatePlacedTransform(const osg::Vec3f& position, float scale)
    : m_position(&position), m_scale(scale) {
    setCullingActive(false);
    setMatrix(Place());
}

void StatePlacedTransform::HoldPosition() {
    m_heldPosition = *m_position;
    m_position = &m_heldPosition;
}

osg::Matrix StatePlacedTransform::Place() const {
    const float s = m_scale;
    const osg::Vec3f& p = *m_position;
    return osg::Matrix(s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, p.x(), p.y(), p.z(), 1);
}

void StatePlacedTransform::SyncMatrix() {
    const osg::Matrix place = Place();
    if (place != getMatrix())
        setMatrix(place);
}

bool StatePlacedTransform::computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const {
    if (_referenceFrame == RELATIVE_RF)
        matrix.preMult(Place());
    else
        matrix = Place();
    return true;
}

bool StatePlacedTransform::computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const {
    if (m_scale == 0.0f)
        return false;
    const double s = 1.0 / m_scale;
    const osg::Vec3d p(*m_position);
    const osg::Matrix inverse(s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, -p.x() * s, -p.y() * s,
                              -p.z() * s, 1);
    if (_referenceFrame == RELATIVE_RF)
        matrix.postMult(inverse);
    else
        matrix = inverse;
    return true;
}

namespace {

class PlaceSync : public osg::NodeVisitor {
public:
    PlaceSync() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Transform& transform) override {
        if (auto* placed = dynamic_cast<StatePlacedTransform*>(&transform))
            placed->SyncMatrix();
        traverse(transform);
    }
};

} // namespace

void SyncStatePlaces(osg::Node& node) {
    PlaceSync sync;
    node.accept(sync);
}
