// Projective shadows: texture units handed out by the receiver, the structure a shadow object
// builds, the per-frame aiming from the light, and shadows whose parents or light are gone.
#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <osg/Material>
#include <osg/Notify>
#include <osg/TexGen>
#include <osg/Texture2D>
#include <osgUtil/UpdateVisitor>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/ProjectiveShadow.h"
#include "objects/TaggedText.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"
#include "terms/KynLight.h"
#include "terms/KynShadow.h"

namespace {

// Notes the scene graph's warnings while it lives.
struct WarningRecorder : osg::NotifyHandler {
    // Messages are joined without a separator, so a test can only rely on how the collected text
    // begins, which is the first message that came in.
    std::ostringstream text;
    void notify(osg::NotifySeverity, const char* message) override { text << message; }
};

// A light L at (0, 0, 10), a caster C and a receiver R whose bound is the sphere about the
// origin with radius 2, all realized and standing in the scene.
struct ShadowFixture : ::testing::Test {
    // The two fakes are declared ahead of the objects and therefore destroyed after them; keep
    // that order when adding members.
    FakeObjectTree tree;
    FakePrompter prompter;
    osg::ref_ptr<osg::StateSet> camera = new osg::StateSet;
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    std::unique_ptr<KynLight> light = std::make_unique<KynLight>(camera.get());
    std::unique_ptr<ProbeObject> caster = MakeProbe();
    std::unique_ptr<ProbeObject> receiver = MakeProbe();
    // Last of the objects, so it is destroyed first, while the light, caster and receiver it was
    // defined by are still there.
    std::unique_ptr<KynShadow> shadow;
    // Read while the fixture is constructed, before SetUp overwrites the counter, so TearDown can
    // put back what other tests left.
    int unitBefore = NextShadowTextureUnit;
    bool parallelBefore = GlobalSettings().BoolValues["LichtParallel"];

    void SetUp() override {
        // A fixed start lets the tests name units outright: the first shadow gets 2, the next 3.
        NextShadowTextureUnit = 2;
        light->SetName("L");
        light->SetPosition({0, 0, 10});
        caster->SetName("C");
        receiver->SetName("R");
        for (KynObject* object :
             {static_cast<KynObject*>(light.get()), static_cast<KynObject*>(caster.get()),
              static_cast<KynObject*>(receiver.get())}) {
            object->Realize();
            scene->addChild(object->GetSceneNode().get());
        }
        // With this radius the expected frustums follow from the light's distance alone: a light
        // 10 away has the near side of the sphere at 8 and its centre at 10.
        receiver->GetSceneNode()->setInitialBound(osg::BoundingSphere({0, 0, 0}, 2.0f));
    }
    // Both values are global to the process, so without this a later test would start from the
    // units and light setting of this one.
    void TearDown() override {
        NextShadowTextureUnit = unitBefore;
        GlobalSettings().BoolValues["LichtParallel"] = parallelBefore;
    }

    // The order of the parents gives them their roles: the light first, the receiver last, the
    // casters between. The fixture owns the result, and a second call destroys the earlier shadow
    // object once the new one is constructed, so a pointer from an earlier call must not be kept.
    KynShadow* MakeShadow(const KynObjectList& parents) {
        shadow = std::make_unique<KynShadow>();
        shadow->SetName("Schatten1");
        shadow->DefineByObjects(parents);
        shadow->Realize();
        return shadow.get();
    }
    // The structure the receiver got, its last child beside its own nodes.
    osg::Group* Structure() const {
        // New structures are appended, so with several shadows on the receiver this finds the
        // newest. An empty group gives null, which the two accessors below don't check; call them
        // only after something was built.
        osg::Group* group = receiver->GetRootGroup().get();
        return group->getNumChildren() ? group->getChild(group->getNumChildren() - 1)->asGroup()
                                       : nullptr;
    }
    osg::Camera* ShadowCamera() const { return Structure()->getChild(0)->asCamera(); }
    osg::TexGenNode* TexGen() const {
        return dynamic_cast<osg::TexGenNode*>(Structure()->getChild(1));
    }
    // Runs the update callbacks without drawing, so no graphics context is needed. Only nodes
    // below the scene are reached, which includes the structure because it hangs in the receiver's
    // group.
    void RunFrame() {
        osgUtil::UpdateVisitor update;
        scene->accept(update);
    }
};

// Texture coordinates the projection gives a point.
osg::Vec2 TextureCoordinates(osg::TexGen* texGen, const osg::Vec3& point) {
    // Q is the divisor of the projection. Dividing S and T by it, as the graphics pipeline does
    // for each fragment, turns the plane distances into places on the texture between 0 and 1.
    const double q = texGen->getPlane(osg::TexGen::Q).distance(point);
    return osg::Vec2(texGen->getPlane(osg::TexGen::S).distance(point) / q,
                     texGen->getPlane(osg::TexGen::T).distance(point) / q);
}

} // namespace

