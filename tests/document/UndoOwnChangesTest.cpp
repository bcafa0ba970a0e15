// Undo and redo change only what their step changed: an object the step only hung others on, or
// took them off, keeps every later change that recorded no step, to the bit; the step's own
// objects take their texts back; a recursion goes and comes back with its objects.
#include <functional>
#include <tuple>

#include "objects/KynPoint.h"
#include "objects/TaggedText.h"
#include "support/DocumentFixture.h"
#include "support/LinkChecks.h"
#include "support/ScratchFiles.h"

namespace {

struct UndoOwnChanges : DocumentTest {
    FakePrompter prompter;
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;

    UndoOwnChanges() { Reload(); }
    void Reload() {
        document.SetClock([] { return wxString("12:00:00"); });
        document.Load(TestDataFile("constructions/points-and-line.kynsave"));
    }
    KynObject* Named(const wxString& name) { return document.FindObjectByName(name); }
    KynPoint* Point(const wxString& name) { return dynamic_cast<KynPoint*>(Named(name)); }
    int At(const wxString& name) { return document.FindObjectIndexByName(name); }
    void Undo() { document.Undo(removed, removedItems); }
    void Redo() { document.Redo(removed, removedItems); }

    // What a dialog, a side button or a popup flag changes without a step of its own; a place no
    // six-digit text holds.
    static void EditWithoutStep(KynObject& object) {
        object.SetColor(0.3f, 0.6f, 0.9f, 1);
        object.SetSize(0.37f);
        object.SetAuxiliary(true);
        if (auto* point = dynamic_cast<KynPoint*>(&object)) {
            point->SetPosition({9.1234567f, 1.0000001f, -2.7182818f});
            point->UpdateDependents();
        }
    }
    using Values = std::tuple<osg::Vec4f, float, bool, osg::Vec3f>;
    static Values ValuesOf(KynObject& object) {
        auto* point = dynamic_cast<KynPoint*>(&object);
        return {object.GetColor(), object.GetSize(), object.IsAuxiliary(),
                point ? point->GetPosition() : osg::Vec3f()};
    }
};

} // namespace

