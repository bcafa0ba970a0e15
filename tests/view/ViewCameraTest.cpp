// The view's camera: up vector at the poles, projection sizes, the 2D look, the moves.
#include <gtest/gtest.h>

#include <osg/Math>

#include "view/PickRay.h"
#include "view/ViewCamera.h"

namespace {

// World height the projection shows at the centre's depth, read through its inverse.
double VisibleHeight(const osg::Matrixd& projection) {
    const osg::Matrixd inverse = osg::Matrixd::inverse(projection);
    return (osg::Vec3d(0, 1, 0) * inverse - osg::Vec3d(0, -1, 0) * inverse).length();
}

} // namespace

TEST(ViewCamera, UpVectorFlipsPastThePoles) {
    const struct {
        double elevation;
        double upZ;
    } cases[] = {{0, 1},           {1.5, 1},  {-1.5, 1}, {osg::PI_2, -1},
                 {-osg::PI_2, -1}, {2.0, -1}, {-3.0, -1}};
    for (const auto& c : cases) {
        ViewCamera camera;
        camera.elevation = c.elevation;
        EXPECT_EQ(camera.UpVector(), osg::Vec3d(0, 0, c.upZ)) << c.elevation;
    }
    // Turning up over the pole flips it; the picture keeps looking at the centre.
    ViewCamera camera;
    camera.elevation = 1.5;
    camera.Rotate(0, -10);
    EXPECT_NEAR(camera.elevation, 1.6, 1e-12);
    EXPECT_EQ(camera.UpVector(), osg::Vec3d(0, 0, -1));
    const osg::Vec3d centreInEye = camera.centre * camera.ViewMatrix(false, {});
    EXPECT_NEAR(centreInEye.x(), 0, 1e-9);
    EXPECT_NEAR(centreInEye.y(), 0, 1e-9);
}

TEST(ViewCamera, RotationWrapsTheElevationButNotTheAzimuth) {
    ViewCamera camera;
    camera.azimuth = 3.0;
    camera.elevation = 3.1;
    camera.Rotate(100, -10);
    EXPECT_NEAR(camera.azimuth, 4.0, 1e-12);
    EXPECT_NEAR(camera.elevation, 3.2 - 2 * osg::PI, 1e-12);
    camera.Spin(0.5, 0.2);
    EXPECT_NEAR(camera.azimuth, 4.05, 1e-12);
    EXPECT_NEAR(camera.elevation, 3.18 - 2 * osg::PI, 1e-12);
}

TEST(ViewCamera, ParallelHeightFollowsTheDistanceNotTheWindow) {
    for (auto size : {std::pair{800, 600}, std::pair{300, 900}, std::pair{10, 10}}) {
        const auto [w, h] = size;
        EXPECT_NEAR(VisibleHeight(ProjectionFor(ProjectionMode::PARALLEL, 20, w, h)), 12, 1e-9);
        EXPECT_NEAR(VisibleHeight(ProjectionFor(ProjectionMode::PARALLEL, 35, w, h)), 21, 1e-9);
        // The 2D projection shows the distance above and below, unstretched by the aspect.
        const osg::Matrixd flat = ProjectionFor(ProjectionMode::PARALLEL_2D, 7, w, h);
        EXPECT_NEAR(VisibleHeight(flat), 14, 1e-9);
        EXPECT_NEAR((osg::Vec3d(1, 0, 0) * osg::Matrixd::inverse(flat)).x(), 7, 1e-9);
    }
    // Parallel width follows the aspect; the central projection only depends on the aspect.
    const osg::Matrixd wide = ProjectionFor(ProjectionMode::PARALLEL, 20, 800, 400);
    EXPECT_NEAR((osg::Vec3d(1, 0, 0) * osg::Matrixd::inverse(wide)).x(), 12, 1e-9);
    EXPECT_EQ(ProjectionFor(ProjectionMode::PERSPECTIVE, 20, 800, 400),
              ProjectionFor(ProjectionMode::PERSPECTIVE, 90, 400, 200));
}

