// The mix-ins through which code asks objects of different classes for a direction, a normal or
// curve operations. Each shares the one KynObject part of the object.
#pragma once

#include "objects/KynObject.h"

class HasDirectionOrNormal : public virtual KynObject {
public:
    virtual osg::Vec3f GetDirection() { return osg::Vec3f(); }
};

// Flat objects: their direction is their normal.
class KynWithNormal : public HasDirectionOrNormal {
public:
    osg::Vec3f GetDirection() override { return GetNormal(); }
    virtual osg::Vec3f GetNormal() { return osg::Vec3f(); }
};

// Curves: lines, segments, circles and the slider's track.
class KynLinear : public virtual KynObject {
public:
    virtual osg::Vec3f GetNearestPoint(osg::Vec3f& point) { return (void)point, osg::Vec3f(); }
    virtual double GetParameterOf(osg::Vec3f& point) { return (void)point, 0.0; }
    virtual osg::Vec3f GetPointAt(double& parameter) { return (void)parameter, osg::Vec3f(); }
};
