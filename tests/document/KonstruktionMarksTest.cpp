// Document-wide marks: given numbers, final marks, fixed points, blinking visibility, the needed
// objects of a macro, auxiliary objects, colours and sizes from another file's settings, global
// shadows and the scene sorted by place.
#include <algorithm>

#include <osgShadow/ShadowedScene>
#include <osgShadow/SoftShadowMap>

#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"

namespace {

// Builds the saved text of one object. Parent names are given in one string separated by blanks,
// so the names used here can't contain a blank themselves.
wxString Object(const wxString& name, const wxString& body, const wxString& parents = "") {
    wxString text = "<objekte><Name>" + name + "</Name>";
    for (const wxString& parent : wxSplit(parents, ' '))
        text += "<NamenParents>" + parent + "</NamenParents>";
    return text + body + "</objekte>\n";
}

// Has to stand above Construction: constants of one file are initialised in the order of their
// definition, and Construction is put together from this one.
const wxString FreePoint = "<objekttyp>Punkt</objekttyp><PunktTyp>0</PunktTyp>";

// C and E free, A their midpoint, B free, the line L through A and B, the segment S from B to
// C, D free, the plane P.
const wxString Construction =
    Object("C", FreePoint) + Object("E", FreePoint + "<PosX>2</PosX>") +
    Object("A", "<objekttyp>Punkt</objekttyp><PunktTyp>6</PunktTyp>", "C E") +
    Object("B", FreePoint + "<PosY>1</PosY>") +
    Object("L", "<objekttyp>Gerade</objekttyp><GeradeTyp>0</GeradeTyp>", "A B") +
    Object("S", "<objekttyp>Gerade</objekttyp><GeradeTyp>3</GeradeTyp>", "B C") +
    Object("D", FreePoint) + Object("P", "<objekttyp>Ebene</objekttyp>");

struct KonstruktionMarks : DocumentTest {
    FakePrompter prompter;
    SettingsGuard settings;

    // Uses EXPECT because a fatal assertion returns from its function with a value, which a
    // constructor can't do.
    KonstruktionMarks() { EXPECT_TRUE(document.LoadFileText(Construction)); }
    // Looks the object up afresh at each call, which matters in tests that load a second text,
    // where pointers from the first load would be stale.
    KynObject* Named(const wxString& name) { return document.FindObjectByName(name); }
    int Position(const wxString& name) { return document.FindObjectIndexByName(name); }
    // Reads the node mask, that is, what is really drawn. The hidden flag is separate, and the two
    // may differ while objects blink.
    static bool Shown(KynObject* object) { return object->GetSceneNode()->getNodeMask() != 0; }
    // Whether the node hangs anywhere below the group.
    static bool Below(osg::Node* node, osg::Group* group) {
        // A path runs from a root down to the node itself. The last element is left out of the
        // search, so a group doesn't count as hanging below itself.
        for (const osg::NodePath& path : node->getParentalNodePaths())
            if (std::find(path.begin(), path.end() - 1, group) != path.end() - 1)
                return true;
        return false;
    }
};

} // namespace

TEST_F(KonstruktionMarks, GivenNumbersFollowThePickOrder) {
    document.MarkAsGiven({Position("B"), Position("C")});
    // Replaces the first marking: B falls back to 0, L gets 1, and C gets 2 and then 3. The
    // position 99 belongs to no object and is skipped.
    document.MarkAsGiven({Position("L"), Position("C"), Position("C"), 99});
    EXPECT_EQ(Named("L")->GetGivenNumber(), 1);
    // Listed twice, the later number holds.
    EXPECT_EQ(Named("C")->GetGivenNumber(), 3);
    EXPECT_EQ(Named("B")->GetGivenNumber(), 0);
}

TEST_F(KonstruktionMarks, FinalMarksAreReplacedAndRefusedForObjectsWithChildren) {
    // L and S have no children and are marked. B is a parent of both, so it is refused with the
    // one message expected below.
    document.MarkAsFinal({Position("L"), Position("B"), Position("S")});
    EXPECT_TRUE(Named("L")->IsFinal());
    EXPECT_TRUE(Named("S")->IsFinal());
    EXPECT_FALSE(Named("B")->IsFinal());
    EXPECT_EQ(prompter.messages.size(), 1u);
    // A marking replaces the one before, so an empty selection clears the marks.
    document.MarkAsFinal({});
    EXPECT_FALSE(Named("L")->IsFinal());
    EXPECT_FALSE(Named("S")->IsFinal());
}

TEST_F(KonstruktionMarks, FixingSkipsWhatIsNoPoint) {
    document.SetModified(false);
    // A line can't be fixed, and a call that fixes nothing must not mark the document as modified.
    document.FixPoints({Position("L")});
    EXPECT_FALSE(document.IsModified());
    document.FixPoints({Position("B"), Position("L")});
    EXPECT_TRUE(dynamic_cast<KynPoint*>(Named("B"))->IsFixed());
    EXPECT_FALSE(dynamic_cast<KynPoint*>(Named("D"))->IsFixed());
    // The file keeps the flag, so quitting asks to save; fixing again changes nothing.
    EXPECT_TRUE(document.IsModified());
    document.SetModified(false);
    document.FixPoints({Position("B")});
    EXPECT_FALSE(document.IsModified());
}

