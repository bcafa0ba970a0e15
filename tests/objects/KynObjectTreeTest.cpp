// The object's tree item and the node masks of hiding, blinking and the defined state.
#include <memory>

#include <gtest/gtest.h>

#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"

namespace {

// GoogleTest builds a new fixture for each test, so call counts, messages and items never carry
// over. Members are destroyed in reverse order, so the document goes before the prompter and the
// tree.
struct TreeFixture : ::testing::Test {
    FakeObjectTree tree;
    FakePrompter prompter;
    FakeDocument document;
    wxString TextOf(KynObject* object) { return tree.GetItemText(object->GetTreeItem()); }
};

} // namespace

TEST_F(TreeFixture, AuxiliaryObjectsHangUnderTheirOwnRoot) {
    ProbeObject* object = document.Add(MakeProbe(), "P");
    object->SetAuxiliary(true);
    object->Realize();
    TreeItemId first = object->GetTreeItem();
    EXPECT_EQ(tree.ParentOf(first), tree.auxiliaryRoot);

    // Changing the flag on a realized object replaces its item instead of moving it: the old id
    // goes stale, so the id must be fetched from the object again.
    object->SetAuxiliary(false);
    EXPECT_FALSE(tree.Exists(first));
    EXPECT_NE(object->GetTreeItem(), first);
    EXPECT_EQ(tree.ParentOf(object->GetTreeItem()), tree.objectsRoot);
    EXPECT_EQ(TextOf(object), "P");
}

TEST_F(TreeFixture, MembersHangBelowTheLastGroupAmongTheirChildren) {
    ProbeObject* member = document.Add(MakeProbe(), "P");
    // The list names the parents, so both groups are children of the member, although the tree
    // shows the member below a group.
    ProbeObject* first = document.Add(MakeProbe(nullptr, KYN_GROUP), "Gruppe1", {member});
    ProbeObject* second = document.Add(MakeProbe(nullptr, KYN_GROUP), "Gruppe2", {member});
    // The groups are realized first, so their items exist by the time the member's item is made.
    first->Realize();
    second->Realize();
    member->Realize();
    EXPECT_EQ(tree.ParentOf(member->GetTreeItem()), second->GetTreeItem());
}

TEST_F(TreeFixture, UndefinedObjectsCarryTheSuffixAndTextsChangeOnlyWhenNeeded) {
    ProbeObject* object = document.Add(MakeProbe(), "P");
    object->Realize();
    // Taken after Realize as the baseline, so an unchanged count shows that refreshing an
    // unchanged text never reaches the control.
    int calls = tree.setTextCalls;
    object->RefreshTreeItemText();
    EXPECT_EQ(tree.setTextCalls, calls);
    object->SetDefined(false, true);
    EXPECT_EQ(TextOf(object), "P (undefiniert)");
    object->SetDefined(true, true);
    EXPECT_EQ(TextOf(object), "P");
    object->RemoveFromObjectTree();
    EXPECT_FALSE(object->GetTreeItem().IsOk());
    // The object holds no valid item by now, so selecting it must leave the tree's selection
    // unset.
    object->SelectTreeItem();
    EXPECT_FALSE(tree.selected.IsOk());
}

// The tree measures every text it is given afterwards on its own; a point's item is made with its
// coordinates.
TEST_F(TreeFixture, AnItemIsMadeWithItsWholeText) {
    KynPoint* point = document.Add(std::make_unique<KynPoint>(), "A");
    point->SetPosition({1, 2, 3});
    // If the item were made with the bare name and completed afterwards, this count would rise
    // during Realize.
    const int calls = tree.setTextCalls;
    point->Realize();
    EXPECT_EQ(tree.setTextCalls, calls);
    EXPECT_EQ(TextOf(point), point->TreeItemText());
    // Without this check the test would also pass if TreeItemText gave only the name.
    EXPECT_NE(TextOf(point), "A");
}

