// What the objects ask of the term layer above them, which implements it: a term's value, the
// mapping that images of points, lines and polygons apply, the geometry a locus offers an
// intersection point, and whether a term names its parents in its text.
#pragma once

#include <osg/Group>
#include <osg/Vec3f>
#include <osg/ref_ptr>
#include <osgUtil/IntersectionVisitor>

// The value of a term that is a parent of an object (a radius, a point's position).
class TermValue {
public:
    virtual ~TermValue() = default;
    // The number the value holds, read as it stands whatever the value's kind.
    virtual double GetNumberValue() const = 0;
    // The vector; false, with vector untouched, when the value is no vector.
    virtual bool GetVectorValue(osg::Vec3f& vector) const = 0;
};

// A mapping of space.
class PointMapping {
public:
    virtual ~PointMapping() = default;
    virtual osg::Vec3f MapPoint(const osg::Vec3f& point) const = 0;
};

// A locus as an intersection point meets it: its drawn pieces, which other objects' segments
// hit, and the segments that stand for it where it is itself the cutting curve.
class CurveIntersectionGeometry {
public:
    virtual ~CurveIntersectionGeometry() = default;
    // True when the locus is a curve, false for a surface.
    virtual bool IsCurve() const = 0;
    virtual osg::ref_ptr<osg::Group> GetPieceGroup() const = 0;
    // One line-segment intersector for each drawn piece of the curve.
    virtual osg::ref_ptr<osgUtil::IntersectorGroup> CreateSegmentIntersectors() const = 0;
};

// A term whose text may name objects; each one it names is its parent.
class ObjectNamingTerm {
public:
    virtual ~ObjectNamingTerm() = default;
    // Whether the term uses its parents by naming them in its text.
    virtual bool NamesItsParents() const = 0;
};