TEST_F(KonstruktionMarks, BlinkingLeavesTheWorkPlaneAndTheHiddenFlagsAlone) {
    Named("B")->SetHidden(true);
    document.SetWorkPlane(dynamic_cast<KynPlane*>(Named("P")));
    const ObjectIndexList selection = {Position("B"), Position("D"), Position("P")};
    // Showing overrides the hidden flag without changing it, so B appears although it stays hidden
    // by its settings.
    document.SetObjectsVisible(selection, true);
    EXPECT_TRUE(Shown(Named("B")));
    EXPECT_TRUE(Named("B")->IsHidden());
    document.SetObjectsVisible(selection, false);
    EXPECT_FALSE(Shown(Named("D")));
    EXPECT_TRUE(Shown(Named("P")));
    // Visibility goes back to what the flags say: B disappears again because it is hidden, and D
    // returns because it is not.
    document.RestoreVisibility(selection);
    EXPECT_FALSE(Shown(Named("B")));
    EXPECT_TRUE(Shown(Named("D")));
}

TEST_F(KonstruktionMarks, NeededObjectsAreWhatTheGivenObjectsAndRecursionsBuildOn) {
    // L descends from the given A, so it is needed together with its other parent B. The search
    // upwards stops at a given object, which leaves out A's parents C and E. S hangs on B and C,
    // neither of them given, and nothing is built on D.
    document.MarkAsGiven({Position("A"), Position("D")});
    document.MarkUnneededObjects();
    for (const char* name : {"L", "A", "B"})
        EXPECT_FALSE(Named(name)->IsUnneeded()) << name;
    // Ancestors of a given object, a given object nothing needs, and what no given object
    // reaches.
    for (const char* name : {"C", "E", "D", "S", "P"})
        EXPECT_TRUE(Named(name)->IsUnneeded()) << name;

    // A recursion object is needed in its own right, and so are its parents. S therefore brings in
    // C, while B was needed already.
    document.AddRecursion({Position("S")});
    document.MarkUnneededObjects();
    for (const char* name : {"S", "C"})
        EXPECT_FALSE(Named(name)->IsUnneeded()) << name;

    // Without given objects, only the recursion could still need something. Deleting S must take
    // it out of the recursions as well, so nothing is left to build on.
    document.MarkAsGiven({});
    document.DeleteObjects({Position("S")}, nullptr, false);
    document.MarkUnneededObjects();
    for (KynObject* object : document.GetObjects())
        EXPECT_TRUE(object->IsUnneeded()) << object->GetName();
}

