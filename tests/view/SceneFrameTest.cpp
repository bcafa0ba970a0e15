// The scene view's set-up: nothing is left out of a frame for being small on the screen.
#include <gtest/gtest.h>

#include <osg/Geode>
#include <osg/ShapeDrawable>

#include "view/SceneFrame.h"

namespace {

// Counts the frames whose cull reached the node it is attached to.
struct CullCount : osg::NodeCallback {
    int count = 0;
    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override {
        ++count;
        traverse(node, visitor);
    }
};

} // namespace

TEST(SceneFrame, ObjectsFarAwayStayInTheFrame) {
    osg::ref_ptr<osg::Geode> speck = new osg::Geode;
    speck->addDrawable(new osg::ShapeDrawable(new osg::Sphere(osg::Vec3(0, 0, -500), 0.01f)));
    osg::ref_ptr<CullCount> culled = new CullCount;
    speck->setCullCallback(culled.get());

    osg::ref_ptr<osgUtil::SceneView> sceneView = new osgUtil::SceneView;
    PrepareSceneView(*sceneView, speck.get());
    sceneView->setViewport(0, 0, 64, 48);
    sceneView->setViewMatrix(osg::Matrixd::identity());
    sceneView->setProjectionMatrixAsPerspective(30, 64.0 / 48, 1, 1000);
    sceneView->cull();
    EXPECT_EQ(culled->count, 1);
}
