// The document's members after construction and after New: scene structure, heads-up camera and
// texts, counters, and what New keeps.
#include <cstdint>

#include "objects/Globals.h"
#include "objects/KynPlane.h"
#include "objects/LabelBatch.h"
#include "objects/MarkerBatch.h"
#include "support/DocumentFixture.h"
#include "support/OverlayText.h"
#include "terms/KynLight.h"
#include "terms/KynTerm.h"

namespace {

// Checks what a document owns besides its objects: the scene groups, the heads-up camera with its
// two texts, the counters and the global pointer to the object list. The three helpers hold the
// state that a new document and a cleared one share, so both tests call them. The Clear test first
// moves that state away from its start values, then checks what is replaced, what is reset and
// what is carried over. Positions among the children matter throughout, as the tests reach the
// batches, the scene, the axes and the texts by index.
void ExpectHudCamera(const osg::Camera& camera) {
    EXPECT_EQ(camera.getProjectionMatrix(), osg::Matrix::ortho2D(0, 1280, 0, 1024));
    EXPECT_EQ(camera.getReferenceFrame(), osg::Transform::ABSOLUTE_RF);
    EXPECT_EQ(camera.getViewMatrix(), osg::Matrix::identity());
    EXPECT_EQ(camera.getClearMask(), static_cast<GLbitfield>(GL_DEPTH_BUFFER_BIT));
    EXPECT_EQ(camera.getRenderOrder(), osg::Camera::POST_RENDER);
    EXPECT_EQ(
        camera.getStateSet()->getMode(GL_LIGHTING),
        osg::StateAttribute::GLModeValue(osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE));
    ASSERT_GE(camera.getNumChildren(), 1u);
    ASSERT_TRUE(camera.getChild(0)->asGeode());
    EXPECT_EQ(camera.getChild(0)->asGeode()->getNumDrawables(), 0u);
}

void ExpectEmptyHudText(const KynTerm& term) {
    EXPECT_EQ(term.GetTermKind(), TermKind::TEXT_DISPLAY);
    EXPECT_EQ(term.GetTermString(), "");
    EXPECT_EQ(term.GetFontSize(), 20);
    EXPECT_TRUE(term.GetHudNode().valid());
}

void ExpectInitialCounters(const ConstructionCounters& c) {
    // The braced list of std::int32_t allows no narrowing, so a counter of a wider type would not
    // compile here.
    for (std::int32_t value :
         {c.Punktezaehler, c.Ebenenzaehler, c.Vektorenzaehler, c.Parallelzaehler, c.Modellzaehler,
          c.Dreieckszaehler, c.Kugelzaehler, c.Geradenzaehler, c.Kreiszaehler, c.Locuszaehler,
          c.Abbildungenzaehler, c.Makrozaehler, c.Termzaehler, c.Schattenzaehler,
          c.Animationenzaehler})
        EXPECT_EQ(value, 1);
    // This counter starts at 0 and not at 1, so it stands outside the loop.
    EXPECT_EQ(c.Lichtzaehler, 0);
}

struct KonstruktionMembers : DocumentTest {};

} // namespace

TEST_F(KonstruktionMembers, FreshDocumentHasItsSceneTextsAndCounters) {
    osg::ref_ptr<osg::Group> root = document.GetRootGroup();
    EXPECT_EQ(root->getName(), "RootGroup");
    // The labels' and the markers' batches, then the scene.
    ASSERT_EQ(root->getNumChildren(), 3u);
    EXPECT_NE(dynamic_cast<LabelBatch*>(root->getChild(0)), nullptr);
    EXPECT_NE(dynamic_cast<MarkerBatch*>(root->getChild(1)), nullptr);
    osg::ref_ptr<osg::Group> scene = document.GetSceneGroup();
    EXPECT_EQ(root->getChild(2), scene.get());
    EXPECT_EQ(scene->getName(), "TheGroup");
    ASSERT_EQ(scene->getNumChildren(), 2u);
    EXPECT_EQ(scene->getChild(0), document.GetAxesGeode().get());
    EXPECT_EQ(document.GetAxesGeode()->getName(), "Ksys Geode");
    EXPECT_EQ(scene->getChild(1), document.GetHudCamera().get());
    EXPECT_EQ(document.GetHudCamera()->getName(), "HUD");

    const osg::Camera& camera = *document.GetHudCamera();
    ExpectHudCamera(camera);
    ASSERT_EQ(camera.getNumChildren(), 3u);
    EXPECT_EQ(camera.getChild(1), document.GetHoverTerm()->GetHudNode().get());
    EXPECT_EQ(camera.getChild(2), document.GetPromptTerm()->GetHudNode().get());
    ExpectEmptyHudText(*document.GetHoverTerm());
    ExpectEmptyHudText(*document.GetPromptTerm());
    // The projection runs from 0 to 1024 upwards, so y = 1000 lies 24 units below the top edge,
    // and x = 5 just inside the left one.
    EXPECT_EQ(document.GetPromptTerm()->GetOverlayText()->getPosition(), osg::Vec3(5, 1000, 0));
    // The texts are no construction objects: no tree item, not in the list.
    EXPECT_FALSE(document.GetPromptTerm()->GetTreeItem().IsOk());

    ExpectInitialCounters(document.GetCounters());
    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_FALSE(document.IsModified());
    // The global points at the document's own list and not at a copy, so it shows later additions
    // too.
    EXPECT_EQ(ConstructionObjects, &document.GetObjects());
    EXPECT_EQ(document.GetCanvas(), nullptr);
}