TEST_F(KonstruktionMarks, HiddenObjectsBecomeAuxiliary) {
    document.SetModified(false);
    document.MakeHiddenObjectsAuxiliary();
    EXPECT_FALSE(document.IsModified());
    Named("D")->SetHidden(true);
    document.MakeHiddenObjectsAuxiliary();
    EXPECT_TRUE(Named("D")->IsAuxiliary());
    EXPECT_FALSE(Named("B")->IsAuxiliary());
    EXPECT_EQ(tree.ParentOf(Named("D")->GetTreeItem()), tree.auxiliaryRoot);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(KonstruktionMarks, SettingsOfAnotherFileGiveColoursAndSizesByClass) {
    ScratchFolder folder;
    const wxString path = folder.File("colours.kynsave");
    WriteBytes(path, "<Einstellungen><Vec4Values><Streckenfarbe>0 0 1 1</Streckenfarbe>"
                     "<Geradenfarbe>0 1 0 1</Geradenfarbe><Punktfarbe>1 1 0 1</Punktfarbe>"
                     "</Vec4Values><DoubleValues><Punktgr>0.3</Punktgr></DoubleValues>"
                     "</Einstellungen>");
    EXPECT_FALSE(document.LoadSettingsFromFile(folder.File("missing.kynsave")));
    const osg::Vec4f lineColour = Named("L")->GetColor();

    // The first load answers no and the second yes. Both return true, as the result tells that the
    // file was read, not that its settings were applied.
    prompter.yesNoAnswers = {false, true};
    ASSERT_TRUE(document.LoadSettingsFromFile(path));
    EXPECT_EQ(Named("L")->GetColor(), lineColour);
    EXPECT_EQ(prompter.captions.back(), "Apply settings");

    ASSERT_TRUE(document.LoadSettingsFromFile(path));
    // The colour follows the kind of object: the line L takes the line colour, the segment S the
    // segment colour and the point B the point colour, although L and S are stored with the same
    // object type.
    EXPECT_EQ(Named("L")->GetColor(), osg::Vec4f(0, 1, 0, 1));
    EXPECT_EQ(Named("S")->GetColor(), osg::Vec4f(0, 0, 1, 1));
    EXPECT_EQ(Named("B")->GetColor(), osg::Vec4f(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(Named("B")->GetSize(), 0.3f);
}

TEST_F(KonstruktionMarks, GlobalShadowsTextureEveryObjectAndShadowTheSceneByTheLastLight) {
    osg::ref_ptr<osg::Group> scene = document.GetSceneGroup();
    Named("D")->LoadTexture("holz.png");
    // Read back from the object and compared later, so the check holds in whatever form the object
    // stores the file name.
    const wxString ownTexture = Named("D")->GetTextureFile();
    document.SetModified(false);
    document.EnableGlobalShadows();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Named("C")->GetTextureFile(), DataFilePath("Texturen/DummyTextur.PNG"));
    EXPECT_EQ(Named("D")->GetTextureFile(), ownTexture);
    // No light: nothing asked, the scene as it was.
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(document.GetSceneGroup(), scene);

    const wxString light = "<objekttyp>Licht</objekttyp><PunktTyp>0</PunktTyp>";
    ASSERT_TRUE(document.LoadFileText(Construction + Object("L1", light) + Object("L2", light)));
    // The load replaced the construction, so the scene group is fetched again before it is
    // compared.
    scene = document.GetSceneGroup();
    // The first call gets -1, a cancelled choice, and must leave the scene alone. The second gets
    // index 1, the soft shadow map.
    prompter.choiceAnswers = {-1, 1};
    document.EnableGlobalShadows();
    EXPECT_EQ(document.GetSceneGroup(), scene);
    EXPECT_EQ(prompter.offeredChoices.back(),
              (std::vector<wxString>{"ShadowMap", "SoftShadowMap"}));

    document.EnableGlobalShadows();
    osg::ref_ptr<osg::Group> shadowed = document.GetSceneGroup();
    ASSERT_EQ(shadowed->getNumChildren(), 4u);
    auto* shadowedScene = dynamic_cast<osgShadow::ShadowedScene*>(shadowed->getChild(0));
    ASSERT_NE(shadowedScene, nullptr);
    EXPECT_NE(dynamic_cast<osgShadow::SoftShadowMap*>(shadowedScene->getShadowTechnique()),
              nullptr);
    // The former scene group is not rebuilt but hung below the shadowed scene. The axes, the
    // heads-up camera and the root group of the last light, L2, become its neighbours.
    EXPECT_EQ(shadowedScene->getChild(0), scene.get());
    EXPECT_EQ(scene->getNodeMask(), 3u);
    EXPECT_EQ(shadowed->getChild(1), document.GetAxesGeode().get());
    EXPECT_EQ(shadowed->getChild(2), document.GetHudCamera().get());
    EXPECT_EQ(shadowed->getChild(3), Named("L2")->GetRootGroup().get());
    EXPECT_TRUE(scene->containsNode(Named("L2")->GetLightSource().get()));
    EXPECT_EQ(document.GetRootGroup()->getChild(2), shadowed.get());
}

TEST_F(KonstruktionMarks, TheOptimisedSceneStillShowsDeletesAndShadowsEveryObject) {
    const wxString light = "<objekttyp>Licht</objekttyp><PunktTyp>0</PunktTyp>";
    ASSERT_TRUE(document.LoadFileText(Construction + Object("L1", light)));
    // Enough objects far apart for the scene group to be split into groups by place.
    for (int i = 0; i < 40; ++i)
        document.CreateFreePoint()->SetPosition(osg::Vec3f(i % 7 * 10.f, i / 7 * 10.f, i % 3));
    osg::ref_ptr<osg::Group> scene = document.GetSceneGroup();
    const unsigned before = scene->getNumChildren();
    document.OptimizeScene();
    // Fewer direct children show that objects were moved into subgroups. Without that, the checks
    // below would pass without testing the split scene.
    ASSERT_LT(scene->getNumChildren(), before);
    for (KynObject* object : document.GetObjects())
        EXPECT_TRUE(Below(object->GetSceneNode().get(), scene.get())) << object->GetName();
    // The document takes the axes and the heads-up camera out of the scene group itself.
    EXPECT_EQ(document.GetAxesGeode()->getParent(0), scene.get());
    EXPECT_EQ(document.GetHudCamera()->getParent(0), scene.get());
    // Holding a reference keeps the old axes node alive after the rebuild, so the search below
    // looks for a node that still exists.
    osg::ref_ptr<osg::Node> oldAxes = document.GetAxesGeode();
    document.RebuildCoordinateSystem(-2, 2, -2, 2, -2, 2);
    EXPECT_FALSE(Below(oldAxes.get(), scene.get()));

    // The node is held beyond its object's deletion, since the check needs it to ask for its
    // parents.
    osg::ref_ptr<osg::Node> gone = Named("D")->GetSceneNode();
    document.DeleteObjects({Position("D")}, nullptr, false);
    EXPECT_FALSE(Below(gone.get(), scene.get()));

    prompter.choiceAnswers = {0};
    document.EnableGlobalShadows();
    // Exactly one parent means that the light's group was taken out of the place it had in the
    // optimised scene, however deep, before it was hung beside the shadowed scene.
    EXPECT_EQ(Named("L1")->GetRootGroup()->getNumParents(), 1u);
    EXPECT_EQ(Named("L1")->GetRootGroup()->getParent(0), document.GetSceneGroup().get());
}