// Each step below hangs objects on `kept` or takes them off it; `kept` is changed afterwards
// without a step. Undoing the step and redoing it leaves that change exactly as it was, while
// the step itself goes and comes back.
TEST_F(UndoOwnChanges, ALaterChangeWithoutAStepSurvivesUndoAndRedoOfAnEarlierStep) {
    const struct {
        const char* name;
        std::function<void(UndoOwnChanges&)> prepare;
        std::function<void(UndoOwnChanges&)> step;
        const char* kept;
        // The object count after the step and after its undo.
        size_t objectsAfter, objectsBefore;
    } cases[] = {
        {"creation",
         {},
         [](UndoOwnChanges& t) {
             t.document.Create(CreationCommand::CreateMidpoint, {t.At("A"), t.At("B")});
         },
         "B",
         4,
         3},
        {"macro play",
         {},
         [](UndoOwnChanges& t) {
             t.document.ApplyMacro(TestDataFile("macros/midpoint.kynsave"), {t.At("A"), t.At("B")});
         },
         "B",
         4,
         3},
        {"deletion of the line",
         {},
         [](UndoOwnChanges& t) { t.document.DeleteObjects({t.At("g")}, nullptr, false); },
         "B",
         2,
         3},
        {"deletion of a parent with its dependents",
         {},
         [](UndoOwnChanges& t) { t.document.DeleteObjects({t.At("A")}, nullptr, false); },
         "B",
         1,
         3},
        {"binding a point to the line", [](UndoOwnChanges& t) { t.document.CreateFreePoint(); },
         [](UndoOwnChanges& t) {
             t.document.BindPointToLine({t.At("P"), t.At("g")});
         },
         "g", 4, 4},
        {"releasing a point from the line",
         [](UndoOwnChanges& t) {
             t.document.CreateFreePoint();
             t.document.BindPointToLine({t.At("P"), t.At("g")});
         },
         [](UndoOwnChanges& t) { t.document.ReleasePointFromLine({t.At("P")}); }, "g", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        if (c.prepare)
            c.prepare(*this);
        const Texts before = Snapshot();
        c.step(*this);
        ASSERT_EQ(document.GetObjects().size(), c.objectsAfter);
        const Texts after = Snapshot();
        ASSERT_NE(before, after);

        EditWithoutStep(*Named(c.kept));
        const Values edited = ValuesOf(*Named(c.kept));
        Undo();
        EXPECT_EQ(document.GetObjects().size(), c.objectsBefore);
        EXPECT_EQ(ValuesOf(*Named(c.kept)), edited);
        ExpectLinksMirroredInOrder(document.GetObjects());
        Redo();
        EXPECT_EQ(document.GetObjects().size(), c.objectsAfter);
        EXPECT_EQ(ValuesOf(*Named(c.kept)), edited);
        ExpectLinksMirroredInOrder(document.GetObjects());
        EXPECT_TRUE(prompter.messages.empty());
    }
}

// Without a later change, every text comes back as it was, the children of the surviving parents
// in their order, and the bound point's own kind and place go back and forth with the step.
TEST_F(UndoOwnChanges, WithoutALaterChangeUndoAndRedoGiveBackTheTextsAsTheyWere) {
    const wxString midpoint =
        document.Create(CreationCommand::CreateMidpoint, {At("A"), At("B")})->GetName();
    const wxString free = document.CreateFreePoint()->GetName();
    const Texts built = Snapshot();
    for (const wxString& deleted : {wxString("g"), midpoint}) {
        SCOPED_TRACE(deleted);
        document.DeleteObjects({At(deleted)}, nullptr, false);
        const Texts after = Snapshot();
        Undo();
        EXPECT_EQ(Snapshot(), built);
        Redo();
        EXPECT_EQ(Snapshot(), after);
        Undo();
    }
    document.BindPointToLine({At(free), At("g")});
    const Texts bound = Snapshot();
    ASSERT_EQ(Point(free)->GetKind(), PointKind::ONLINE);
    Undo();
    EXPECT_EQ(Snapshot(), built);
    EXPECT_EQ(Point(free)->GetKind(), PointKind::FREE);
    Redo();
    EXPECT_EQ(Snapshot(), bound);
}

// A new child takes the final mark from its parent, with a message; undoing the step gives the
// mark back, redoing it takes it again.
TEST_F(UndoOwnChanges, UndoingACreationGivesItsParentTheFinalMarkBack) {
    document.CreateFreePoint();
    Point("P")->SetFinal(true);
    document.Create(CreationCommand::CreateMidpoint, {At("A"), At("P")});
    ASSERT_EQ(prompter.messages.size(), 1u);
    ASSERT_FALSE(Point("P")->IsFinal());
    Undo();
    EXPECT_TRUE(Point("P")->IsFinal());
    Redo();
    EXPECT_FALSE(Point("P")->IsFinal());
}

// Three recursions, the middle one naming the midpoint: a step that removes M takes the
// recursion along, and taking that step back puts it back at its place, with the same objects in
// the same order, into the saved file too.
TEST_F(UndoOwnChanges, ARecursionComesBackWithItsObjects) {
    const wxString m =
        document.Create(CreationCommand::CreateMidpoint, {At("A"), At("B")})->GetName();
    const std::vector<wxString> all = {"A, B, ", "A, " + m + ", ", "B, A, "};
    const std::vector<wxString> withoutM = {"A, B, ", "B, A, "};
    document.AddRecursion({At("A"), At("B")});
    document.AddRecursion({At("A"), At(m)});
    document.AddRecursion({At("B"), At("A")});
    ScratchFolder folder;
    const auto savedRecursions = [&] {
        EXPECT_TRUE(document.Save(folder.File("r.kynsave")));
        return ReadTagList("Rekursion", wxString::FromUTF8(ReadBytes(folder.File("r.kynsave"))))
            .size();
    };

    ASSERT_EQ(document.GetRecursionDescriptions(), all);
    document.DeleteObjects({At(m)}, nullptr, false);
    EXPECT_EQ(document.GetRecursionDescriptions(), withoutM);
    Undo();
    EXPECT_EQ(document.GetRecursionDescriptions(), all);
    EXPECT_EQ(savedRecursions(), 3u);
    Redo();
    EXPECT_EQ(document.GetRecursionDescriptions(), withoutM);
    Undo();
    EXPECT_EQ(document.GetRecursionDescriptions(), all);

    // Undoing the midpoint's creation takes the recursion, redoing it brings it back.
    Undo();
    EXPECT_EQ(document.GetRecursionDescriptions(), withoutM);
    Redo();
    EXPECT_EQ(document.GetRecursionDescriptions(), all);
    EXPECT_EQ(savedRecursions(), 3u);
    // No other step changes them.
    document.RenameObject(Named(m), "N");
    Undo();
    document.RecordObjectSettingsChange(Named(m));
    Undo();
    EXPECT_EQ(document.GetRecursionDescriptions(), all);
}
