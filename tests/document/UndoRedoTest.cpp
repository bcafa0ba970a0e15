// Undo and redo: every kind of step taken back and done again restores the objects' texts, a
// whole drag and a whole sequence go at once, and the stacks, the protocol and the modified flag
// follow.
#include <functional>

#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/LinkChecks.h"
#include "support/ScratchFiles.h"

namespace {

// The fixture starts each test from the same small construction: A at position 0, B at 1 and the
// line g through them at 2. The tests change it through the document's own commands or the helpers
// below, take Snapshot texts around the change and compare them after Undo and Redo. Tests that
// name bare positions such as {0} or {1} rely on that order.
struct UndoRedo : DocumentTest {
    FakePrompter prompter;
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;

    UndoRedo() {
        document.SetClock([] { return wxString("12:00:00"); });
        document.Load(TestDataFile("constructions/points-and-line.kynsave"));
    }

    // One undo gives back the texts before the step, one redo those after it, links mirrored.
    void UndoAndRedoGiveBack(const Texts& before, const Texts& after) {
        // The step under test must be on top of the undo stack with the document in its state
        // after. The helper ends in that same state, so a caller can undo once more.
        Undo();
        EXPECT_EQ(Snapshot(), before);
        ExpectConsistentLinks();
        Redo();
        EXPECT_EQ(Snapshot(), after);
        ExpectConsistentLinks();
    }
    KynPoint* Point(const wxString& name) {
        return dynamic_cast<KynPoint*>(document.FindObjectByName(name));
    }
    // The midpoint of A and B, as the creation command makes it.
    KynPoint* CreateMidpoint() {
        // The step is opened with A and B, the parents at positions 0 and 1, before the point is
        // linked to them, and closed only when the point stands in the document under its name.
        // Add takes the ownership, so the closing call uses the pointer Add returns.
        document.BeginUndoStep({0, 1}, "Mittelpunkt erstellen");
        auto point = std::make_unique<KynPoint>();
        point->DefineAsMidpoint(Point("A"), Point("B"));
        KynPoint* midpoint = Add(std::move(point), document.MakeUniqueName("M"));
        document.FinishCreationUndoStep(midpoint);
        return midpoint;
    }
    // Each step records the move before it changes the place, since the record has to hold the old
    // one. Ten steps leave ten entries on the undo stack and move the point by 10 along x.
    void Drag(KynPoint* point, int steps) {
        for (int i = 1; i <= steps; ++i) {
            document.RecordPointMove(point);
            point->SetPosition(point->GetPosition() + osg::Vec3f(1, 0, 0));
            point->UpdateDependents();
        }
    }
    void Undo() { document.Undo(removed, removedItems); }
    void Redo() { document.Redo(removed, removedItems); }
    void ExpectConsistentLinks() { ExpectLinksMirroredInOrder(document.GetObjects()); }
};

} // namespace

