// The batches' culls: the label batch takes the label texts in view that lie in its own stage, the
// marker batch the box markers there whose group adds nothing to its state but an opaque look
// without textures; both leave the others to draw themselves.
#include <gtest/gtest.h>

#include <osg/Camera>
#include <osg/Geode>
#include <osg/MatrixTransform>
#include <osg/Texture2D>

#include "objects/LabelBatch.h"
#include "objects/MarkerBatch.h"
#include "objects/ShapeNodes.h"
#include "support/SceneCull.h"

namespace {

osg::ref_ptr<osg::Geode> LabelAt(const osg::Vec3& position) {
    osg::ref_ptr<osgText::Text> text = new BatchedText;
    text->setText("P");
    text->setPosition(position);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(text.get());
    return geode;
}

// A point's pieces: a group with its look, a transform to the place, the marker.
osg::ref_ptr<osg::Group> MarkerAt(const osg::Vec3& position, osg::StateSet* look) {
    osg::ref_ptr<osg::MatrixTransform> place =
        new osg::MatrixTransform(osg::Matrix::translate(position));
    place->addChild(MakeUnitShapeDrawable(UnitShape::MarkerBox, {1, 0, 0, 1}).get());
    osg::ref_ptr<osg::Group> group = new osg::Group;
    group->setStateSet(look);
    group->addChild(place.get());
    return group;
}

// A batch in front of the scene it draws pieces of, as in a document's root.
template <class Batch> struct BatchBeforeScene {
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<Batch> batch = new Batch;
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    BatchBeforeScene() {
        root->addChild(batch.get());
        root->addChild(scene.get());
    }
};

} // namespace

TEST(LabelBatch, TakesTheLabelsInViewOfItsOwnStage) {
    BatchBeforeScene<LabelBatch> made;
    osg::Group* scene = made.scene.get();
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

    CullScene(made.root.get());
    EXPECT_EQ(made.batch->LabelCount(), 2u);

    // A scene drawn without the batch after one drawn with it: its texts are not taken.
    CullScene(scene);
    EXPECT_EQ(made.batch->LabelCount(), 2u);
}

TEST(MarkerBatch, TakesTheMarkersInViewThatDrawWithTheirGroupsLookAlone) {
    BatchBeforeScene<MarkerBatch> made;
    osg::Group* scene = made.scene.get();
    osg::ref_ptr<osg::StateSet> opaque = new osg::StateSet;
    opaque->setRenderingHint(osg::StateSet::OPAQUE_BIN);
    scene->addChild(MarkerAt({0, 0, -10}, opaque.get()));
    scene->addChild(MarkerAt({1, 0, -20}, opaque.get()));
    // Texturing switched off is no texture.
    osg::ref_ptr<osg::StateSet> untextured = new osg::StateSet;
    untextured->setRenderingHint(osg::StateSet::OPAQUE_BIN);
    untextured->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
    scene->addChild(MarkerAt({-1, 0, -20}, untextured.get()));
    // Behind the viewer, and hidden: neither is drawn.
    scene->addChild(MarkerAt({0, 0, 10}, opaque.get()));
    osg::ref_ptr<osg::Group> hidden = MarkerAt({0, 0, -10}, opaque.get());
    hidden->setNodeMask(0);
    scene->addChild(hidden.get());
    // See-through, textured, or below a group with a look of its own: each draws itself.
    osg::ref_ptr<osg::StateSet> seeThrough = new osg::StateSet;
    seeThrough->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    scene->addChild(MarkerAt({0, 1, -10}, seeThrough.get()));
    osg::ref_ptr<osg::StateSet> textured = new osg::StateSet;
    textured->setTextureAttributeAndModes(0, new osg::Texture2D);
    scene->addChild(MarkerAt({0, 1, -10}, textured.get()));
    osg::ref_ptr<osg::Group> shadowed = new osg::Group;
    shadowed->getOrCreateStateSet()->setMode(GL_LIGHT1, osg::StateAttribute::ON);
    shadowed->addChild(MarkerAt({0, 1, -10}, opaque.get()));
    scene->addChild(shadowed.get());
    // Under a camera of its own the marker draws itself in that camera's frame.
    osg::ref_ptr<osg::Camera> overlay = new osg::Camera;
    overlay->setRenderOrder(osg::Camera::POST_RENDER);
    overlay->addChild(MarkerAt({0, 0, -10}, opaque.get()));
    scene->addChild(overlay.get());

    CullScene(made.root.get());
    EXPECT_EQ(made.batch->MarkerCount(), 3u);

    // A scene drawn without the batch after one drawn with it: its markers are not taken.
    CullScene(scene);
    EXPECT_EQ(made.batch->MarkerCount(), 3u);
}
