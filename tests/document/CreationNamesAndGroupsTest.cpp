// Names built from parents (mappings and angle terms) as they stand when the object is made,
// counted up when taken; groups named by the first free number, their members and their undo;
// terms from a text and the locus names.
#include <vector>

#include "support/CreationFixture.h"

#include "objects/KynGroup.h"
#include "support/MemoryCatalog.h"
#include "terms/KynTerm.h"

namespace {

using Cmd = CreationCommand;

// One row of a naming table: the command, the names of the fixture's objects used as parents, and
// the name the new object must get. The parents list only refers to an array that lives as long as
// the table it is written in, so a row must not be copied out and used after its table is gone.
struct Step {
    Cmd command;
    std::initializer_list<const char*> parents;
    const char* name;
};

} // namespace

// All rows run in order against one document, and the objects of earlier rows stay in it. The
// numbers therefore depend on the row order: the three rotations about g get no number, then 2,
// then 3, although three different commands make them. A row added or moved shifts the names
// expected after it.
TEST_F(CreationTest, NamesFromParentsAreCountedUpWhenTaken) {
    const Step steps[] = {
        {Cmd::CreateTranslationByVector, {"v"}, "Verschiebung_um_v"},
        {Cmd::CreateTranslationByVector, {"v"}, "Verschiebung_um_v2"},
        // The reflections share their prefix, the rotations theirs whatever their kind.
        {Cmd::CreatePointReflection, {"A"}, "Spiegelung_an_A"},
        {Cmd::CreateLineReflection, {"g"}, "Spiegelung_an_g"},
        {Cmd::CreatePlaneReflection, {"e"}, "Spiegelung_an_e"},
        {Cmd::CreateRotationByTwoVectors, {"g", "v", "w"}, "Drehung_um_g"},
        {Cmd::CreateRotationByVectorLength, {"g", "v"}, "Drehung_um_g2"},
        {Cmd::CreateRotationByTerm, {"g", "r"}, "Drehung_um_g3"},
        {Cmd::CreateLinearMapFromThreeVectors, {"v", "w", "v"}, "Lineare_Abbildung"},
        {Cmd::CreateLinearMapFromThreeVectors, {"w", "v", "w"}, "Lineare_Abbildung2"},
        {Cmd::CreateParallelProjection, {"e", "v"}, "Parallelprojektion_auf_e"},
        {Cmd::CreateCentralProjection, {"e", "D"}, "Zentralprojektion_auf_e"},
        // A composition keeps the order of its parents.
        {Cmd::CreateCompositionOfTransforms, {"m", "n"}, "Verknuepfung_m_n"},
        {Cmd::CreateCompositionOfTransforms, {"n", "m"}, "Verknuepfung_n_m"},
        // Two underscores before the centre: the prefix ends with one.
        {Cmd::CreateCentralDilation, {"D", "r"}, "Zentrische_Streckung__D_r"},
        {Cmd::CreateAngleTermTwoObjects, {"g", "h"}, "Winkel_g_h"},
        {Cmd::CreateAngleTermTwoObjects, {"g", "h"}, "Winkel_g_h2"},
        {Cmd::CreateAngleTermThreePoints, {"A", "B", "C"}, "Winkel_A_B_C"},
    };
    // A failed creation ends the test at once, since the name is read through the pointer and
    // later rows count on the objects of the earlier ones.
    for (const Step& step : steps) {
        KynObject* made = Create(step.command, step.parents);
        ASSERT_NE(made, nullptr) << step.name;
        EXPECT_EQ(made->GetName(), step.name);
    }
    // The second angle of g and h measures the same: kept, and the user told.
    ASSERT_FALSE(prompter.messages.empty());
    // Only the last message is compared, because an earlier row also repeats its command and
    // parents (the second translation by v). It works as long as the row after the second angle,
    // the one with three points, reports nothing.
    EXPECT_EQ(prompter.messages.back(),
              "Das Objekt Winkel_g_h2 gibt es schon unter dem Namen Winkel_g_h");
}