TEST_F(UndoRedo, EveryKindOfStepIsUndoneAndRedoneToTheSameTexts) {
    const struct {
        const char* name;
        // Adds M beforehand, so that A and B have a second dependent besides g when the edit runs.
        bool withMidpoint;
        std::function<void(UndoRedo&)> edit;
    } cases[] = {
        {"creation", false, [](UndoRedo& t) { t.CreateMidpoint(); }},
        {"settings", false,
         [](UndoRedo& t) {
             KynObject* g = t.document.FindObjectByName("g");
             // Recorded ahead of both setters, so that the step keeps the old colour and
             // visibility.
             t.document.RecordObjectSettingsChange(g);
             g->SetColor(0, 1, 0, 1);
             g->SetHidden(true);
         }},
        {"deletion with dependants", true,
         [](UndoRedo& t) { t.document.DeleteObjects({1}, nullptr, false); }},
        {"rename", true, [](UndoRedo& t) { t.document.RenameObject(t.Point("B"), "C"); }},
        {"move", true, [](UndoRedo& t) { t.Drag(t.Point("A"), 1); }},
        {"sequence", false,
         [](UndoRedo& t) {
             // Three different kinds of step, a creation, a rename and a settings change, have to
             // come back together with a single undo.
             t.document.BeginSequence();
             t.CreateMidpoint();
             t.document.RenameObject(t.document.FindObjectByName("g"), "h");
             t.document.RecordObjectSettingsChange(t.Point("A"));
             t.Point("A")->SetHidden(true);
             t.document.EndSequence("Mittelpunkt und mehr");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.Load(TestDataFile("constructions/points-and-line.kynsave"));
        if (c.withMidpoint)
            CreateMidpoint();
        const Texts before = Snapshot();
        c.edit(*this);
        const Texts after = Snapshot();
        // An edit that changed nothing would pass every comparison below without testing anything.
        ASSERT_NE(before, after);

        UndoAndRedoGiveBack(before, after);
        // The redo has moved the step back to the undo stack, from where it must undo a second
        // time just as exactly.
        EXPECT_TRUE(document.GetRedoStack().empty());
        Undo();
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(prompter.messages.empty());
        // No name handed out later may repeat one an object bears again.
        EXPECT_EQ(document.MakeUniqueName("A"), "A2");
    }
}

// A term naming A, then a midpoint of A: renaming A rewrites the term's text, and the term keeps
// its place among A's children, so that undoing the rename gives A's text back.
TEST_F(UndoRedo, RenamingAnObjectATermNamesKeepsTheOrderOfItsChildren) {
    ASSERT_NE(document.CreateTerm("x(A)"), nullptr);
    CreateMidpoint();
    KynObject* a = Point("A");
    const Texts before = Snapshot();
    const std::vector<wxString> children = a->GetChildNames();
    // Children stand in the order they were made: g from the file, then the term, then M. Hanging
    // the renamed term on A anew at the end would give g, M, TERM.
    ASSERT_EQ(children, (std::vector<wxString>{"g", "TERM", "M"}));

    document.RenameObject(a, "C");
    a->Save();
    EXPECT_EQ(a->GetChildNames(), children);
    const Texts after = Snapshot();
    UndoAndRedoGiveBack(before, after);
}

TEST_F(UndoRedo, UndoingADeletionBringsBackTheObjectsLinkedAndUpdated) {
    CreateMidpoint();
    // A value set by hand shows that M returns with its own settings and not as a newly made
    // midpoint.
    Point("M")->SetHidden(true);
    // Position 0 is A; g and M depend on it and go too, which leaves B alone.
    document.DeleteObjects({0}, nullptr, false);
    ASSERT_EQ(document.GetObjects().size(), 1u);
    Undo();
    ASSERT_EQ(document.GetObjects().size(), 4u);
    EXPECT_TRUE(Point("M")->IsHidden());
    // Halfway between A (1, 2, 3) and B (4, 6, 3).
    EXPECT_EQ(Point("M")->GetPosition(), osg::Vec3f(2.5f, 4, 3));
    auto* g = dynamic_cast<KynLine*>(document.FindObjectByName("g"));
    EXPECT_EQ(g->GetFirstPoint(), osg::Vec3f(1, 2, 3));
    // Moving A shows that the restored links work, not only the restored places: M goes to
    // ((3+4)/2, (6+6)/2, 3). A is looked up by name again, as the deletion took the earlier object
    // away.
    Point("A")->SetPosition({3, 6, 3});
    Point("A")->UpdateDependents();
    EXPECT_EQ(Point("M")->GetPosition(), osg::Vec3f(3.5f, 6, 3));
    ExpectConsistentLinks();
}

// Deleted objects come back where they stood, between those that stayed, however often the
// deletion is undone and done again.
TEST_F(UndoRedo, UndoingADeletionPutsTheObjectsBackWhereTheyStood) {
    CreateMidpoint();
    document.CreateFreePoint();
    const std::vector<wxString> order = document.GetObjectNames();
    ASSERT_EQ(order, (std::vector<wxString>{"A", "B", "g", "M", "P"}));
    // The five cases leave different gaps. Without A, g and M go as well and B and P stay, so the
    // three return to positions 0, 2 and 3; without P only the end is missing.
    for (const char* deleted : {"A", "B", "g", "M", "P"}) {
        SCOPED_TRACE(deleted);
        document.DeleteObjects({document.FindObjectIndexByName(deleted)}, nullptr, false);
        Undo();
        EXPECT_EQ(document.GetObjectNames(), order);
        Redo();
        Undo();
        EXPECT_EQ(document.GetObjectNames(), order);
        ExpectConsistentLinks();
    }
}

TEST_F(UndoRedo, OneUndoTakesBackAWholeDragAndOneRedoDoesItAgain) {
    KynPoint* a = Point("A");
    // Moves of the same point in a row count as one step even over two drags: 10 + 5 entries go to
    // the redo stack together, and the redo takes x from 1 to 16.
    Drag(a, 10);
    Drag(a, 5);
    Undo();
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(1, 2, 3));
    EXPECT_EQ(document.GetRedoStack().size(), 15u);
    EXPECT_TRUE(document.GetUndoStack().empty());
    Redo();
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(16, 2, 3));
    EXPECT_EQ(document.GetUndoStack().size(), 15u);
    EXPECT_EQ(dynamic_cast<KynLine*>(document.FindObjectByName("g"))->GetFirstPoint(),
              osg::Vec3f(16, 2, 3));

    // A drag of another point is a step of its own.
    Drag(Point("B"), 2);
    // The undo stops where the moved point changes: B's two entries go, A's fifteen stay.
    Undo();
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(16, 2, 3));
    EXPECT_EQ(Point("B")->GetPosition(), osg::Vec3f(4, 6, 3));
}