TEST_F(ShadowFixture, AddProjectiveShadowHandsOutTextureUnitsOnlyForLights) {
    osg::ref_ptr<osg::Group> casters = new osg::Group;
    // Three refusals in a row: an object that is no light, no object at all, and a receiver that
    // was never realized. None of them may use up a unit or leave a node behind, which the two
    // checks after them confirm.
    EXPECT_EQ(receiver->AddProjectiveShadow(casters.get(), caster.get()), nullptr);
    EXPECT_EQ(receiver->AddProjectiveShadow(casters.get(), nullptr), nullptr);
    ProbeObject unrealized;
    EXPECT_EQ(unrealized.AddProjectiveShadow(casters.get(), light.get()), nullptr)
        << "nothing to receive it";
    EXPECT_EQ(NextShadowTextureUnit, 2);
    EXPECT_EQ(receiver->GetRootGroup()->getNumChildren(), 0u);

    // Units are never reused here: three shadows on one receiver take 2, 3 and 4, and the counter
    // ends at 5, the next free one. TexGen() reads the structure just appended, so each round sees
    // its own unit.
    for (unsigned unit : {2u, 3u, 4u}) {
        osg::ref_ptr<osg::Node> built = receiver->AddProjectiveShadow(casters.get(), light.get());
        ASSERT_TRUE(built.valid());
        EXPECT_TRUE(receiver->GetRootGroup()->containsNode(built.get()));
        EXPECT_EQ(TexGen()->getTextureUnit(), unit);
    }
    EXPECT_EQ(NextShadowTextureUnit, 5);
}

