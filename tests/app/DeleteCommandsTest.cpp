// The frame's delete commands: what is built on a deleted object goes with it, from the list and
// the tree too, and one undo brings all back; only the plain Delete key and the popup ask first;
// nothing is deleted while a construction mode runs; the popup deletes its own object only; the
// view draws what stays once, at its next paint.
#include <algorithm>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "support/RunningMode.h"
#include "support/gui/ViewPixels.h"

namespace {

const char* const Question = "Loeschen|Sollen die ausgewaehlten Objekte und alle Objekte, die "
                             "von ihnen abhaengen, wirklich geloescht werden?";

struct DeleteCommandsTest : FrameTest {
    void SetUp() override {
        FrameTest::SetUp();
        Build({"P", "P2", "P3", "G:P,P2", "G2:P2,P3"});
    }
    // Undo brings deleted objects back at the end of the list.
    std::vector<wxString> SortedRows() {
        std::vector<wxString> rows = ListRows();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The delete button, or a key that reaches it with the key's modifier value.
    void DeleteButton(int modifier = 0) {
        wxCommandEvent click(wxEVT_BUTTON, DeleteSelectedId);
        click.SetInt(modifier);
        frame->ProcessWindowEvent(click);
    }
    void PopupDelete(const char* name) {
        prompter.popupAnswers = {PopupDeleteId};
        wxCommandEvent request(wxEVT_CANVAS_POPUP, ViewId);
        request.SetString(name);
        frame->ProcessWindowEvent(request);
    }
    const std::vector<wxString> all = {"G", "G2", "P", "P2", "P3"}; // sorted
};

} // namespace

TEST_F(DeleteCommandsTest, APointGoesWithItsDescendantsAndOneUndoBringsThemBack) {
    Select({"P2", "P"});
    Menu(MarkAsGivenId);
    Select({"P"});
    DeleteButton();
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P2", "P3", "G2"}));
    EXPECT_EQ(frame->Document.GetObjectNames(), ListRows());
    EXPECT_EQ(TreeItems(), 3u);
    EXPECT_TRUE(frame->Selection.empty());
    EXPECT_EQ(frame->GivenListBox->GetCount(), 1u);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});

    Menu(UndoId);
    EXPECT_EQ(SortedRows(), all);
    EXPECT_EQ(frame->Document.GetObjectNames(), ListRows());
    EXPECT_EQ(TreeItems(), 5u);
    EXPECT_EQ(frame->GivenListBox->GetCount(), 2u);

    // The list on its own: rows that stay keep their selection.
    ASSERT_EQ(ListRows(), (std::vector<wxString>{"P", "P2", "P3", "G", "G2"}));
    frame->ObjectListBox->SetSelection(2);
    frame->ObjectListBox->SetSelection(4);
    frame->ObjectListBox->DeleteRows({3, 0});
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P2", "P3", "G2"}));
    EXPECT_EQ(frame->ObjectListBox->GetSelections(), (std::vector<int>{1, 2}));
}

TEST_F(DeleteCommandsTest, OnlyThePlainDeleteKeyAsks) {
    const struct {
        int modifier;
        bool asks, yes;
    } cases[] = {
        {5, true, false},  // the plain key, No
        {5, true, true},   // Yes
        {2, false, false}, // Ctrl
        {0, false, false}, // the button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifier);
        Select({"G"});
        prompter.asked.clear();
        prompter.yesNoAnswers = {c.yes};
        DeleteButton(c.modifier);
        EXPECT_EQ(prompter.asked,
                  c.asks ? std::vector<wxString>{Question} : std::vector<wxString>{});
        const bool deleted = !c.asks || c.yes;
        EXPECT_EQ(frame->Document.FindObjectByName("G") == nullptr, deleted);
        if (deleted)
            Menu(UndoId);
    }
    Select({"G2"});
    Menu(DeleteSelectionMenuId);
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P", "P2", "P3", "G"}));
}

TEST_F(DeleteCommandsTest, NothingIsDeletedWhileAConstructionModeRuns) {
    Select({"P"});
    frame->Construction.Mode = RunningMode({1}, {"Punkt"});
    DeleteButton(5);
    PopupDelete("P2");
    const wxString refusal = "Message|Ein Objekt wird gerade konstruiert. Brechen Sie vor "
                             "Verwendung der Loeschen-Funktion die Konstruktion des Objektes mit "
                             "ESC ab!";
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{refusal, "popup|", refusal}));
    EXPECT_EQ(SortedRows(), all);
    EXPECT_TRUE(frame->Construction.Mode.IsConstructing);
}

TEST_F(DeleteCommandsTest, ThePopupDeletesItsObjectAndLeavesTheRestOfTheSelection) {
    Select({"P3", "G2"});
    PopupDelete("P"); // answered No
    EXPECT_EQ(SortedRows(), all);
    prompter.yesNoAnswers = {true};
    PopupDelete("P");
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{"popup|", Question, "popup|", Question}));
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P2", "P3", "G2"}));
    EXPECT_EQ(TreeItems(), 3u);
    Menu(UndoId);
    EXPECT_EQ(SortedRows(), all);
}

// The frame after the delete is left to the view's next paint, which also draws what the question
// uncovered: the view draws once, after the button alone as after the plain key's question.
TEST_F(DeleteCommandsTest, TheViewDrawsWhatStaysOnceAtItsNextPaint) {
    for (int i = 0; i < 1000 && !frame->Canvas->IsShownOnScreen(); ++i)
        wxTheApp->Yield(true);
    wxTheApp->Yield(true);
    FrameCounter count(*frame->Canvas);
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        Select({"P"});
        prompter.yesNoAnswers = {true};
        count.Reset();
        DeleteButton(asked ? 5 : 0);
        if (asked)
            frame->Canvas->Refresh(false);
        frame->Canvas->Update();
        wxTheApp->Yield(true);
        EXPECT_EQ(ListRows(), (std::vector<wxString>{"P2", "P3", "G2"}));
        EXPECT_EQ(count.Frames(), 1);
        Menu(UndoId);
    }
}
