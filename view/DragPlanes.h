// The planes a drag moves points in, built from the screen's axes in the world.
#pragma once

#include <osg/Matrixd>
#include <osg/Plane>
#include <osg/Vec3d>

// The screen's axes in world coordinates, read at the far end of the view.
struct ScreenAxes {
    // Unit vector along the viewing axis, pointing towards the viewer.
    osg::Vec3d towardsViewer;
    // Down the screen.
    osg::Vec3d down;
    // To the right of the screen.
    osg::Vec3d right;
};

ScreenAxes ComputeScreenAxes(const osg::Matrixd& projection, const osg::Matrixd& view, bool hud);

// The plane through the point that holds a line of that direction and the screen axis least
// parallel to it, so a point on the line follows the mouse along the line.
osg::Plane LineDragPlane(const osg::Vec3d& direction, const osg::Vec3d& point,
                         const ScreenAxes& axes);

// The plane through the point with that normal. Planes here hold (a, b, c, d) read as
// a·x + b·y + c·z = d, as the construction's planes do.
osg::Plane PlaneThrough(const osg::Vec3d& normal, const osg::Vec3d& point);