// All rows run in order on one object, so each starts from the state the previous one left.
// OwnDefined gives a full mask while the object is shown, but 0 after a Hide. Inserting or moving
// a row can change what later rows must expect.
TEST_F(TreeFixture, NodeMaskFollowsHiddenBlinkAndDefinedState) {
    // Each row: the operation, then the expected mask.
    enum Op {
        Hide,
        Show,
        BlinkOff,
        BlinkOn,
        // The Own operations go through SetOwnDefined, the Parent operations through SetDefined.
        OwnUndefined,
        OwnDefined,
        ParentUndefined,
        ParentDefined
    };
    struct Row {
        Op op;
        unsigned mask;
        // Printed only when the row fails; rows with an empty text are checked all the same.
        const char* why;
    } rows[] = {
        {Hide, 0u, "hiding always clears the mask"},
        {BlinkOn, 0xFFFFFFFFu, "blinking shows a defined node"},
        {BlinkOff, 0u, "blinking hides"},
        {Show, 0xFFFFFFFFu, "showing a defined object draws it"},
        {OwnUndefined, 0u, "an undefined object is not drawn"},
        {Show, 0u, "showing an undefined object leaves it invisible"},
        {BlinkOn, 0u, "blinking does not show an undefined object"},
        {OwnDefined, 0xFFFFFFFFu, "defined again and not hidden: drawn"},
        {Hide, 0u, ""},
        {OwnUndefined, 0u, ""},
        {OwnDefined, 0u, "defined again but hidden: stays hidden"},
        {Show, 0xFFFFFFFFu, ""},
        {ParentUndefined, 0u, "an undefined parent hides the node"},
        {ParentDefined, 0xFFFFFFFFu, "and shows it again"},
    };
    ProbeObject* object = document.Add(MakeProbe(), "P");
    object->Realize();
    for (const Row& row : rows) {
        switch (row.op) {
        case Hide:
            object->SetHidden(true);
            break;
        case Show:
            object->SetHidden(false);
            break;
        case BlinkOff:
            object->SetNodeVisible(false);
            break;
        case BlinkOn:
            object->SetNodeVisible(true);
            break;
        case OwnUndefined:
            object->SetOwnDefined(false);
            break;
        case OwnDefined:
            object->SetOwnDefined(true);
            break;
        case ParentUndefined:
            object->SetDefined(false, true);
            break;
        case ParentDefined:
            object->SetDefined(true, true);
            break;
        }
        EXPECT_EQ(object->GetSceneNode()->getNodeMask(), row.mask) << row.why;
    }
}

TEST_F(TreeFixture, ShowingRunsTheUpdateAndHidingBeforeRealizeIsSafe) {
    ProbeObject* object = document.Add(MakeProbe(), "P");
    object->SetHidden(true);
    object->SetHidden(false);
    // Two calls but one update: only showing runs it, hiding does not.
    EXPECT_EQ(object->updates, 1);
    object->ApplyHidden();
    EXPECT_EQ(object->updates, 2);
}

TEST_F(TreeFixture, FinalFlagIsRefusedWithChildrenAndClearedSilently) {
    ProbeObject* parent = document.Add(MakeProbe(), "A");
    parent->SetFinal(true);
    // Fatal on purpose, since clearing a flag that was never set would prove nothing.
    ASSERT_TRUE(parent->IsFinal());
    parent->SetFinal(false);
    EXPECT_FALSE(parent->IsFinal());
    EXPECT_TRUE(prompter.messages.empty());

    // B takes A as its parent, which gives A the child that makes the next SetFinal fail.
    document.Add(MakeProbe(), "B", {parent});
    parent->SetFinal(true);
    EXPECT_FALSE(parent->IsFinal());
    // Stops the test here if no message came, because the lines below index the first entry.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Abschlieszende Objekte duerfen keine Kinder haben! A wird "
                                    "nicht als abschlieszend markiert.");
    EXPECT_EQ(prompter.captions[0], "Message");
}

// Uses TEST instead of the fixture, so no FakeObjectTree is constructed and the object belongs to
// no document.
TEST(KynObjectTreeWithoutControl, TreeOperationsDoNothing) {
    ProbeObject object;
    object.SetName("P");
    object.Realize();
    object.RefreshTreeItemText();
    object.SetAuxiliary(true);
    EXPECT_FALSE(object.GetTreeItem().IsOk());
}
