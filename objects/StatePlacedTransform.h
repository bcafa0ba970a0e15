// StatePlacedTransform: transforms that take their place from an object's state whenever the
// scene is drawn or picked, so that moving the object writes nothing into the scene.
#pragma once

#include <osg/MatrixTransform>

#include "objects/ObjectState.h"

// The matrix it stores, which a scene export writes and cached bounds were computed from,
// catches up only in SyncMatrix (see SyncMovedPlaces); so that no stale bound hides it, culling is
// off for it (and thereby for the groups above it).
class StatePlacedTransform : public osg::MatrixTransform {
public:
    // Stores the current place as the matrix; a changed matrix dirties the bounds above.
    void SyncMatrix();
    // Keeps the place it has now from here on, for a transform that outlives the state it follows.
    void Hold();

    bool computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const override;
    bool computeWorldToLocalMatrix(osg::Matrix& matrix, osg::NodeVisitor*) const override;

protected:
    StatePlacedTransform() { setCullingActive(false); }
    // Where the children stand by the state as it is now.
    virtual osg::Matrix Place() const = 0;

private:
    osg::Matrix Current() const { return m_held ? getMatrix() : Place(); }

    bool m_held = false;
};

// Scales its children by a factor and moves them to a point's position.
class PointPlaceTransform final : public StatePlacedTransform {
public:
    PointPlaceTransform(const osg::Vec3f& position, float scale);
    void SetScale(float scale) { m_scale = scale; }

private:
    osg::Matrix Place() const override;

    const osg::Vec3f& m_position;
    float m_scale;
};

// Stretches the unit cylinder along the z axis between a line's two points: a segment as long
// as it is, any other line at a fixed length, centred between the points.
class LinePlaceTransform final : public StatePlacedTransform {
public:
    explicit LinePlaceTransform(const LineState& line) : m_line(line) {}
    // A length of 0 or less: as long as the segment between the points.
    void SetShape(float radius, float length) {
        m_radius = radius;
        m_length = length;
    }

private:
    osg::Matrix Place() const override;

    const LineState& m_line;
    float m_radius = 1.0f;
    float m_length = 0.0f;
};
