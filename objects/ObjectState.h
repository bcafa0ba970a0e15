// ObjectState and LineState: what an update of an object reads and writes, held in pools (see
// StatePool.h).
#pragma once

#include <cstdint>
#include <limits>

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
    // Set when an update left the export points behind the object's place.
    bool exportPointsBehind = false;
    // The marks of the once-per-frame refresh: the scene parts and the tree row wait for it, and
    // where the object stands in the queue of the next flush.
    bool sceneStale = false;
    bool rowStale = false;
    static constexpr std::uint32_t NoRefreshSlot = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t refreshSlot = NoRefreshSlot;

    // Marking an object marked in full changes nothing.
    bool FullyMarked() const { return sceneStale && rowStale; }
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
