// The frame's one selection through the real object list and tree: pick order, ranges in list
// order, the status text, list and tree in step both ways, a construction mode fed by the list
// and the tree, and the selection commands of "Bearbeiten".
#include "app/ObjectListView.h"
#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestEnvironment.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/WxObjectTree.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynGroup.h"
#include "objects/KynPoint.h"
#include "support/RunningMode.h"
#include "view/TestGLCanvas.h"

namespace {

// The frame with its construction dispatcher replaced by a counter.
class RecordingFrame : public Hauptfenster {
public:
    RecordingFrame() : Hauptfenster(nullptr, MainFrameId, "Hauptfenster") {}
    void ExecuteConstruction() override { executions.push_back(Selection); }
    std::vector<ObjectIndexList> executions;
};

struct SelectionTest : ::testing::Test {
    ScriptedPrompter prompter;
    RecordingFrame* frame = nullptr;
    bool listShown = GlobalSettings().BoolValues["ZeigeListe"];

    // Points A, B and C and the line g through A and B, listed.
    void SetUp() override {
        StartDirectory = TestDataFolder();
        GlobalSettings().BoolValues["ZeigeListe"] = true;
        frame = new RecordingFrame;
        frame->Show();
        Konstruktion& document = frame->Document;
        for (const char* name : {"A", "B", "C"})
            document.RenameObject(document.CreateFreePoint(), name, false);
        document.RenameObject(document.Create(CreationCommand::CreateLineThroughTwoPoints, {0, 1}),
                              "g", false);
        frame->RefillObjectList();
    }
    void TearDown() override {
        GlobalSettings().BoolValues["ZeigeListe"] = listShown;
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    KynObject* Named(const char* name) { return frame->Document.FindObjectByName(name); }
    wxTreeItemId ItemOf(const char* name) {
        return WxObjectTree::ToItem(Named(name)->GetTreeItem());
    }
    // A click in the list as the control reports it: rows selected now, the row clicked.
    void ListClick(const ObjectIndexList& rowsSelected, int row, bool selects = true) {
        frame->ObjectListBox->DeselectAll();
        for (int selected : rowsSelected)
            frame->ObjectListBox->SetSelection(selected);
        wxCommandEvent event(wxEVT_LISTBOX, ObjectListId);
        event.SetInt(row);
        event.SetExtraLong(selects);
        frame->ProcessWindowEvent(event);
    }
    wxString NameOfItem(const wxTreeItemId& item) {
        KynObject* object = frame->Document.GetObject(
            frame->Document.FindObjectIndexByTreeItem(WxObjectTree::ToId(item)));
        return object ? object->GetName() : wxString("?");
    }
    std::vector<wxString> TreeSelection() {
        wxArrayTreeItemIds items;
        frame->ObjectTreeCtrl->GetSelections(items);
        std::vector<wxString> texts;
        for (const wxTreeItemId item : items)
            texts.push_back(NameOfItem(item));
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    ObjectIndexList ListSelection() { return frame->ObjectListBox->GetSelections(); }
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }
};

} // namespace

TEST_F(SelectionTest, ListClicksKeepPickOrderAndTheTreeAndStatusFollow) {
    ListClick({1}, 1);
    ListClick({0, 1}, 0); // Ctrl-click A after B
    EXPECT_EQ(frame->Selection, (ObjectIndexList{1, 0}));
    EXPECT_EQ(frame->Selection.Signature(), 21u);
    EXPECT_EQ(frame->MainStatusBar->GetStatusText(0), "Ausgewaehlte Objekte: B A ");
    EXPECT_EQ(TreeSelection(), (std::vector<wxString>{"A", "B"}));

    ListClick({0, 1, 2}, 2); // a Shift range: the new one follows
    EXPECT_EQ(frame->Selection, (ObjectIndexList{1, 0, 2}));
    ListClick({}, 0);
    ListClick({0, 1, 2}, 0); // a range from nothing comes in list order
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 1, 2}));
    EXPECT_EQ(frame->Selection.Signature(), 421u);

    // From the tree to the list: a further object selected in the tree joins at the end.
    frame->ObjectTreeCtrl->SelectItem(ItemOf("g"));
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 1, 2, 3}));
    EXPECT_EQ(ListSelection(), (ObjectIndexList{0, 1, 2, 3}));
    EXPECT_EQ(frame->Selection.Signature(), 421u + 2 * 8000u);
    frame->ObjectTreeCtrl->UnselectItem(ItemOf("A"));
    EXPECT_EQ(frame->Selection, (ObjectIndexList{1, 2, 3}));
    EXPECT_EQ(ListSelection(), (ObjectIndexList{1, 2, 3}));
    EXPECT_EQ(frame->MainStatusBar->GetStatusText(0), "Ausgewaehlte Objekte: B C g ");
}

