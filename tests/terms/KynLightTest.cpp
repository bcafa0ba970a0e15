// Lights: numbers no two living lights share, switching on in the camera's state set, the light
// position by the parallel setting, the light's group and its object text.
#include <memory>

#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "terms/KynLight.h"

namespace {

// A light whose point already has a marker, as the point's scene node gives it.
struct MarkedLight : KynLight {
    explicit MarkedLight(osg::StateSet* camera) : KynLight(camera) { m_shapeNode = new osg::Geode; }
    osg::Node* Marker() const { return m_shapeNode.get(); }
};

// The camera is declared before the lights, so the lights are destroyed first and can still take
// their modes out of its state set. The parallel setting is global, so its value is kept when the
// fixture is built.
struct LightFixture : ::testing::Test {
    osg::ref_ptr<osg::StateSet> camera = new osg::StateSet;
    std::vector<std::unique_ptr<KynLight>> lights;
    bool parallelBefore = GlobalSettings().BoolValues["LichtParallel"];

    // TearDown also runs after a failed ASSERT has left the test early, so the next test finds the
    // old setting.
    void TearDown() override { GlobalSettings().BoolValues["LichtParallel"] = parallelBefore; }

    KynLight* MakeLight() {
        lights.push_back(std::make_unique<KynLight>(camera.get()));
        return lights.back().get();
    }
    // The index is the place in the vector and not the light number. The lights behind it move
    // down by one, so the two agree only until the first deletion.
    void Delete(size_t index) { lights.erase(lights.begin() + index); }
    // The light constants of OpenGL are consecutive. A mode that the state set has no entry for
    // reads as INHERIT.
    osg::StateAttribute::GLModeValue CameraMode(int number) const {
        return camera->getMode(GL_LIGHT0 + number);
    }
};

} // namespace