TEST_F(ShadowFixture, TheShadowObjectBuildsCameraTextureAndProjectionOnTheReceiver) {
    MakeShadow({light.get(), caster.get(), receiver.get()});
    // Stops the test before the accessors would go through a null structure.
    ASSERT_NE(Structure(), nullptr);
    ASSERT_EQ(Structure()->getNumChildren(), 2u);
    osg::Camera* shadowCamera = ShadowCamera();
    ASSERT_NE(shadowCamera, nullptr);
    // The shadow picture has to be finished before the receiver is drawn with it, hence a camera
    // that renders ahead of the main one.
    EXPECT_EQ(shadowCamera->getRenderOrder(), osg::Camera::PRE_RENDER);
    EXPECT_EQ(shadowCamera->getRenderOrderNum(), 0);
    EXPECT_EQ(shadowCamera->getRenderTargetImplementation(), osg::Camera::FRAME_BUFFER);
    // White means no shadow. The texture's border, checked further down, has the same colour, so
    // points outside the picture look like points that no caster covers.
    EXPECT_EQ(shadowCamera->getClearColor(), osg::Vec4(1, 1, 1, 1));
    EXPECT_EQ(shadowCamera->getViewport()->width(), 1024);
    EXPECT_EQ(shadowCamera->getViewport()->height(), 512);
    ASSERT_EQ(shadowCamera->getNumChildren(), 1u);
    // The caster's own node is shared rather than copied: it stands in the scene and below the
    // shadow camera at once, so its changes show in the shadow too.
    EXPECT_TRUE(shadowCamera->getChild(0)->asGroup()->containsNode(caster->GetSceneNode().get()));

    auto* material = dynamic_cast<osg::Material*>(
        shadowCamera->getStateSet()->getAttribute(osg::StateAttribute::MATERIAL));
    ASSERT_NE(material, nullptr);
    // Black diffuse with a grey emission of 0.2 paints the caster as a dark shape that doesn't
    // vary with the way its faces turn to the light.
    EXPECT_EQ(material->getEmission(osg::Material::FRONT), osg::Vec4(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(material->getDiffuse(osg::Material::BACK), osg::Vec4(0, 0, 0, 1));
    // Without the override flag a material set further down, on the caster itself, would win and
    // its own colours would end up in the shadow.
    EXPECT_TRUE(
        shadowCamera->getStateSet()->getAttributePair(osg::StateAttribute::MATERIAL)->second &
        osg::StateAttribute::OVERRIDE);

    const auto& attachment = shadowCamera->getBufferAttachmentMap().at(osg::Camera::COLOR_BUFFER);
    auto* texture = dynamic_cast<osg::Texture2D*>(attachment._texture.get());
    ASSERT_NE(texture, nullptr);
    // Same size as the viewport, so the rendered picture fills the whole texture.
    EXPECT_EQ(texture->getTextureWidth(), 1024);
    EXPECT_EQ(texture->getTextureHeight(), 512);
    EXPECT_EQ(texture->getInternalFormat(), GL_RGB);
    EXPECT_EQ(texture->getWrap(osg::Texture::WRAP_S), osg::Texture::CLAMP_TO_BORDER);
    EXPECT_EQ(texture->getWrap(osg::Texture::WRAP_T), osg::Texture::CLAMP_TO_BORDER);
    // A filter without mipmaps, since the picture is rendered anew and only its base level is
    // filled.
    EXPECT_EQ(texture->getFilter(osg::Texture::MIN_FILTER), osg::Texture::LINEAR);
    EXPECT_EQ(texture->getBorderColor(), osg::Vec4d(1, 1, 1, 1));

    ASSERT_NE(TexGen(), nullptr);
    EXPECT_EQ(TexGen()->getTextureUnit(), 2u);
    osg::StateSet* receiving = receiver->GetShadowReceiverNode()->getStateSet();
    // The texture must sit on the very unit the TexGen node names; on another one the generated
    // coordinates would have no picture to look up.
    EXPECT_EQ(receiving->getTextureAttribute(2, osg::StateAttribute::TEXTURE), texture);
    // All four coordinates are generated, Q included, because the division by Q makes the
    // projection perspective. The casts give the list a single element type.
    for (GLenum mode : {GLenum(GL_TEXTURE_2D), GLenum(GL_TEXTURE_GEN_S), GLenum(GL_TEXTURE_GEN_T),
                        GLenum(GL_TEXTURE_GEN_R), GLenum(GL_TEXTURE_GEN_Q)})
        EXPECT_EQ(receiving->getTextureMode(2, mode), osg::StateAttribute::ON) << mode;
    // The callback sits on the structure itself, so the aiming runs whenever an update traversal
    // passes through the receiver.
    EXPECT_NE(dynamic_cast<UpdateCameraAndTexGenCallback*>(Structure()->getUpdateCallback()),
              nullptr);

    // The shadow object draws nothing of its own. Its group stays empty and everything visible
    // belongs to the receiver, yet it has a line in the tree like other objects.
    EXPECT_EQ(shadow->GetSceneNode(), shadow->GetRootGroup());
    EXPECT_EQ(shadow->GetRootGroup()->getNumChildren(), 0u);
    EXPECT_TRUE(tree.Exists(shadow->GetTreeItem()));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "Warning! You will have to restart the program after using projective Shadows!");
    EXPECT_EQ(prompter.captions[0], "Message");
    EXPECT_EQ(shadow->GetType(), 19);
}

TEST_F(ShadowFixture, EachFrameAimsTheCameraFromTheLightAtTheReceiver) {
    struct Case {
        osg::Vec3f light;
        double zNear, zFar, top;
    };
    // The near plane is the distance minus the radius, the far plane the distance, and top is the
    // radius scaled back to the near plane: 2 * 8 / 10 = 1.6. At distance 1 the near plane would
    // be 1 - 2 = -1, so it is held at 0.001 and top becomes 2 * 0.001 / 1 = 0.002.
    const Case cases[] = {
        {{0, 0, 10}, 8, 10, 1.6},
        {{0, 10, 0}, 8, 10, 1.6}, // looking along the y axis
        {{0, 0, 20}, 18, 20, 1.8},
        {{0, 0, 1}, 0.001, 1, 0.002}, // inside the receiver's bound
    };
    // Parallel light is switched on deliberately: the position's fourth component must still be 1,
    // a point light, because the frustum needs a place to start from.
    GlobalSettings().BoolValues["LichtParallel"] = true;
    MakeShadow({light.get(), caster.get(), receiver.get()});
    // One shadow serves all cases, so each frame has to replace the matrices that the case before
    // left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zFar);
        light->SetPosition(c.light);
        light->UpdateDependents();
        RunFrame();
        EXPECT_EQ(light->GetLightSource()->getLight()->getPosition(), osg::Vec4(c.light, 1))
            << "a point light while it shadows";
        double left, right, bottom, top, zNear, zFar;
        ASSERT_TRUE(
            ShadowCamera()->getProjectionMatrixAsFrustum(left, right, bottom, top, zNear, zFar));
        EXPECT_NEAR(zNear, c.zNear, 1e-5);
        EXPECT_NEAR(zFar, c.zFar, 1e-4);
        EXPECT_NEAR(top, c.top, 1e-5);
        EXPECT_NEAR(left, -c.top, 1e-5);
        // OSG multiplies row vectors from the left. A camera standing at the light and looking at
        // the receiver sees the centre straight ahead, on its negative z axis at the far distance.
        const osg::Vec3d centreInEye = osg::Vec3d(0, 0, 0) * ShadowCamera()->getViewMatrix();
        EXPECT_NEAR((centreInEye - osg::Vec3d(0, 0, -c.zFar)).length(), 0.0, 1e-4);
        // The view matrix is in world coordinates, so the transforms above the camera must not be
        // applied to it again.
        EXPECT_EQ(ShadowCamera()->getReferenceFrame(), osg::Camera::ABSOLUTE_RF);

        osg::TexGen* texGen = TexGen()->getTexGen();
        EXPECT_EQ(texGen->getMode(), osg::TexGen::EYE_LINEAR);
        // The middle of the view lands on the middle of the texture, because the range from -1 to
        // 1 is mapped to 0 to 1.
        const osg::Vec2 centre = TextureCoordinates(texGen, {0, 0, 0});
        EXPECT_NEAR(centre.x(), 0.5, 1e-4);
        EXPECT_NEAR(centre.y(), 0.5, 1e-4);
        // At the far plane the view is as wide as the receiver: its rim meets the texture's edge.
        const osg::Vec2 rim = TextureCoordinates(texGen, {2, 0, 0});
        // Only the distance is compared, since how the camera is rolled decides whether the x axis
        // runs along S or T.
        EXPECT_NEAR((rim - centre).length(), 0.5, 1e-3);
    }
}