TEST_F(SelectionTest, AnAuxiliaryObjectChosenInTheListLeavesItsBranchCollapsed) {
    Named("C")->SetHidden(true);
    frame->Document.MakeHiddenObjectsAuxiliary();
    const wxTreeItemId auxiliary = WxObjectTree::ToItem(AuxiliaryRootItem);
    ASSERT_EQ(frame->ObjectTreeCtrl->GetItemParent(ItemOf("C")), auxiliary);
    frame->ObjectTreeCtrl->Collapse(auxiliary);
    ListClick({2}, 2);
    EXPECT_FALSE(frame->ObjectTreeCtrl->IsExpanded(auxiliary));
    EXPECT_TRUE(frame->ObjectTreeCtrl->IsSelected(ItemOf("C")));
    EXPECT_EQ(frame->Selection, ObjectIndexList{2});
}

TEST_F(SelectionTest, InAModeTheListAndTreeFeedTheStepsAndTheLastPickBuilds) {
    ConstructionMode& mode = frame->Construction.Mode;
    mode = RunningMode({1, 1}, {"ersten Punkt", "zweiten Punkt"});

    // A tree click is vetoed and handled as a pick of its object.
    frame->ObjectTreeCtrl->SelectItem(ItemOf("A"));
    EXPECT_EQ(mode.CurrentStep, 1);
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    EXPECT_EQ(frame->MainStatusBar->GetStatusText(1), "zweiten Punkt");
    EXPECT_EQ(TreeSelection(), std::vector<wxString>{"A"});

    // A line does not fit the step; a deselection is refused and the picks come back.
    ListClick({0, 3}, 3);
    EXPECT_EQ(mode.CurrentStep, 1);
    ListClick({}, 0, false);
    EXPECT_EQ(prompter.asked.back(),
              "Message|Das Aufheben der Auswahl mit Strg und / oder Shift sowie "
              "Mehrfachselektionen sind in diesem Modus nicht moeglich!");
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    EXPECT_EQ(ListSelection(), ObjectIndexList{0});

    // A again steps back; then A and C build.
    ListClick({0}, 0);
    EXPECT_EQ(mode.CurrentStep, 0);
    EXPECT_TRUE(frame->Selection.empty());
    ListClick({0}, 0);
    ListClick({0, 2}, 2);
    EXPECT_FALSE(mode.IsConstructing);
    EXPECT_EQ(frame->executions, std::vector<ObjectIndexList>{{0}});
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 2}));

    // Outside a mode a plain view pick replaces the selection, with Ctrl it toggles.
    wxCommandEvent pick(wxEVT_CANVAS_PICK, ViewId);
    pick.SetString("B");
    frame->ProcessWindowEvent(pick);
    EXPECT_EQ(frame->Selection, ObjectIndexList{1});
    pick.SetString("g");
    pick.SetInt(1);
    frame->ProcessWindowEvent(pick);
    EXPECT_EQ(frame->Selection, (ObjectIndexList{1, 3}));
    pick.SetString("B");
    frame->ProcessWindowEvent(pick);
    EXPECT_EQ(frame->Selection, ObjectIndexList{3});
}

