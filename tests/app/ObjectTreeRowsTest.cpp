// The frame's object tree under the once-per-frame refresh: a row is written when it is in view,
// and a row that changed out of view is written once a scroll or an expansion shows it.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "app/WxObjectTree.h"
#include "objects/FrameRefresh.h"
#include "support/OncePerFrame.h"

TEST_F(FrameTest, TreeRowsChangedOutOfViewAreWrittenWhenTheyComeIntoView) {
    std::vector<KynPoint*> points;
    for (int i = 0; i < 80; ++i)
        points.push_back(AddPoint(wxString::Format("P%d", i)));
    frame->SetSize(1000, 700);
    frame->Layout();
    wxTheApp->ProcessIdle();
    OncePerFrame oncePerFrame;
    wxTreeCtrlBase& tree = *frame->ObjectTreeCtrl;
    auto row = [](KynPoint* point) { return WxObjectTree::ToItem(point->GetTreeItem()); };
    auto move = [](KynPoint* point, float x) {
        point->SetPosition({x, 0, 0});
        point->UpdateDependents();
    };

    // Collapsed, the objects' rows are not shown.
    move(points.front(), 1);
    FlushPendingRefresh();
    const wxString collapsed = tree.GetItemText(row(points.front()));
    EXPECT_EQ(collapsed.Find("1"), wxNOT_FOUND) << collapsed;

    tree.Expand(WxObjectTree::ToItem(points.front()->GetTreeParentItem()));
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(tree.IsVisible(row(points.front())));
    ASSERT_FALSE(tree.IsVisible(row(points.back()))) << "the tree is taller than its window";
    EXPECT_NE(tree.GetItemText(row(points.front())), collapsed) << "written when expanded";

    move(points.front(), 2);
    move(points.back(), 3);
    const wxString before = tree.GetItemText(row(points.back()));
    FlushPendingRefresh();
    EXPECT_NE(tree.GetItemText(row(points.front())).Find("2"), wxNOT_FOUND);
    EXPECT_EQ(tree.GetItemText(row(points.back())), before) << "out of view, left for later";

    wxScrollWinEvent toBottom(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
    tree.GetEventHandler()->ProcessEvent(toBottom);
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(tree.IsVisible(row(points.back())));
    EXPECT_NE(tree.GetItemText(row(points.back())).Find("3"), wxNOT_FOUND)
        << tree.GetItemText(row(points.back()));
}
