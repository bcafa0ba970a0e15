// The frame's undo and redo: rows and tree items go and come back in construction order with the
// selection kept on what stays, the refusal while a construction mode runs, and the guard around
// a document that fails in the middle of a step.
#include <stdexcept>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "app/WxObjectTree.h"
#include "support/RunningMode.h"

namespace {

struct UndoCommandsTest : FrameTest {
    // The names the rows below "Objekte" begin with, top to bottom.
    std::vector<wxString> TreeRows() {
        std::vector<wxString> rows;
        wxTreeCtrlBase& tree = *frame->ObjectTreeCtrl;
        const wxTreeItemId root = WxObjectTree::ToItem(ObjectsRootItem);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(root, cookie); item.IsOk();
             item = tree.GetNextChild(root, cookie))
            rows.push_back(tree.GetItemText(item).BeforeFirst('(').BeforeFirst(':'));
        return rows;
    }
};

} // namespace

TEST_F(UndoCommandsTest, UndoAndRedoTakeRowsAndTreeItemsAndKeepTheSelectionOnWhatStays) {
    Build({"P", "P2", "G:P,P2"});
    Select({"P2", "G"});
    const std::vector<wxString> all = {"P", "P2", "G"};

    Menu(UndoId);
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P", "P2"}));
    EXPECT_EQ(TreeItems(), 2u);
    EXPECT_EQ(frame->Selection, ObjectIndexList{1});
    EXPECT_EQ(frame->Selection.Signature(), 1u);

    Menu(RedoId);
    EXPECT_EQ(ListRows(), all);
    EXPECT_EQ(TreeItems(), 3u);
    EXPECT_EQ(frame->Selection, ObjectIndexList{1});

    // Taking back all three and doing them again gives the same list in construction order.
    for (int i = 0; i < 4; ++i) // one more than there is: an empty stack changes nothing
        Menu(UndoId);
    EXPECT_EQ(ListRows(), std::vector<wxString>{});
    EXPECT_EQ(TreeItems(), 0u);
    EXPECT_TRUE(frame->Selection.empty());
    for (int i = 0; i < 3; ++i)
        Menu(RedoId);
    EXPECT_EQ(ListRows(), all);
    EXPECT_EQ(TreeItems(), 3u);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});
}

// A deletion taken back puts the rows back where they stood, in the list and in the tree.
TEST_F(UndoCommandsTest, UndoingADeletionPutsRowsAndTreeItemsBackWhereTheyStood) {
    Build({"P", "P2", "P3", "G:P2,P3", "P4"});
    const std::vector<wxString> all = {"P", "P2", "P3", "G", "P4"};
    ASSERT_EQ(TreeRows(), all);
    for (const char* deleted : {"P2", "P", "P4"}) {
        SCOPED_TRACE(deleted);
        Select({deleted});
        wxCommandEvent press(wxEVT_BUTTON, DeleteSelectedId);
        frame->ProcessWindowEvent(press);
        ASSERT_LT(ListRows().size(), all.size());
        Menu(UndoId);
        EXPECT_EQ(ListRows(), all);
        EXPECT_EQ(TreeRows(), all);
        Menu(RedoId);
        Menu(UndoId);
        EXPECT_EQ(ListRows(), all);
        EXPECT_EQ(TreeRows(), all);
    }
}

TEST_F(UndoCommandsTest, BothAreRefusedWhileAnObjectIsBeingConstructed) {
    const std::pair<int, const char*> cases[] = {
        {UndoId, "UNDO"},
        {RedoId, "REDO"},
    };
    Build({"P", "P2"});
    Menu(UndoId); // something to redo
    for (const auto& [id, word] : cases) {
        SCOPED_TRACE(word);
        prompter.asked.clear();
        frame->Construction.Mode = RunningMode({1}, {"Punkt"});
        Menu(id);
        EXPECT_EQ(prompter.asked,
                  std::vector<wxString>{wxString::Format(
                      "Message|Ein Objekt wird gerade konstruiert. Brechen Sie vor Verwendung der "
                      "%s-Funktion die Konstruktion des Objektes mit ESC ab!",
                      word)});
        EXPECT_EQ(frame->Document.GetObjectNames(), std::vector<wxString>{"P"});
        EXPECT_TRUE(frame->Construction.Mode.IsConstructing);
    }
    frame->Construction.Mode.IsConstructing = false;
    Menu(UndoId);
    EXPECT_TRUE(frame->Document.GetObjects().empty());
}

TEST_F(UndoCommandsTest, AStepThatFailsIsReportedAndLeavesTheFrameAsItWas) {
    Build({"P", "P2"});
    frame->Document.DeleteObjects({1}, nullptr, false);
    frame->RefillObjectList();
    // The next object deletion fails half-way, as a broken record would.
    bool fail = false;
    frame->Document.AddForgetListener([&fail](const KynObjectList&) {
        if (std::exchange(fail, false))
            throw std::runtime_error("broken record");
    });
    struct Case {
        int id;
        const char* word;
    };
    // Redoing the deletion of P2 deletes it again; undoing the creation of P deletes it.
    Menu(UndoId); // P2 is back
    for (const Case& c : {Case{RedoId, "Redo"}, Case{UndoId, "Undo"}}) {
        SCOPED_TRACE(c.word);
        const std::vector<wxString> rows = ListRows();
        prompter.asked.clear();
        fail = true;
        Menu(c.id);
        ASSERT_EQ(prompter.asked.size(), 1u);
        EXPECT_TRUE(prompter.asked[0].StartsWith(
            wxString::Format("Message|Ein Fehler bei der %s-Funktion ist aufgetreten.\nBitte "
                             "speichern Sie Ihre Arbeit und schicken Sie die Datei an ",
                             c.word)))
            << prompter.asked[0];
        EXPECT_EQ(ListRows(), rows);
    }
}
