// Scene pieces shared by the objects drawn as solid shapes (points, lines, spheres, circles):
// turning the shapes' z axis onto a direction, the render bin by the colour's alpha, and shape
// drawables.
#pragma once

#include <vector>

#include <osg/Geometry>
#include <osg/Quat>
#include <osg/ShapeDrawable>
#include <osg/StateSet>
#include <osg/Vec3f>
#include <osg/Vec4f>

// The rotation that turns (0, 0, 1) onto the direction. A direction without length, along +z or
// along −z (which a cylinder or a ring cannot tell from +z) gives the identity.
osg::Quat RotationFromZAxis(const osg::Vec3f& direction);

// Translucent colours are drawn after the opaque scene, sorted by depth. Cheap when the bin stays.
void SetRenderBinByAlpha(osg::StateSet& stateSet, const osg::Vec4f& color);

// A drawable of the shape in the given colour, tessellated at the full detail ratio.
osg::ref_ptr<osg::ShapeDrawable> MakeShapeDrawable(osg::Shape* shape, const osg::Vec4f& color);

// The shapes that many objects draw and move on every update: a sphere of radius 1, a box of
// half edge 1 (both for point markers) and a cylinder of radius 1 and height 1 along z (for
// lines), all about the origin.
enum class UnitShape { MarkerSphere, MarkerBox, Cylinder };

// A drawable of the unit shape in the given colour. Every drawable of a shape shares one
// tessellation and keeps only its colour of its own: it is never rebuilt, but placed and scaled by
// a transform above it.
osg::ref_ptr<osg::ShapeDrawable> MakeUnitShapeDrawable(UnitShape shape, const osg::Vec4f& color);
// The triangles a geometry draws, three corner indices each, whatever its sets' modes (lists,
// strips, fans).
std::vector<unsigned int> TriangleIndices(const osg::Geometry& geometry);
