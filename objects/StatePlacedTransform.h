// StatePlacedTransform: a transform that takes its place from an object's position whenever the
// scene is drawn or picked, so that moving the object writes nothing into the scene.
#pragma once

#include <osg/MatrixTransform>

// Scales its children by a fixed factor and moves them to the position it follows. The matrix it
// stores, which a scene export writes and cached bounds were computed from, catches up only in
// SyncMatrix; so that no stale bound hides it, culling is off for it (and thereby for the groups
// above it).
class StatePlacedTransform : public osg::MatrixTransform {
public:
    // The position must outlive the transform's use, or be let go with HoldPosition.
    StatePlacedTransform(const osg::Vec3f& position, float scale);

    void SetScale(float scale) { m_scale = scale; }
    // Keeps the position as it is now, for a transform that outlives the object it followed.
    void HoldPosition();
    // Stores the current place as the matrix; a changed matrix dirties the bounds above.
    void SyncMatrix();

    bool computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const override;
    bool computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const override;

private:
    osg::Matrix Place() const;

    const osg::Vec3f* m_position;
    osg::Vec3f m_heldPosition;
    float m_scale;
};

// Syncs every state-placed transform below the node, before bounds or stored matrices are read.
void SyncStatePlaces(osg::Node& node);