TEST_F(UndoRedo, ASequenceIsUndoneAndRedoneAsOneStep) {
    document.BeginSequence();
    CreateMidpoint();
    CreateMidpoint();
    CreateMidpoint();
    document.EndSequence("Drei Punkte");
    // Read after the sequence has ended, so that the comparisons below see only the lines that
    // undo and redo append.
    const wxString protocol = document.GetProtocolText();

    Undo();
    EXPECT_EQ(document.GetObjects().size(), 3u);
    EXPECT_EQ(document.GetProtocolText(), protocol + "Undo: Drei Punkte\n");
    Redo();
    EXPECT_EQ(document.GetObjects().size(), 6u);
    // The undo line carries the label given to EndSequence, the redo line the word Sequenz.
    EXPECT_EQ(document.GetProtocolText(), protocol + "Undo: Drei Punkte\nRedo: Sequenz\n");
    Undo();
    EXPECT_EQ(document.GetObjects().size(), 3u);
    EXPECT_TRUE(document.GetUndoStack().empty());
}

TEST_F(UndoRedo, EmptyStacksChangeNothing) {
    Undo();
    Redo();
    EXPECT_EQ(document.GetProtocolText(), "");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetObjects().size(), 3u);
}

TEST_F(UndoRedo, TheLabelsNameTheTopStepOfEachStack) {
    const auto labels = [this] {
        // The preset dashes would show up in the comparison if a call reported a label without
        // writing one.
        wxString undo = "-", redo = "-";
        const bool hasUndo = document.GetUndoLabel(undo);
        const bool hasRedo = document.GetRedoLabel(redo);
        return std::vector<wxString>{hasUndo ? undo : "none", hasRedo ? redo : "none"};
    };
    EXPECT_EQ(labels(), (std::vector<wxString>{"none", "none"}));
    CreateMidpoint();
    document.RecordObjectSettingsChange(Point("A"));
    // Taken from the stack, so the test does not depend on the wording of this label.
    const wxString settings = document.GetUndoStack().back().label;
    EXPECT_EQ(labels(), (std::vector<wxString>{settings, "none"}));
    Undo();
    EXPECT_EQ(labels(), (std::vector<wxString>{"Mittelpunkt erstellen", settings}));
    Undo();
    // The creation was undone last and therefore lies above the settings step on the redo stack.
    EXPECT_EQ(labels(), (std::vector<wxString>{"none", "Mittelpunkt erstellen"}));
    Redo();
    EXPECT_EQ(labels(), (std::vector<wxString>{"Mittelpunkt erstellen", settings}));
}