TEST(ViewCamera, TwoDimensionalLook) {
    ViewCamera camera;
    camera.distance = 5;
    camera.azimuth = 1.0; // the 2D look ignores the angles
    // Without a plane: down the z axis, y up, x to the right.
    const osg::Matrixd plain = camera.ViewMatrix(true, {});
    EXPECT_EQ(osg::Vec3d(0, 0, 0) * plain, osg::Vec3d(0, 0, -6));
    EXPECT_EQ(osg::Vec3d(0, 1, 0) * plain, osg::Vec3d(0, 1, -6));
    EXPECT_EQ(osg::Vec3d(1, 0, 0) * plain, osg::Vec3d(1, 0, -6));
    // Onto a plane: its point in the middle, the second direction up, the first to the right.
    const View2DFrame frame{{1, 2, 3}, {0, 1, 0}, {0, 0, 1}};
    const osg::Matrixd onPlane = camera.ViewMatrix(true, frame);
    auto eye = [&](osg::Vec3d p) { return p * onPlane; };
    EXPECT_TRUE((eye({1, 2, 3}) - osg::Vec3d(0, 0, -6)).length() < 1e-9);
    EXPECT_TRUE((eye({1, 2, 4}) - osg::Vec3d(0, 1, -6)).length() < 1e-9);
    EXPECT_TRUE((eye({1, 3, 3}) - osg::Vec3d(1, 0, -6)).length() < 1e-9);
}

TEST(ViewCamera, FramingAndPan) {
    ViewCamera camera;
    camera.Frame(osg::BoundingSphere(osg::Vec3d(1, 2, 3), 10), 1.2);
    EXPECT_EQ(camera.centre, osg::Vec3d(1, 2, 3));
    EXPECT_DOUBLE_EQ(camera.distance, 12);
    EXPECT_DOUBLE_EQ(camera.azimuth, -2.3);
    EXPECT_DOUBLE_EQ(camera.elevation, -0.5);
    camera.pan = {4, 4, 4};
    camera.Home(osg::BoundingSphere(osg::Vec3d(1, 2, 3), 10), 1.4);
    EXPECT_EQ(camera.centre, osg::Vec3d());
    EXPECT_EQ(camera.pan, osg::Vec3d());
    EXPECT_DOUBLE_EQ(camera.distance, 14);

    // Moving the mouse right moves the world along the screen's right, by a tenth per pixel.
    const osg::Matrixd view = camera.ViewMatrix(false, {});
    const osg::Vec3d before = osg::Vec3d(0, 0, 0) * view;
    camera.Pan(10, 0, view);
    const osg::Vec3d after = osg::Vec3d(0, 0, 0) * camera.ViewMatrix(false, {});
    EXPECT_GT(after.x() - before.x(), 0.5);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);
}

TEST(PickRay, RunsFromTheViewerThroughTheScreenPoint) {
    ViewCamera camera;
    camera.distance = 20;
    const osg::Matrixd view = camera.ViewMatrix(false, {});
    for (ProjectionMode mode : {ProjectionMode::PARALLEL, ProjectionMode::PERSPECTIVE}) {
        const osg::Matrixd projection = ProjectionFor(mode, 20, 800, 600);
        const PickRay ray = ComputePickRay(projection, view, 0, 0, false);
        // Through the centre, from the viewer's side of it to well beyond.
        const osg::Vec3d direction = ray.end - ray.start;
        const double t = (camera.centre - ray.start) * direction / direction.length2();
        EXPECT_GT(t, 0);
        EXPECT_LT(t, 1);
        EXPECT_LT((ray.start + direction * t - camera.centre).length(), 1e-6);
    }
    // A heads-up ray starts a hundredth in front of the screen plane.
    const PickRay hud =
        ComputePickRay(osg::Matrixd::ortho2D(0, 1280, 0, 1024), osg::Matrixd(), 0.5, -0.5, true);
    EXPECT_NEAR(hud.start.x(), 960, 1e-9);
    EXPECT_NEAR(hud.start.y(), 256, 1e-9);
    EXPECT_NEAR(hud.start.z(), 0.01, 1e-9);
    EXPECT_EQ(NormalizedMouse(0, 600, 800, 600), osg::Vec2d(-1, -1));
    EXPECT_EQ(NormalizedMouse(400, 150, 800, 600), osg::Vec2d(0, 0.5));
}
