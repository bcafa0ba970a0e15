// ViewCamera: matrices and moves of the 3D view's camera.
#include "view/ViewCamera.h"

#include <algorithm>
#include <cmath>

#include <osg/Math>

namespace {
// The visible height of a parallel view is this share of the distance, above and below.
constexpr double ParallelHalfHeight = 0.3;
// The depth both parallel views show in front of and behind the eye.
constexpr double ParallelDepth = 200.0;
// Vertical angle in degrees; the horizontal one follows from the aspect.
constexpr double PerspectiveFieldOfView = 50.0;
constexpr double PerspectiveNear = 1.0;
constexpr double PerspectiveFar = 10000.0;
} // namespace

void ViewCamera::Frame(const osg::BoundingSphere& sphere, double factor) {
    centre = sphere.center();
    azimuth = HomeAzimuth;
    elevation = HomeElevation;
    distance = factor * sphere.radius();
    pan = osg::Vec3d();
}

// Frame sets the distance from the sphere's radius; only its centre is then replaced by the
// origin.
void ViewCamera::Home(const osg::BoundingSphere& sphere, double factor) {
    Frame(sphere, factor);
    centre = osg::Vec3d();
}

// Azimuth 0 and elevation 0 look along +y. A negative elevation looks down: at the home elevation
// of -0.5 the z part is about -0.48, so the eye is above the centre.
osg::Vec3d ViewCamera::EyeDirection() const {
    return osg::Vec3d(std::sin(azimuth) * std::cos(elevation),
                      std::cos(azimuth) * std::cos(elevation), std::sin(elevation));
}

osg::Vec3d ViewCamera::UpVector() const {
    const bool beyondPole = !(elevation > -osg::PI_2 && elevation < osg::PI_2);
    return osg::Vec3d(0, 0, beyondPole ? -1 : 1);
}

osg::Matrixd ViewCamera::ViewMatrix(bool mode2D, const std::optional<View2DFrame>& frame) const {
    osg::Matrixd look;
    if (!mode2D)
        look = osg::Matrixd::lookAt(centre - EyeDirection(), centre, UpVector());
    else if (frame)
        look = osg::Matrixd::lookAt(frame->point + (frame->first ^ frame->second), frame->point,
                                    frame->second);
    else
        look = osg::Matrixd::lookAt(osg::Vec3d(0, 0, 1), osg::Vec3d(), osg::Vec3d(0, 1, 0));
    // Row vectors meet the leftmost matrix first, so the pan shifts the world before it is turned.
    return osg::Matrixd::translate(pan) * look * osg::Matrixd::translate(-centre) *
           osg::Matrixd::translate(0, 0, -distance);
}

void ViewCamera::Rotate(int dx, int dy) {
    azimuth += dx / 100.0;
    elevation -= dy / 100.0;
    WrapElevation();
}

void ViewCamera::Spin(double azimuthSpeed, double elevationSpeed) {
    azimuth += azimuthSpeed / 10.0;
    elevation -= elevationSpeed / 10.0;
    WrapElevation();
}

void ViewCamera::Pan(int dx, int dy, const osg::Matrixd& view) {
    // The view matrix's first two columns, as four-component vectors, give the screen's right
    // and up directions in the world.
    auto column = [&](int c) {
        osg::Vec4d v(view(0, c), view(1, c), view(2, c), view(3, c));
        v.normalize();
        return osg::Vec3d(v.x(), v.y(), v.z());
    };
    // dy is subtracted because window y grows downwards while the second column points up.
    pan += column(0) * (dx / 10.0) - column(1) * (dy / 10.0);
}

// Keeps the elevation within one turn around zero, which UpVector's comparison with the poles
// relies on: 3.2 becomes about -3.08. One correction is enough for steps shorter than a full turn.
void ViewCamera::WrapElevation() {
    if (elevation > osg::PI)
        elevation -= 2 * osg::PI;
    else if (elevation < -osg::PI)
        elevation += 2 * osg::PI;
}

osg::Matrixd PerspectiveProjection(int width, int height) {
    return osg::Matrixd::perspective(PerspectiveFieldOfView,
                                     static_cast<double>(width) / std::max(height, 1),
                                     PerspectiveNear, PerspectiveFar);
}

osg::Matrixd ProjectionFor(ProjectionMode mode, double distance, int width, int height) {
    const double aspect = static_cast<double>(width) / std::max(height, 1);
    switch (mode) {
    case ProjectionMode::PARALLEL: {
        // At distance 10 in an 800 × 400 window h is 3, and the view spans 6 to each side.
        const double h = ParallelHalfHeight * distance;
        return osg::Matrixd::ortho(-h * aspect, h * aspect, -h, h, -ParallelDepth, ParallelDepth);
    }
    case ProjectionMode::PARALLEL_2D:
        return osg::Matrixd::ortho(-distance, distance, -distance, distance, -ParallelDepth,
                                   ParallelDepth);
    case ProjectionMode::PERSPECTIVE:
        break;
    }
    // The distance plays no part here, since ViewMatrix already moves the scene back by it.
    return PerspectiveProjection(width, height);
}