TEST_F(CreationTest, NameFromParentsIsBuiltOnceAndNotTranslatedBetweenNames) {
    KynObject* translation = Create(Cmd::CreateTranslationByVector, {"v"});
    // The rename comes after the translation is made. Its name keeps the v it was built with,
    // while the translation made further down from the same vector is built with u.
    document.RenameObject(Named("v"), "u");
    EXPECT_EQ(translation->GetName(), "Verschiebung_um_v");

    // The catalogue works by merely existing, so the names made from here to the end of the test
    // are translated. Its keys are the fixed texts only: the parents' names and the underscores
    // joined to them are not looked up, which is why "Verknuepfung" alone turns m and n into
    // "Composition_m_n".
    MemoryCatalog english({{"Verknuepfung", "Composition"},
                           {"Verschiebung_um_", "Translation_by_"},
                           {"Winkel_%1s_%2s", "Angle_%2s_%1s"},
                           {"Zentrische_Streckung_", "Dilation_"}});
    EXPECT_EQ(Create(Cmd::CreateCompositionOfTransforms, {"m", "n"})->GetName(), "Composition_m_n");
    EXPECT_EQ(Create(Cmd::CreateTranslationByVector, {"u"})->GetName(), "Translation_by_u");
    // The translated prefix keeps its closing underscore and the join adds another, so "Dilation_"
    // with D and r gives two underscores before D.
    EXPECT_EQ(Create(Cmd::CreateCentralDilation, {"D", "r"})->GetName(), "Dilation__D_r");
    // A translation may put the names in another order.
    EXPECT_EQ(Create(Cmd::CreateAngleTermTwoObjects, {"g", "h"})->GetName(), "Angle_h_g");
}

// Four different commands draw on the one name text LOCUS and therefore on one count. With a count
// for each command, all four objects would ask for the bare name.
TEST_F(CreationTest, LociShareOneNameTextWhicheverCommandMakesThem) {
    const Step steps[] = {{Cmd::CreateLocus, {"r", "A"}, "LOCUS"},
                          {Cmd::CreateIntersectionCurveObjectPlane, {"s", "k"}, "LOCUS2"},
                          {Cmd::CreateLocusSurfaceOfCurve, {"r", "g"}, "LOCUS3"},
                          {Cmd::CreateLocusSurfaceTwoDrivers, {"r", "r2", "B"}, "LOCUS4"}};
    for (const Step& step : steps)
        EXPECT_EQ(Create(step.command, step.parents)->GetName(), step.name);
}

TEST_F(CreationTest, TermFromATextTakesTheObjectsItNamesAsParents) {
    KynTerm* term = document.CreateTerm("r+v");
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->GetName(), "TERM");
    EXPECT_EQ(term->GetTermKind(), TermKind::STRINGTERM);
    // The parents stand in the order in which the text names them, r before v.
    EXPECT_EQ(term->GetParents(), (KynObjectList{Named("r"), Named("v")}));
    EXPECT_EQ(Named("v")->ChildList().back(), term);
    EXPECT_EQ(document.GetObjects().back(), term);
    EXPECT_TRUE(document.GetHudCamera()->containsNode(term->GetHudNode().get()));
    const UndoEvent& record = document.GetUndoStack().back();
    EXPECT_EQ(record.label, "Term erstellen");
    // Although v has just gained the term as a child, the step saves no text of r or v; it notes
    // only the added term. The group test below expects the opposite for the members of a group.
    EXPECT_TRUE(record.changedObjects.empty());
    EXPECT_EQ(record.addedObjects, std::vector<wxString>{"TERM"});

    // The same text again is a duplicate; a text that does not parse is a term all the same.
    EXPECT_EQ(document.CreateTerm("r+v")->GetName(), "TERM2");
    // One message in all means that the first term was made silently and only TERM2 was reported.
    // The check has to stand before the faulty term is made, so that nothing that one may report
    // is counted.
    EXPECT_EQ(prompter.messages.size(), 1u);
    KynTerm* faulty = document.CreateTerm("r+*");
    ASSERT_NE(faulty, nullptr);
    EXPECT_TRUE(faulty->IsFaulty());
}