TEST_F(SelectionTest, SelectAllAndShowingTheHiddenOnesAsOneUndoStep) {
    Menu(SelectAllId);
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 1, 2, 3}));
    EXPECT_EQ(frame->Selection.Signature(), 1u + 20 + 400 + 2 * 8000u);

    Named("B")->SetHidden(true);
    Named("g")->SetHidden(true);
    const size_t steps = frame->Document.GetUndoStack().size();
    Menu(ShowHiddenId);
    EXPECT_EQ(frame->Selection, (ObjectIndexList{1, 3}));
    EXPECT_FALSE(Named("B")->IsHidden());
    EXPECT_FALSE(Named("g")->IsHidden());
    EXPECT_EQ(frame->Document.GetUndoStack().size(), steps + 1);
    ObjectIndexList removed;
    std::vector<TreeItemId> items;
    frame->Document.Undo(removed, items);
    EXPECT_TRUE(Named("B")->IsHidden());
    EXPECT_TRUE(Named("g")->IsHidden());

    // The hide button flips each selected object on its own.
    ListClick({0, 1}, 1);
    wxCommandEvent button(wxEVT_BUTTON, HideSelectedButtonId);
    frame->ProcessWindowEvent(button);
    EXPECT_TRUE(Named("A")->IsHidden());
    EXPECT_FALSE(Named("B")->IsHidden());
}

TEST_F(SelectionTest, SortingByTypePutsGroupsFirstThenTypesInOrder) {
    frame->Document.CreateGroup({3, 2});
    frame->Document.CreateFreePoint();
    frame->RefillObjectList();
    Menu(SortTreeByTypeId);
    std::vector<wxString> rows;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = WxObjectTree::ToItem(ObjectsRootItem);
    for (wxTreeItemId item = frame->ObjectTreeCtrl->GetFirstChild(root, cookie); item.IsOk();
         item = frame->ObjectTreeCtrl->GetNextChild(root, cookie))
        rows.push_back(NameOfItem(item));
    const wxString group = frame->Document.GetObject(4)->GetName();
    const wxString point = frame->Document.GetObject(5)->GetName();
    // Members (the line and C) sit below their group.
    EXPECT_EQ(rows, (std::vector<wxString>{group, "A", "B", point}));
    EXPECT_EQ(frame->ObjectTreeCtrl->GetItemParent(ItemOf("g")), ItemOf(group.utf8_str()));
}

TEST_F(SelectionTest, ThePopupObjectGoesWithItsObjectAndRowlessEventsChangeNothing) {
    frame->PopupObject = Named("B"); // as the tree's item menu leaves it
    frame->Document.DeleteObjects({frame->Document.PositionOf(Named("B"))}, nullptr, false);
    EXPECT_EQ(frame->PopupObject, nullptr);
    frame->RefillObjectList();

    ListClick({0}, 0);
    frame->ObjectTreeCtrl->SelectItem(WxObjectTree::ToItem(ObjectsRootItem));
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    frame->Construction.Mode = RunningMode({1}, {"Punkt"});
    ListClick({0}, 17);
    EXPECT_EQ(frame->Construction.Mode.CurrentStep, 0);
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
}

// Real clicks through the display server reach the list as a user's would.
TEST_F(SelectionTest, CtrlAndShiftClicksInTheListKeepPickOrderAndListOrder) {
    frame->SetClientSize(900, 700);
    frame->Layout();
    frame->Raise();
    wxUIActionSimulator mouse;
    auto deliver = [] {
        for (int i = 0; i < 5; ++i)
            wxTheApp->Yield();
    };
    auto click = [&](int row, int modifier) {
        wxRect rect;
        ASSERT_TRUE(frame->ObjectListBox->GetItemRect(row, rect));
        mouse.MouseMove(frame->ObjectListBox->ClientToScreen(rect.GetPosition() + wxPoint(5, 3)));
        deliver();
        if (modifier != WXK_NONE)
            mouse.KeyDown(modifier);
        const ObjectIndexList before = frame->Selection;
        mouse.MouseClick();
        if (modifier != WXK_NONE)
            mouse.KeyUp(modifier);
        // Every click here changes the selection; on a busy machine the display server's events
        // take a while to arrive.
        for (int wait = 0; wait < 80 && frame->Selection == before; ++wait)
            RunEventsFor(25);
        deliver();
    };
    click(1, WXK_NONE);
    click(0, WXK_CONTROL);
    EXPECT_EQ(frame->Selection, (ObjectIndexList{1, 0}));
    EXPECT_EQ(frame->Selection.Signature(), 21u);
    click(1, WXK_CONTROL); // deselects B
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    click(3, WXK_SHIFT); // the range from A to g joins in list order
    EXPECT_EQ(ListSelection(), (ObjectIndexList{0, 1, 2, 3}));
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 1, 2, 3}));
    EXPECT_EQ(frame->MainStatusBar->GetStatusText(0), "Ausgewaehlte Objekte: A B C g ");
}