TEST_F(UndoRedo, UndoAndRedoMarkTheConstructionModified) {
    ScratchFolder folder;
    CreateMidpoint();
    ASSERT_TRUE(document.Save(folder.File("c.kynsave")));
    Undo();
    EXPECT_TRUE(document.IsModified());
    // Undo and redo each lead away from the file just written, so each has to set the flag itself.
    ASSERT_TRUE(document.Save(folder.File("c.kynsave")));
    Redo();
    EXPECT_TRUE(document.IsModified());
}

TEST_F(UndoRedo, EveryNewStepClearsTheRedoStack) {
    // Opening a sequence is enough to clear the stack, before any step is recorded in it.
    const std::function<void(UndoRedo&)> steps[] = {
        [](UndoRedo& t) { t.document.RecordObjectSettingsChange(t.Point("A")); },
        [](UndoRedo& t) { t.Drag(t.Point("A"), 1); },
        [](UndoRedo& t) { t.document.DeleteObjects({1}, nullptr, false); },
        [](UndoRedo& t) { t.document.BeginSequence(); },
    };
    for (const auto& step : steps) {
        document.Load(TestDataFile("constructions/points-and-line.kynsave"));
        CreateMidpoint();
        Undo();
        ASSERT_EQ(document.GetRedoStack().size(), 1u);
        step(*this);
        EXPECT_TRUE(document.GetRedoStack().empty());
    }
}

TEST_F(UndoRedo, AStepWhoseObjectIsGoneIsReportedAndDropped) {
    KynPoint* midpoint = CreateMidpoint();
    // With true as the last argument the deletion leaves no step of its own, so the undo meets the
    // creation step, whose midpoint no longer exists.
    document.DeleteObjects({document.PositionOf(midpoint)}, nullptr, true);
    const Texts before = Snapshot();
    Undo();
    EXPECT_EQ(prompter.messages, std::vector<wxString>{"Das Objekt konnte nicht gefunden werden!"});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(document.GetUndoStack().empty());
    // The dropped step does not move to the redo stack either.
    EXPECT_TRUE(document.GetRedoStack().empty());
}

TEST_F(UndoRedo, RemovedPositionsAndTreeItemsGoToTheCaller) {
    KynPoint* midpoint = CreateMidpoint();
    // Read before the undo, which destroys the midpoint.
    const TreeItemId item = midpoint->GetTreeItem();
    Undo();
    // M came after A, B and g, hence position 3.
    EXPECT_EQ(removed, ObjectIndexList{3});
    EXPECT_EQ(removedItems, std::vector<TreeItemId>{item});
}

TEST_F(UndoRedo, ForgetListenersHearOfEveryObjectBeforeItGoes) {
    std::vector<wxString> gone;
    document.AddForgetListener([&gone](const KynObjectList& objects) {
        for (KynObject* object : objects)
            gone.push_back(object->GetName()); // still alive while the listener runs
    });
    // The midpoint's open dialog closes and lets go of it.
    struct Dialog : PropertyWindow {
        KynObject* object = nullptr;
        void SetTitle(const wxString&) override {}
        void ObjectGone() override { object = nullptr; }
        void ShowObjectValues() override {}
    } dialog;
    dialog.object = CreateMidpoint();
    dialog.object->SetEditDialog(&dialog);
    Undo();
    EXPECT_EQ(gone, std::vector<wxString>{"M"});
    EXPECT_EQ(dialog.object, nullptr);
    gone.clear();
    document.DeleteObjects({0}, nullptr, false); // A, and the line g built on it
    EXPECT_EQ(gone.size(), 2u);
    gone.clear();
    document.Clear();
    // A and g went with the deletion before, so clearing the document reports only B.
    EXPECT_EQ(gone, std::vector<wxString>{"B"});
}