namespace {

// Makes the given number of groups without members and returns their names in order of creation.
// The groups stay in the document, so each name is taken before the next one is chosen.
std::vector<wxString> GroupNames(Konstruktion& document, int count) {
    std::vector<wxString> names;
    for (int i = 0; i < count; ++i)
        names.push_back(document.CreateGroup({})->GetName());
    return names;
}

} // namespace

// After Gruppe0 is deleted and a probe has taken Gruppe2, the numbers 1 and 2 are in use. The next
// two groups get 0 and 3: gaps are filled first, and a name counts as taken whatever kind of
// object bears it.
TEST_F(DocumentTest, GroupsCountFromZeroAndTakeTheFirstNumberNoObjectBears) {
    EXPECT_EQ(GroupNames(document, 2), (std::vector<wxString>{"Gruppe0", "Gruppe1"}));
    document.DeleteObjects({0}, nullptr, false);
    AddProbe("Gruppe2");
    EXPECT_EQ(GroupNames(document, 2), (std::vector<wxString>{"Gruppe0", "Gruppe3"}));
}

// Probes take the numbers 0 to 9999. The first group then gets the bare text, and the second finds
// that taken as well and is counted up to 10000, the first number still free.
TEST_F(DocumentTest, GroupNamesFallBackToAUniqueNameWhenEveryNumberIsTaken) {
    for (int i = 0; i < 10000; ++i)
        AddProbe(wxString::Format("Gruppe%d", i));
    EXPECT_EQ(GroupNames(document, 2), (std::vector<wxString>{"Gruppe", "Gruppe10000"}));
}

TEST_F(CreationTest, GroupGathersItsMembersAndUndoGivesThemBack) {
    KynObject* g = Named("g");
    KynObject* e = Named("e");
    // Taken before the group exists, and held by a counted reference, so that the same node can be
    // looked for afterwards under the group and no longer directly under the scene.
    const osg::ref_ptr<osg::Node> lineNode = g->GetSceneNode();
    const unsigned sceneChildren = document.GetSceneGroup()->getNumChildren();

    KynGroup* group = document.CreateGroup(Positions({"g", "e"}));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), "Gruppe0");
    EXPECT_EQ(group->GetKind(), 0);
    EXPECT_EQ(group->GetParents(), (KynObjectList{g, e}));
    EXPECT_EQ(g->ChildList().back(), group);
    EXPECT_EQ(e->ChildList().back(), group);
    EXPECT_TRUE(group->GetSceneNode()->asGroup()->containsNode(lineNode.get()));
    EXPECT_FALSE(document.GetSceneGroup()->containsNode(lineNode.get()));
    EXPECT_TRUE(document.GetSceneGroup()->containsNode(group->GetSceneNode().get()));
    EXPECT_EQ(tree.ParentOf(g->GetTreeItem()), group->GetTreeItem());
    const UndoEvent& record = document.GetUndoStack().back();
    EXPECT_EQ(record.label, "Gruppe erstellen");
    // Both members are saved, g and e, since grouping changes each of them.
    EXPECT_EQ(record.changedObjects.size(), 2u);
    EXPECT_EQ(record.addedObjects, std::vector<wxString>{"Gruppe0"});

    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;
    document.Undo(removed, removedItems);
    EXPECT_EQ(document.FindObjectByName("Gruppe0"), nullptr);
    // The node is asked of g again instead of using the one held from before, so the test does not
    // demand that undo keeps the same node.
    EXPECT_TRUE(document.GetSceneGroup()->containsNode(g->GetSceneNode().get()));
    // Grouping takes two nodes out of the scene and puts one in. The old count returns only if
    // both members are back and the group's node is gone.
    EXPECT_EQ(document.GetSceneGroup()->getNumChildren(), sceneChildren);
    EXPECT_TRUE(std::none_of(g->ChildList().begin(), g->ChildList().end(),
                             [](KynObject* child) { return child->GetType() == KYN_GROUP; }));

    document.Redo(removed, removedItems);
    // The group is looked up by name, and its parents too, because the pointer from before the
    // undo may no longer be used for it.
    auto* again = dynamic_cast<KynGroup*>(document.FindObjectByName("Gruppe0"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetParents(), (KynObjectList{Named("g"), Named("e")}));
}
