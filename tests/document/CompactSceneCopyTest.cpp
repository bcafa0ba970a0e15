// The copy of a scene for the compact writer: loose drawables in geodes of their own, the rest
// shared, the scene untouched, and the compact file holding what the scene holds.
#include <gtest/gtest.h>
#include <osg/Geode>
#include <osg/MatrixTransform>
#include <osg/ShapeDrawable>
#include <osgDB/WriteFile>
#include <osgText/Text>

#include "document/CompactSceneCopy.h"
#include "support/SceneFileContent.h"
#include "support/ScratchFiles.h"

namespace {

// As in the document's scene, each loose drawable alone in its group: a marker below a transform
// and again below a group, a label left out of frames below a transform of its own; beside them a
// geode that two groups share.
struct LooseDrawables : ::testing::Test {
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    osg::ref_ptr<osg::MatrixTransform> place = new osg::MatrixTransform;
    osg::ref_ptr<osg::ShapeDrawable> marker = new osg::ShapeDrawable(new osg::Box({}, 1.0f));
    osg::ref_ptr<osg::MatrixTransform> labelPlace = new osg::MatrixTransform;
    osg::ref_ptr<osgText::Text> label = new osgText::Text;
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    osg::ref_ptr<osg::Group> twice = new osg::Group;
    osg::ref_ptr<osg::Group> plain = new osg::Group;

    LooseDrawables() {
        place->setMatrix(osg::Matrix::translate(4, 0, 0));
        place->getOrCreateStateSet();
        place->addChild(marker.get());
        label->setText("A");
        label->setNodeMask(0);
        labelPlace->setMatrix(osg::Matrix::translate(0, 3, 0));
        labelPlace->addChild(label.get());
        geode->addDrawable(new osg::ShapeDrawable(new osg::Sphere({-2, 0, 0}, 1.0f)));
        twice->addChild(marker.get());
        plain->addChild(geode.get());
        for (osg::Node* child : std::initializer_list<osg::Node*>{
                 place.get(), labelPlace.get(), geode.get(), twice.get(), plain.get()})
            scene->addChild(child);
    }
};

// The geode a loose drawable stands in within the copy's child.
osg::Geode* GeodeOf(osg::Node* copied) {
    osg::Geode* geode = copied->asGeode();
    if (!geode && copied->asGroup() && copied->asGroup()->getNumChildren() == 1)
        geode = copied->asGroup()->getChild(0)->asGeode();
    return geode;
}

} // namespace

TEST_F(LooseDrawables, StandInGeodesWhileTheRestIsSharedAndTheSceneStays) {
    osg::ref_ptr<osg::Node> copy = CopyWithDrawablesInGeodes(*scene);
    ASSERT_NE(copy.get(), scene.get());
    osg::Group& top = *copy->asGroup();
    ASSERT_EQ(top.getNumChildren(), 5u);

    auto* copiedPlace = dynamic_cast<osg::MatrixTransform*>(top.getChild(0));
    ASSERT_TRUE(copiedPlace);
    EXPECT_NE(copiedPlace, place.get());
    EXPECT_EQ(copiedPlace->getMatrix(), place->getMatrix());
    EXPECT_EQ(copiedPlace->getStateSet(), place->getStateSet());
    osg::Geode* markerGeode = GeodeOf(copiedPlace);
    ASSERT_TRUE(markerGeode);
    EXPECT_EQ(markerGeode->getDrawable(0), marker.get());
    // The marker shared by two groups stands in one geode under both.
    EXPECT_EQ(GeodeOf(top.getChild(3)), markerGeode);
    // A label left out of frames stays out.
    osg::Geode* labelGeode = GeodeOf(top.getChild(1));
    ASSERT_TRUE(labelGeode);
    EXPECT_EQ(labelGeode->getDrawable(0), label.get());
    EXPECT_EQ(labelGeode->getNodeMask(), 0u);
    // Branches without loose drawables are the scene's own.
    EXPECT_EQ(top.getChild(2), geode.get());
    EXPECT_EQ(top.getChild(4), plain.get());

    // Once the copy is gone, the scene is as it was.
    copy = nullptr;
    EXPECT_EQ(scene->getChild(0), place.get());
    EXPECT_EQ(labelPlace->getChild(0), label.get());
    EXPECT_EQ(place->getChild(0), marker.get());
    EXPECT_EQ(marker->getParents(), (osg::Node::ParentList{place.get(), twice.get()}));
    EXPECT_EQ(label->getParents(), osg::Node::ParentList{labelPlace.get()});
}

TEST_F(LooseDrawables, CompactFileOfTheCopyHoldsWhatTheSceneHolds) {
    ScratchFolder folder;
    const wxString path = folder.File("scene.ive");
    ASSERT_TRUE(osgDB::writeNodeFile(*CopyWithDrawablesInGeodes(*scene), path.utf8_string()));
    const SceneContent written = ContentOf(*scene), read = ContentOfFile(path);
    EXPECT_EQ(read.drawables, written.drawables);
    EXPECT_EQ(read.texts, 1u);
    EXPECT_NEAR((read.bound.center() - written.bound.center()).length(), 0.0, 1e-5);
    EXPECT_NEAR(read.bound.radius(), written.bound.radius(), 1e-5);
}
