// ObjectState and LineState: what an update of an object reads and writes, held in pools (see
// StatePool.h).
#pragma once

#include <cstdint>
#include <limits>

#include <osg/Vec2f>
#include <osg/Vec3f>

#include "objects/StatePool.h"

// The marks share a few bits, so that a state takes 24 bytes and a plan step tests them at once.
struct ObjectState {
    ObjectState()
        : ownDefined(true), inheritedDefined(true), batchMode(false), changed(false),
          exportPointsBehind(false), sceneStale(false), rowStale(false), placedByState(false),
          placeBehind(false) {}

    // A point's position; the other classes leave it alone.
    osg::Vec3f position{0.0f, 0.0f, 0.0f};
    int updateCounter = 0;
    bool ownDefined : 1;
    bool inheritedDefined : 1;
    bool batchMode : 1;
    bool changed : 1;
    // Set when an update left the export points behind the object's place.
    bool exportPointsBehind : 1;
    // The marks of the once-per-frame refresh: the scene parts wait for the next flush, the tree
    // row until the tree shows it.
    bool sceneStale : 1;
    bool rowStale : 1;
    // Set while the object's scene parts take its place from its state by themselves: a change of
    // place alone leaves them nothing to refresh.
    bool placedByState : 1;
    // Set while such scene parts have moved since their stored matrices and bounds were synced.
    bool placeBehind : 1;
    // Where the object stands in the queue of the next flush, or none.
    using RefreshSlot = std::uint32_t;
    static constexpr RefreshSlot NoRefreshSlot = std::numeric_limits<RefreshSlot>::max();
    RefreshSlot refreshSlot = NoRefreshSlot;

    // The defined mark the object's parents hand down, or its own.
    bool Defined(bool inherited) const { return inherited ? inheritedDefined : ownDefined; }
    void SetDefined(bool inherited, bool value) {
        if (inherited)
            inheritedDefined = value;
        else
            ownDefined = value;
    }

    // Marking a new place changes nothing once the row is marked and the scene parts are, or
    // follow the place by themselves.
    bool PlaceMarked() const { return rowStale && (sceneStale || (placedByState && placeBehind)); }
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

// A bound point's place on its carrier.
struct BoundPlace {
    // On a line: line parameter; on a circle: angle.
    double curveParameter = 0.0;
    // On a plane: plane coordinates; on a sphere: polar angle and azimuth.
    osg::Vec2f surfaceCoordinates{0.0f, 0.0f};
};

// The computations an update plan can run on the states alone, without the objects (a bound
// point's carrier other than a line is read, being one object for many points).
enum class StateFormula : std::uint8_t {
    None,
    Midpoint,
    LineLineIntersection,
    LineThroughPoints,
    OnLine,
    OnCircle,
    OnPlane,
    LinePlaneIntersection
};

using ObjectStateHandle = PooledState<ObjectState>;