TEST_F(LightFixture, LightsAreNumberedFromZeroAndSwitchedOnInTheCamera) {
    // The number is shared by the whole process, so a light left over from elsewhere would shift
    // each number expected below.
    ASSERT_EQ(NextLightNumber, 0) << "another test left a light alive";
    KynLight* first = MakeLight();
    KynLight* second = MakeLight();
    EXPECT_EQ(first->GetLightNumber(), 0);
    EXPECT_EQ(second->GetLightNumber(), 1);
    EXPECT_EQ(NextLightNumber, 2);
    EXPECT_EQ(CameraMode(0), osg::StateAttribute::ON);
    EXPECT_EQ(CameraMode(1), osg::StateAttribute::ON);
    // The mode is set in two places: in the camera's state set and in the light source's own.
    EXPECT_EQ(second->GetLightSource()->getStateSet()->getMode(GL_LIGHT1), osg::StateAttribute::ON);
    const osg::Light* light = second->GetLightSource()->getLight();
    EXPECT_EQ(light->getAmbient(), osg::Vec4(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(light->getDiffuse(), osg::Vec4(0.8f, 0.8f, 0.8f, 1));
    EXPECT_EQ(light->getSpecular(), osg::Vec4(1, 1, 1, 1));
    EXPECT_EQ(light->getDirection(), osg::Vec3(0, 0, -1));
    EXPECT_EQ(light->getSpotCutoff(), 180.0f);
    EXPECT_EQ(first->GetType(), 1);
    EXPECT_TRUE(first->IsFree());
}

// Counting down on deletion would hand the number 2 out again while the third light holds it,
// and deleting one of the two would switch the other off.
TEST_F(LightFixture, ANewLightTakesTheLowestNumberNoLivingLightHolds) {
    MakeLight();
    MakeLight();
    MakeLight();
    Delete(1);
    EXPECT_EQ(CameraMode(1), osg::StateAttribute::INHERIT) << "the camera is as before the light";
    EXPECT_EQ(CameraMode(0), osg::StateAttribute::ON);
    EXPECT_EQ(CameraMode(2), osg::StateAttribute::ON);
    // NextLightNumber is the lowest free number and not a count: with 0 and 2 taken it is 1, and
    // once 1 is taken as well it jumps to 3.
    EXPECT_EQ(NextLightNumber, 1);
    EXPECT_EQ(MakeLight()->GetLightNumber(), 1);
    EXPECT_EQ(CameraMode(1), osg::StateAttribute::ON);
    EXPECT_EQ(NextLightNumber, 3);
    lights.clear();
    EXPECT_EQ(NextLightNumber, 0);
    // The entries are gone and not merely set to OFF; an OFF entry would still be counted here.
    EXPECT_EQ(camera->getModeList().size(), 0u);
}

// The numbers 0 to 7 shine. The ninth light still gets a number of its own, 8, but no mode in the
// camera, and its node mask of 0 keeps visitors out of its light source.
TEST_F(LightFixture, LightsBeyondTheEighthStayDarkUntilANumberIsFree) {
    for (int i = 0; i < 9; ++i)
        MakeLight();
    KynLight* ninth = lights.back().get();
    EXPECT_EQ(ninth->GetLightNumber(), 8);
    EXPECT_FALSE(ninth->IsShining());
    EXPECT_EQ(ninth->GetLightSource()->getNodeMask(), 0u) << "never drawn";
    EXPECT_EQ(CameraMode(8), osg::StateAttribute::INHERIT);
    EXPECT_EQ(camera->getModeList().size(), 8u);
    // Nothing was deleted before, so index 3 is also light number 3. The freed number goes to the
    // next light created.
    Delete(3);
    KynLight* replacement = MakeLight();
    EXPECT_EQ(replacement->GetLightNumber(), 3);
    EXPECT_TRUE(replacement->IsShining());
    EXPECT_EQ(CameraMode(3), osg::StateAttribute::ON);
    // Deleting index 3 moved the ninth light from index 8 to 7, and the replacement was added
    // behind it at 8. With nine lights, size() - 2 is therefore 7. Its deletion must not take away
    // any of the eight modes in use.
    Delete(lights.size() - 2); // the dark one
    EXPECT_EQ(camera->getModeList().size(), 8u);
}

TEST_F(LightFixture, TheLightStandsAtThePointAsThePositionalSettingSays) {
    FakeDocument document;
    // The light is built first and then handed over, because its constructor needs the camera. The
    // local document goes before the fixture's camera does.
    auto owned = std::make_unique<KynLight>(camera.get());
    KynLight* light = document.Add(std::move(owned), "L");
    light->SetPosition({0, 0, 10});
    // The setting has to be in place before Realize, which reads it. It decides the fourth
    // component of the position: 1 makes OpenGL treat the light as standing at a point, 0 as
    // shining from a direction.
    GlobalSettings().BoolValues["LichtParallel"] = false;
    light->Realize();
    const osg::Light* source = light->GetLightSource()->getLight();
    EXPECT_EQ(source->getPosition(), osg::Vec4(0, 0, 10, 1)) << "a point light";

    GlobalSettings().BoolValues["LichtParallel"] = true;
    // Changing the setting notifies no light, so the old fourth component stays until
    // UpdateDependents writes the position again.
    EXPECT_EQ(source->getPosition(), osg::Vec4(0, 0, 10, 1)) << "only the next update reads it";
    light->SetPosition({1, 2, 3});
    light->UpdateDependents();
    EXPECT_EQ(source->getPosition(), osg::Vec4(1, 2, 3, 0)) << "a directional light";
}

TEST_F(LightFixture, TheSceneNodeHoldsTheLightSourceAndTheUnlitMarker) {
    FakeObjectTree tree;
    MarkedLight light(camera.get());
    light.SetName("L");
    light.Realize();
    ASSERT_TRUE(light.GetSceneNode().valid());
    EXPECT_EQ(light.GetSceneNode(), light.GetRootGroup());
    osg::Group* group = light.GetSceneNode()->asGroup();
    ASSERT_EQ(group->getNumChildren(), 2u);
    // The order is fixed: the light source is child 0 and the marker child 1.
    EXPECT_EQ(group->getChild(0), light.GetLightSource().get());
    EXPECT_EQ(group->getChild(1), light.Marker());
    // Lighting is off on the marker alone. The group itself has no state set, so the light source
    // beside it inherits nothing of this.
    EXPECT_EQ(light.Marker()->getStateSet()->getMode(GL_LIGHTING), osg::StateAttribute::OFF);
    EXPECT_EQ(group->getStateSet(), nullptr);
    EXPECT_TRUE(tree.Exists(light.GetTreeItem()));
}

TEST_F(LightFixture, TheTextIsAPointsWithTheWordLicht) {
    KynLight* light = MakeLight();
    light->SetName("L");
    light->SetPosition({1, 2, 3});
    KynPoint point;
    point.SetName("L");
    point.SetPosition({1, 2, 3});
    wxString text = light->Save();
    EXPECT_NE(text.Find(WriteTag("objekttyp", "Licht")), wxNOT_FOUND);
    // After swapping the one type word, the whole text must equal that of a point with the same
    // name and position, so any further difference fails.
    wxString asPoint = text;
    asPoint.Replace(WriteTag("objekttyp", "Licht"), WriteTag("objekttyp", "Punkt"));
    EXPECT_EQ(asPoint, point.Save()) << "no tags of its own";

    KynLight* loaded = MakeLight();
    ASSERT_TRUE(loaded->Load(text));
    EXPECT_EQ(loaded->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_TRUE(loaded->IsChanged());
    // The first light still holds 0. Loading its text does not carry the number over, and the new
    // light keeps the 1 it got when it was created.
    EXPECT_EQ(loaded->GetLightNumber(), 1);
    EXPECT_EQ(loaded->Save(), text);
}
