// ObjectState and LineState: what an update of an object reads and writes, held in pools (see
// StatePool.h).
#pragma once

#include <cstdint>

#include <osg/Vec3f>

#include "objects/StatePool.h"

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
    // Set when an update left the export points behind the object's place.
    bool exportPointsBehind = false;
};

// A line's end points (two points on it), support point, span from the first to the second
// point and unit direction.
struct LineState {
    osg::Vec3f first, second, support, span, direction;

    void Through(const osg::Vec3f& from, const osg::Vec3f& to) {
        first = from;
        second = to;
        support = from;
        span = to - from;
        direction = span;
        direction.normalize();
    }
};

// The computations an update plan can run on the states alone, without the objects.
enum class StateFormula : std::uint8_t { None, Midpoint, LineLineIntersection, LineThroughPoints };

using ObjectStateHandle = PooledState<ObjectState>;