// Values are first set away from their start, such as 7 and 3 for two counters and 5 for the
// texture unit; otherwise a Clear that resets nothing would pass.
TEST_F(KonstruktionMembers, ClearEmptiesTheDocumentAndHangsANewSceneGroup) {
    FakeCanvas canvas;
    document.SetCanvas(&canvas);
    ProbeObject* a = AddProbe("A");
    AddProbe("B", {a});
    auto plane = std::make_unique<KynPlane>();
    document.SetWorkPlane(Add(std::move(plane), "E"));
    Add(std::make_unique<KynLight>(nullptr), "L");
    document.GetCounters().Punktezaehler = 7;
    document.GetCounters().Lichtzaehler = 3;
    document.RecordPointsMove({});
    NextShadowTextureUnit = 5;
    // These references keep the old nodes alive through Clear. If they were freed, a new node
    // could get the same address and the comparisons for a new object would fail by chance.
    osg::ref_ptr<osg::Group> oldScene = document.GetSceneGroup();
    osg::ref_ptr<osg::Camera> oldCamera = document.GetHudCamera();
    osg::ref_ptr<osg::Node> oldHover = document.GetHoverTerm()->GetHudNode();
    osg::ref_ptr<osg::Geode> axes = document.GetAxesGeode();
    osg::ref_ptr<osg::StateSet> oldState = document.GetSceneStateSet();
    // A plain pointer is enough, since the prompt term has to survive Clear as the same object.
    KynTerm* prompt = document.GetPromptTerm();

    document.Clear();

    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_EQ(document.FindObjectByName("A"), nullptr);
    EXPECT_EQ(document.MakeUniqueName("A"), "A");
    ExpectInitialCounters(document.GetCounters());
    EXPECT_EQ(NextShadowTextureUnit, 2);
    EXPECT_EQ(NextLightNumber, 0);
    // A cleared document counts as modified, while a newly constructed one does not.
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetWorkPlane(), nullptr);

    osg::ref_ptr<osg::Group> scene = document.GetSceneGroup();
    EXPECT_NE(scene, oldScene);
    ASSERT_EQ(document.GetRootGroup()->getNumChildren(), 3u);
    EXPECT_EQ(document.GetRootGroup()->getChild(2), scene.get());
    ASSERT_EQ(scene->getNumChildren(), 2u);
    EXPECT_EQ(scene->getChild(0), axes.get());
    // The axes geode is moved over to the new scene group, not built again, and keeps its place as
    // first child.
    EXPECT_EQ(document.GetAxesGeode(), axes);
    EXPECT_EQ(scene->getChild(1), document.GetHudCamera().get());
    EXPECT_NE(document.GetHudCamera(), oldCamera);
    // A fresh scene state, on the root above the batches and the scene.
    ASSERT_NE(canvas.sceneStateSet, nullptr);
    EXPECT_NE(canvas.sceneStateSet, oldState);
    EXPECT_EQ(canvas.sceneStateSet, document.GetRootGroup()->getStateSet());
    // State is inherited downwards in the scene graph. The batches are siblings of the scene
    // group, so state set on that group would not reach them.
    EXPECT_EQ(scene->getStateSet(), nullptr);

    // A new hover text; the prompt text stays and shows on the new camera.
    const osg::Camera& camera = *document.GetHudCamera();
    ExpectHudCamera(camera);
    ASSERT_EQ(camera.getNumChildren(), 3u);
    EXPECT_NE(document.GetHoverTerm()->GetHudNode(), oldHover);
    EXPECT_EQ(camera.getChild(1), document.GetHoverTerm()->GetHudNode().get());
    ExpectEmptyHudText(*document.GetHoverTerm());
    EXPECT_EQ(document.GetPromptTerm(), prompt);
    EXPECT_EQ(camera.getChild(2), prompt->GetHudNode().get());
    // Being a child of the new camera does not show that the text still works, so a string is sent
    // through the kept term and read back from its overlay after Update.
    prompt->SetTermString("Waehle einen Punkt (Abbruch mit ESC)");
    prompt->Update();
    EXPECT_EQ(TextOf(*prompt->GetOverlayText()), "Waehle einen Punkt (Abbruch mit ESC)");
}

// A node mask of 0 makes traversals skip the geode while it stays child 0, so the heads-up camera
// keeps index 1. Showing it again sets all bits.
TEST_F(KonstruktionMembers, ShowAxesSwitchesTheGeodeWithoutRemovingIt) {
    document.ShowAxes(false);
    EXPECT_EQ(document.GetAxesGeode()->getNodeMask(), 0u);
    EXPECT_EQ(document.GetSceneGroup()->getChild(0), document.GetAxesGeode().get());
    document.ShowAxes(true);
    EXPECT_EQ(document.GetAxesGeode()->getNodeMask(), ~0u);
}

// The global follows the document constructed last. When second goes, the pointer becomes null and
// does not return to first's list, although first still lives; destroying first then leaves it
// null. Code that reads the global must expect null.
TEST(KonstruktionLifetime, TheObjectListPointerDoesNotOutliveTheDocument) {
    auto first = std::make_unique<Konstruktion>();
    {
        Konstruktion second;
        EXPECT_EQ(ConstructionObjects, &second.GetObjects());
    }
    EXPECT_EQ(ConstructionObjects, nullptr);
    first.reset();
    EXPECT_EQ(ConstructionObjects, nullptr);
}
