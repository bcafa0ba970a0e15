// ViewCamera: the 3D view's camera as numbers: the centre it turns about, azimuth, elevation,
// distance and pan, the matrices built from them, and the moves the mouse makes.
#pragma once

#include <optional>

#include <osg/BoundingSphere>
#include <osg/Matrixd>
#include <osg/Vec3d>

// How the view projects: parallel, parallel looking down onto a plane, or central.
enum class ProjectionMode { PARALLEL = 1, PARALLEL_2D = 2, PERSPECTIVE = 3 };

// The plane a 2D view looks onto: a point of it and two directions spanning it (the second
// one points up on the screen).
struct View2DFrame {
    osg::Vec3d point;
    osg::Vec3d first;
    osg::Vec3d second;
};

class ViewCamera {
public:
    static constexpr double HomeAzimuth = -2.3;
    static constexpr double HomeElevation = -0.5;

    // Looks at the sphere's centre from the home angles, factor times its radius away.
    void Frame(const osg::BoundingSphere& sphere, double factor);
    // The home view: the home angles around the origin, factor times the radius away, no pan.
    void Home(const osg::BoundingSphere& sphere, double factor);

    // Unit vector from the eye towards the centre.
    osg::Vec3d EyeDirection() const;
    // z up, or z down once the elevation has passed a pole, so the picture never turns over.
    osg::Vec3d UpVector() const;
    // The view matrix (row vectors, as the scene library multiplies). In 2D the camera looks
    // onto the frame's plane, or down the z axis with y up when there is no frame.
    osg::Matrixd ViewMatrix(bool mode2D, const std::optional<View2DFrame>& frame) const;

    // Turns by a mouse step of (dx, dy) pixels: 100 pixels make one radian.
    void Rotate(int dx, int dy);
    // One inertia step: a tenth of the given angle speeds.
    void Spin(double azimuthSpeed, double elevationSpeed);
    // Moves the picture by a mouse step, along the screen's axes of the given view matrix.
    void Pan(int dx, int dy, const osg::Matrixd& view);

    osg::Vec3d centre;
    double azimuth = HomeAzimuth;
    double elevation = HomeElevation;
    double distance = 1.0;
    osg::Vec3d pan;

private:
    void WrapElevation();
};

// The central projection every perspective view uses, for the window's aspect.
osg::Matrixd PerspectiveProjection(int width, int height);
// The projection of a mode for the window size and camera distance: the parallel modes scale
// with the distance; the central one only depends on the aspect.
osg::Matrixd ProjectionFor(ProjectionMode mode, double distance, int width, int height);
