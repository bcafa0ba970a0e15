// Scene pieces shared by the objects drawn as solid shapes (lines, spheres, circles): turning the
// shapes' z axis onto a direction, the render bin by the colour's alpha, and shape drawables.
#pragma once

#include <osg/Quat>
#include <osg/ShapeDrawable>
#include <osg/StateSet>
#include <osg/Vec3f>
#include <osg/Vec4f>

// The rotation that turns (0, 0, 1) onto the direction. A direction without length, along +z or
// along −z (which a cylinder or a ring cannot tell from +z) gives the identity.
osg::Quat RotationFromZAxis(const osg::Vec3f& direction);

// Translucent colours are drawn after the opaque scene, sorted by depth.
void SetRenderBinByAlpha(osg::StateSet& stateSet, const osg::Vec4f& color);

// A drawable of the shape in the given colour, tessellated at the full detail ratio.
osg::ref_ptr<osg::ShapeDrawable> MakeShapeDrawable(osg::Shape* shape, const osg::Vec4f& color);
