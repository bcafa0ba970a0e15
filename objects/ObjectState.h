// ObjectState: the part of an object that every update reads and writes, kept apart from the
// object in one pool. Objects made one after another get neighbouring states, so an update plan
// running over many of them reads a few contiguous pages instead of one scattered object each.
#pragma once

#include <osg/Vec3f>

struct ObjectState {
    // A point's position; the other classes leave it alone.
    osg::Vec3f position{0.0f, 0.0f, 0.0f};
    int updateCounter = 0;
    bool ownDefined = true;
    bool inheritedDefined = true;
    bool batchMode = false;
    bool changed = false;
    // Set while the object waits for the next flush with its scene parts and tree row both
    // marked: marking it again changes nothing.
    bool fullyMarked = false;
    // Set when an update moved a point without moving its export point along.
    bool exportPointBehind = false;
};

// Holds one state of the pool for the lifetime of its object.
class ObjectStateHandle {
public:
    ObjectStateHandle();
    ~ObjectStateHandle();
    ObjectStateHandle(const ObjectStateHandle&) = delete;
    ObjectStateHandle& operator=(const ObjectStateHandle&) = delete;

    ObjectState* operator->() const { return m_state; }
    ObjectState& operator*() const { return *m_state; }
    ObjectState* get() const { return m_state; }

private:
    ObjectState* m_state;
};
