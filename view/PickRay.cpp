// Pick rays and their meeting with planes.
#include "view/PickRay.h"

#include <cmath>

osg::Vec2d NormalizedMouse(int x, int y, int width, int height) {
    // Both sizes must be above zero. In a window 300 wide, x = 150 gives 0; y = 0, the top row,
    // gives 1.
    return osg::Vec2d(2.0 * x / width - 1.0, 2.0 * (height - y) / height - 1.0);
}

PickRay ComputePickRay(const osg::Matrixd& projection, const osg::Matrixd& view, double x, double y,
                       bool hud) {
    // OSG multiplies row vectors from the left, so view * projection applies the view first.
    const osg::Matrixd inverse = osg::Matrixd::inverse(view * projection);
    const osg::Vec3d nearPoint = osg::Vec3d(x, y, hud ? 0.0 : -1.0) * inverse;
    const osg::Vec3d farPoint = osg::Vec3d(x, y, 1.0) * inverse;
    PickRay ray;
    // Goes on past the far point by twice the distance from near to far.
    ray.end = farPoint - (nearPoint - farPoint) * 2.0;
    ray.start = nearPoint;
    if (hud) {
        osg::Vec3d back = nearPoint - farPoint;
        back.normalize();
        ray.start = nearPoint + back * 0.01;
    }
    return ray;
}

std::optional<osg::Vec3d> IntersectRayLine(const PickRay& ray, const osg::Plane& plane) {
    const osg::Vec3d direction = ray.end - ray.start;
    const osg::Vec3d normal = plane.getNormal();
    const double along = normal * direction;
    // The bound grows with both lengths, so it limits the angle between line and plane, whatever
    // the scale of the scene.
    if (std::fabs(along) < 1e-12 * direction.length() * normal.length())
        return std::nullopt;
    const double t = (plane[3] - normal * ray.start) / along;
    return ray.start + direction * t;
}