TEST_F(ShadowFixture, AReceiverWithoutABoundLeavesTheCameraAsItWas) {
    MakeShadow({light.get(), caster.get(), receiver.get()});
    // A default sphere has a negative radius and counts as invalid. It is set after the shadow is
    // built, so the frame's callback is what meets it.
    receiver->GetSceneNode()->setInitialBound(osg::BoundingSphere());
    osg::ref_ptr<WarningRecorder> recorder = new WarningRecorder;
    // Held by a ref_ptr because installing the recorder drops OSG's own reference to the handler.
    osg::ref_ptr<osg::NotifyHandler> handlerBefore = osg::getNotifyHandler();
    osg::setNotifyHandler(recorder.get());
    const osg::Matrixd viewBefore = ShadowCamera()->getViewMatrix();
    RunFrame();
    // Put back before the checks, and nothing between can leave the test early, so the recorder
    // never stays installed.
    osg::setNotifyHandler(handlerBefore.get());
    EXPECT_EQ(ShadowCamera()->getViewMatrix(), viewBefore);
    EXPECT_EQ(recorder->text.str().rfind("bb invalid", 0), 0u) << recorder->text.str();
}

// The callback only watches the light: a deleted light leaves the shadow where it was.
TEST_F(ShadowFixture, DeletingTheLightFreezesTheShadow) {
    MakeShadow({light.get(), caster.get(), receiver.get()});
    // One frame aims the camera first; otherwise the comparison would only show that the view from
    // building is unchanged.
    RunFrame();
    const osg::Matrixd viewBefore = ShadowCamera()->getViewMatrix();
    light->DetachFromScene(scene.get(), true);
    light->ReleaseSceneGraph();
    light.reset();
    // The structure still hangs on the receiver, so its callback runs again and has to cope with
    // the missing light.
    RunFrame();
    EXPECT_EQ(ShadowCamera()->getViewMatrix(), viewBefore);
}

