// The ray through a point of the view, and the mouse position in the view's normalised
// coordinates.
#pragma once

#include <optional>

#include <osg/Matrixd>
#include <osg/Plane>
#include <osg/Vec2d>
#include <osg/Vec3d>

struct PickRay {
    osg::Vec3d start;
    osg::Vec3d end;
    // From the end towards the start: towards the viewer.
    osg::Vec3d TowardsViewer() const { return start - end; }
};

// Window pixels (y down) to normalised coordinates (-1 to 1, y up).
osg::Vec2d NormalizedMouse(int x, int y, int width, int height);

// The ray through the normalised point from the near to well beyond the far end of the view.
// A heads-up ray starts at the screen plane, a hundredth of a unit in front of it, so that the
// heads-up texts lying in that plane are hit.
PickRay ComputePickRay(const osg::Matrixd& projection, const osg::Matrixd& view, double x, double y,
                       bool hud);

// Where the infinite line through the ray meets the plane a·x + b·y + c·z = d; none when they
// are parallel.
std::optional<osg::Vec3d> IntersectRayLine(const PickRay& ray, const osg::Plane& plane);
