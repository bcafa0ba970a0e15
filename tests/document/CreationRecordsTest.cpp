// Creation records: what a creation step keeps of its parents stays the same however many
// children they have, undo and redo of such steps give back the texts from before, and a history
// written while the records kept the parents' whole texts still loads and undoes step by step.
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/LinkChecks.h"
#include "support/ScratchFiles.h"

namespace {

struct CreationRecords : DocumentTest {
    SettingsGuard settings;
    FakePrompter prompter;
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;

    CreationRecords() {
        SettingsGuard::UseDefaults();
        document.SetClock([] { return wxString("12:00:00"); });
    }

    // Two free points, the line through them, their midpoint and two points on the line (list
    // positions 0 to 5); the texts after each step.
    std::vector<Texts> BuildPointsOnLine() {
        std::vector<Texts> steps;
        document.CreateFreePoint()->SetPosition({1, 0, 0});
        steps.push_back(UnmarkedSnapshot());
        document.CreateFreePoint()->SetPosition({0, 1, 0});
        steps.push_back(UnmarkedSnapshot());
        for (auto [command, parents] :
             {std::pair{CreationCommand::CreateLineThroughTwoPoints, ObjectIndexList{0, 1}},
              {CreationCommand::CreateMidpoint, {0, 1}},
              {CreationCommand::CreatePointOnLine, {2}},
              {CreationCommand::CreatePointOnLine, {2}}}) {
            EXPECT_TRUE(document.Create(command, parents));
            steps.push_back(UnmarkedSnapshot());
        }
        return steps;
    }
    // Saving marks every object that no given object needs as unneeded; the texts are compared
    // without that mark.
    Texts UnmarkedSnapshot() {
        Texts texts = Snapshot();
        const std::string mark = "<ObjUnnoetig>\n1\n";
        for (auto& named : texts)
            for (size_t at; (at = named.second.find(mark)) != std::string::npos;)
                named.second.replace(at, mark.size(), "<ObjUnnoetig>\n0\n");
        return texts;
    }
    void Undo() { document.Undo(removed, removedItems); }
    void Redo() { document.Redo(removed, removedItems); }
};

} // namespace

TEST_F(CreationRecords, AParentIsKeptTheSameWhateverItsChildren) {
    const std::vector<Texts> steps = BuildPointsOnLine();
    for (int i = 0; i < 40; ++i)
        document.Create(CreationCommand::CreatePointOnLine, {2});
    const std::vector<UndoEvent>& records = document.GetUndoStack();
    ASSERT_EQ(records.size(), 46u);
    // The line's text as the first point on it found it, without any child.
    const std::vector<wxString> lineBefore = records[4].changedObjects;
    ASSERT_EQ(lineBefore.size(), 1u);
    EXPECT_FALSE(HasTag("NamenChildren", lineBefore[0]));
    for (size_t i = 5; i < records.size(); ++i)
        EXPECT_EQ(records[i].changedObjects, lineBefore) << i;

    const Texts built = Snapshot();
    for (int i = 0; i < 40; ++i)
        Undo();
    EXPECT_EQ(Snapshot(), steps.back());
    for (int i = 0; i < 40; ++i)
        Redo();
    EXPECT_EQ(Snapshot(), built);
    ExpectLinksMirroredInOrder(document.GetObjects());
    EXPECT_TRUE(prompter.messages.empty());
}

// The file was saved after the same six steps by a version whose creation records held each
// parent's whole text, with the names of the children it had before the step.
TEST_F(CreationRecords, AHistoryWithWholeParentTextsLoadsAndUndoesAsBefore) {
    const std::vector<Texts> steps = BuildPointsOnLine();
    const wxString file = TestDataFile("constructions/points-on-line-whole-parent-texts.kynsave");
    Konstruktion& read = document;
    ASSERT_TRUE(read.Load(file));
    ASSERT_EQ(read.GetUndoStack().size(), 6u);
    const UndoEvent& lastStep = read.GetUndoStack().back();
    ASSERT_EQ(lastStep.changedObjects.size(), 1u);
    EXPECT_EQ(ReadTagList("NamenChildren", lastStep.changedObjects[0]),
              std::vector<wxString>{"P4"});
    EXPECT_EQ(UnmarkedSnapshot(), steps.back());

    ScratchFolder scratch;
    ASSERT_TRUE(read.Save(scratch.File("again.kynsave")));
    EXPECT_EQ(ReadBytes(scratch.File("again.kynsave")), ReadBytes(file));

    for (size_t step = steps.size() - 1; step-- > 0;) {
        Undo();
        EXPECT_EQ(UnmarkedSnapshot(), steps[step]) << step;
        ExpectLinksMirroredInOrder(read.GetObjects());
    }
    Undo();
    EXPECT_TRUE(read.GetObjects().empty());
    for (const Texts& after : steps) {
        Redo();
        EXPECT_EQ(UnmarkedSnapshot(), after);
    }
    EXPECT_TRUE(prompter.messages.empty());
}