// Nothing below the receiver holds on to it, so the structure goes with the receiver.
TEST_F(ShadowFixture, TheStructureGoesWithItsReceiver) {
    MakeShadow({light.get(), caster.get(), receiver.get()});
    // An observer doesn't keep the group alive and turns null with the last reference. The shadow
    // object still exists at the end, so it must not hold the structure either.
    osg::observer_ptr<osg::Group> structure = Structure();
    ASSERT_TRUE(structure.valid());
    receiver->ReleaseSceneGraph();
    receiver.reset();
    EXPECT_FALSE(structure.valid());
}

TEST_F(ShadowFixture, ParentsThatDoNotFitBuildNothingOrLeaveTheCasterOut) {
    ProbeObject container;
    container.Realize();
    // Puts the receiver below a would-be caster. Rendering that caster in the receiver's own
    // shadow camera would close a loop in the graph.
    container.GetRootGroup()->addChild(receiver->GetSceneNode().get());
    KynObject* l = light.get();
    KynObject* c = caster.get();
    KynObject* r = receiver.get();
    struct Case {
        const char* name;
        KynObjectList parents;
        bool built;
        unsigned casters;
    };
    // A structure needs a light in front and at least three parents. Unsuitable casters are
    // skipped one by one: the receiver named as its own caster leaves an empty group, and of the
    // container and C only C remains.
    const Case cases[] = {
        {"no parents", {}, false, 0},
        {"only a light", {l}, false, 0},
        {"no caster", {l, r}, false, 0},
        {"the first is no light", {c, c, r}, false, 0},
        {"the receiver as caster", {l, r, r}, true, 0},
        {"a caster holding the receiver", {l, &container, c, r}, true, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Counts are compared with the state before each case, because structures of earlier cases
        // stay on the receiver after their shadow object is replaced.
        const unsigned before = receiver->GetRootGroup()->getNumChildren();
        // Hides the fixture's member of the same name, which keeps the value TearDown restores.
        const int unitBefore = NextShadowTextureUnit;
        const size_t messagesBefore = prompter.messages.size();
        MakeShadow(test.parents);
        EXPECT_EQ(receiver->GetRootGroup()->getNumChildren(), before + (test.built ? 1 : 0));
        EXPECT_EQ(NextShadowTextureUnit, unitBefore + (test.built ? 1 : 0));
        if (test.built) {
            EXPECT_EQ(ShadowCamera()->getChild(0)->asGroup()->getNumChildren(), test.casters);
            RunFrame(); // would never end with the receiver inside its own shadow camera
        }
        // The tree line and the restart message come even when nothing was built.
        EXPECT_TRUE(tree.Exists(shadow->GetTreeItem()));
        EXPECT_EQ(prompter.messages.size(), messagesBefore + 1);
    }
}

TEST_F(ShadowFixture, TheTextIsTheBaseTextAndTheWordSchatten) {
    KynShadow loaded;
    MakeShadow({light.get(), caster.get(), receiver.get()});
    const wxString text = shadow->Save();
    // The qualified call bypasses the virtual Save and yields the base text alone, so the
    // comparison shows that the shadow adds exactly one tag, at the end.
    EXPECT_EQ(text, static_cast<KynObject*>(shadow.get())->KynObject::Save() +
                        WriteTag("objekttyp", "Schatten"));
    ASSERT_TRUE(loaded.Load(text));
    EXPECT_TRUE(loaded.IsChanged());
    // Loading restores the parents as names. Their order has to survive because it decides which
    // one is light, caster and receiver.
    EXPECT_EQ(loaded.GetParentNames(), (std::vector<wxString>{"L", "C", "R"}));
}
