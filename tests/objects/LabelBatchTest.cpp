// The label batch's cull: it takes the label texts in view that lie in its own stage, and leaves
// the others to draw themselves.
#include <gtest/gtest.h>

#include <osg/Camera>
#include <osg/Geode>
#include <osgUtil/SceneView>

#include "objects/LabelBatch.h"

namespace {

osg::ref_ptr<osg::Geode> LabelAt(const osg::Vec3& position) {
    osg::ref_ptr<osgText::Text> text = new BatchedText;
    text->setText("P");
    text->setPosition(position);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(text.get());
    return geode;
}

// Culls the scene, looking down -z from the origin.
void Cull(osg::Node* scene) {
    osg::ref_ptr<osgUtil::SceneView> sceneView = new osgUtil::SceneView;
    sceneView->setDefaults();
    sceneView->setSceneData(scene);
    sceneView->setViewport(0, 0, 64, 48);
    sceneView->setViewMatrix(osg::Matrixd::identity());
    sceneView->setProjectionMatrixAsPerspective(30, 64.0 / 48, 1, 1000);
    sceneView->cull();
}

} // namespace

TEST(LabelBatch, TakesTheLabelsInViewOfItsOwnStage) {
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<LabelBatch> batch = new LabelBatch;
    root->addChild(batch.get());
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    root->addChild(scene.get());
    scene->addChild(LabelAt({0, 0, -10}));
    scene->addChild(LabelAt({1, 0, -20}));
    // Behind the viewer, and hidden: neither is drawn.
    scene->addChild(LabelAt({0, 0, 10}));
    osg::ref_ptr<osg::Geode> hidden = LabelAt({0, 0, -10});
    hidden->setNodeMask(0);
    scene->addChild(hidden.get());
    // Under a camera of its own the text draws itself in that camera's frame.
    osg::ref_ptr<osg::Camera> overlay = new osg::Camera;
    overlay->setRenderOrder(osg::Camera::POST_RENDER);
    overlay->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    overlay->addChild(LabelAt({0, 0, -10}));
    scene->addChild(overlay.get());

    Cull(root.get());
    EXPECT_EQ(batch->LabelCount(), 2u);

    // A scene drawn without the batch after one drawn with it: its texts are not taken.
    Cull(scene.get());
    EXPECT_EQ(batch->LabelCount(), 2u);
}
