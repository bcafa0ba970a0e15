// The frame's object tree under the once-per-frame refresh: a row is written when it is in view,
// and a row that changed out of view is written once a scroll or an expansion shows it.
#include <algorithm>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "app/WxObjectTree.h"
#include "objects/FrameRefresh.h"
#include "objects/KynVector.h"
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

// The owners of the rows in view come back top to bottom, each once: not those of rows below the
// window, above it after a scroll, or under a collapsed row; the rows in view are found again
// whenever rows move.
TEST_F(FrameTest, ShownRowOwnersAreTheObjectsOfTheRowsInView) {
    KynPoint* start = AddPoint("A");
    KynPoint* end = AddPoint("B");
    auto* vector = new KynVector;
    vector->SetName("v");
    vector->SetParents({start, end});
    start->AddChild(vector);
    end->AddChild(vector);
    vector->DefineByTwoPoints(start, end);
    vector->Realize();
    frame->Document.AddObject(vector);
    std::vector<KynPoint*> points;
    for (int i = 0; i < 80; ++i)
        points.push_back(AddPoint(wxString::Format("P%d", i)));
    KynPoint* auxiliary = AddPoint("H");
    auxiliary->SetAuxiliary(true);
    frame->SetSize(1000, 700);
    frame->Layout();
    wxTheApp->ProcessIdle();

    wxTreeCtrlBase& tree = *frame->ObjectTreeCtrl;
    ObjectTreeControl& rows = *ObjectTree;
    const wxTreeItemId objectsRow = WxObjectTree::ToItem(ObjectsRootItem);
    tree.Expand(WxObjectTree::ToItem(AuxiliaryRootItem));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(rows.ShownRowOwners(), std::vector<KynObject*>{auxiliary}) << "objects collapsed";

    tree.Expand(objectsRow);
    tree.Expand(WxObjectTree::ToItem(vector->GetTreeItem()));
    wxTheApp->ProcessIdle();
    // The objects whose rows have a pixel in the window, in tree order.
    auto inView = [&](std::vector<KynObject*> objects) {
        const int height = tree.GetClientSize().y;
        std::vector<KynObject*> shown;
        for (KynObject* object : objects) {
            const wxTreeItemId row = WxObjectTree::ToItem(object->GetTreeItem());
            wxRect rect;
            if (tree.IsVisible(row) && tree.GetBoundingRect(row, rect) && rect.GetTop() < height)
                shown.push_back(object);
        }
        return shown;
    };
    std::vector<KynObject*> all{start, end, vector};
    all.insert(all.end(), points.begin(), points.end());
    all.push_back(auxiliary);

    const std::vector<KynObject*> top = rows.ShownRowOwners();
    ASSERT_GE(top.size(), 10u);
    EXPECT_EQ(top, inView(all));
    EXPECT_EQ(std::vector<KynObject*>(top.begin(), top.begin() + 4),
              (std::vector<KynObject*>{start, end, vector, points.front()}))
        << "the vector once, before the point whose row follows its component rows";
    EXPECT_EQ(std::count(top.begin(), top.end(), points.back()), 0);

    wxScrollWinEvent toBottom(wxEVT_SCROLLWIN_BOTTOM, 0, wxVERTICAL);
    tree.GetEventHandler()->ProcessEvent(toBottom);
    wxTheApp->ProcessIdle();
    const std::vector<KynObject*> bottom = rows.ShownRowOwners();
    ASSERT_GE(bottom.size(), 10u);
    EXPECT_EQ(bottom, inView(all));
    EXPECT_EQ(bottom.back(), auxiliary);
    EXPECT_EQ(bottom[bottom.size() - 2], points.back());
    EXPECT_EQ(std::count(bottom.begin(), bottom.end(), vector), 0);

    // Found again after the first row in view is deleted, rows above the bottom collapse, or a
    // scroll that sends no scroll event.
    KynObject* firstShown = bottom.front();
    firstShown->RemoveFromObjectTree();
    all.erase(std::find(all.begin(), all.end(), firstShown));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(rows.ShownRowOwners(), inView(all)) << "first row deleted";
    tree.Collapse(WxObjectTree::ToItem(AuxiliaryRootItem));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(rows.ShownRowOwners(), inView(all)) << "auxiliary objects collapsed";
    tree.ScrollTo(WxObjectTree::ToItem(points[40]->GetTreeItem()));
    wxTheApp->ProcessIdle();
    const std::vector<KynObject*> middle = rows.ShownRowOwners();
    EXPECT_EQ(middle, inView(all)) << "scrolled by the program";
    EXPECT_EQ(std::count(middle.begin(), middle.end(), points[40]), 1);
}
