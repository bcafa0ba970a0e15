// Screen axes and drag planes.
#include "view/DragPlanes.h"

#include <cmath>

#include "view/PickRay.h"

ScreenAxes ComputeScreenAxes(const osg::Matrixd& projection, const osg::Matrixd& view, bool hud) {
    ScreenAxes axes;
    axes.towardsViewer = ComputePickRay(projection, view, 0, 0, hud).TowardsViewer();
    axes.towardsViewer.normalize();
    // Normalised y grows upwards, so the far end at 0 minus the one at 1 points down. The vector
    // spans half the view and is not a unit vector.
    axes.down = ComputePickRay(projection, view, 0.5, 0, hud).end -
                ComputePickRay(projection, view, 0.5, 1, hud).end;
    axes.right = ComputePickRay(projection, view, 1, 0.5, hud).end -
                 ComputePickRay(projection, view, 0, 0.5, hud).end;
    return axes;
}

osg::Plane LineDragPlane(const osg::Vec3d& direction, const osg::Vec3d& point,
                         const ScreenAxes& axes) {
    // A line running across the screen has no share in down, so it is crossed with down and the
    // plane faces the viewer; crossed with right, the normal would vanish.
    const osg::Vec3d normal = std::fabs(axes.right * direction) <= std::fabs(axes.down * direction)
                                  ? axes.right ^ direction
                                  : axes.down ^ direction;
    return PlaneThrough(normal, point);
}

osg::Plane PlaneThrough(const osg::Vec3d& normal, const osg::Vec3d& point) {
    return osg::Plane(normal, normal * point);
}
