// Construction modes in the main frame: a mode started from its menu entry, two clicks in the
// view that build the object, with the object list, the status bar and the view's prompt read
// back and the selection blinking meanwhile; ESC through the key handler; the disabled entries.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "app/VornixApp.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynTerm.h"

namespace {

struct ConstructionFrameTest : FrameTest {
    KynPoint *a = nullptr, *b = nullptr;

    // Two large free points left and right of the view's centre.
    void SetUp() override {
        FrameTest::SetUp();
        Enlarge(*frame);
        frame->Document.ShowAxes(false);
        a = Placed("A", {-3, 0, 0});
        b = Placed("B", {3, 0, 1});
        frame->RefillObjectList();
        LookAtOriginFrom(20);
    }
    KynPoint* Placed(const wxString& name, const osg::Vec3f& position) {
        KynPoint* point = AddPoint(name);
        point->SetPosition(position);
        point->SetSize(0.4f);
        return point;
    }
    // A click on the object as the window system delivers it: moving there, pressing, releasing.
    void ClickOn(KynPoint* point) {
        const wxPoint at = PixelOf(*frame->Canvas, point->GetPosition());
        SendMouse(*frame->Canvas, wxEVT_MOTION, at);
        SendMouse(*frame->Canvas, wxEVT_LEFT_DOWN, at);
        SendMouse(*frame->Canvas, wxEVT_LEFT_UP, at);
    }
    wxString Status() { return frame->MainStatusBar->GetStatusText(1); }
    wxString ViewPrompt() { return frame->Document.GetPromptTerm()->GetTermString(); }
    bool Shown(KynObject* object) { return object->GetSceneNode()->getNodeMask() != 0; }
};

} // namespace

TEST_F(ConstructionFrameTest, AMenuStartedModeBuildsFromTwoClicksInTheView) {
    wxMenuItem* entry =
        frame->GetMenuBar()->FindItem(LineThroughTwoPointsId); // "1. Gerade durch zwei Punkte"
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->IsEnabled());
    Menu(LineThroughTwoPointsId);
    EXPECT_EQ(Status(), "Waehle einen Punkt in der Zeichnung!");
    EXPECT_EQ(ViewPrompt(), "Waehle einen Punkt in der Zeichnung! (Abbruch mit ESC)");
    ASSERT_TRUE(frame->BlinkTimer.IsRunning());
    EXPECT_EQ(frame->BlinkTimer.GetInterval(), 50);

    ClickOn(a);
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    EXPECT_EQ(frame->ObjectListBox->GetSelections(), std::vector<int>{0});
    EXPECT_EQ(Status(), "Waehle einen weiteren Punkt in der Zeichnung!");
    EXPECT_EQ(ViewPrompt(), "Waehle einen weiteren Punkt in der Zeichnung! (Abbruch mit ESC)");
    // The picked point vanishes on every fifteenth tick of the blink timer; the other stays.
    frame->BlinkTicks = 0;
    for (int tick = 1; tick <= 16; ++tick) {
        frame->BlinkTimer.Notify();
        EXPECT_EQ(Shown(a), tick % 15 != 0) << tick;
        EXPECT_TRUE(Shown(b)) << tick;
    }

    frame->BlinkTicks = 14;
    frame->BlinkTimer.Notify(); // the picked point is hidden when the last pick comes
    ClickOn(b);
    ASSERT_EQ(frame->Document.GetObjects().size(), 3u);
    KynObject* line = frame->Document.GetObject(2);
    EXPECT_EQ(line->GetType(), KYN_LINE);
    EXPECT_EQ(line->GetParents(), (KynObjectList{a, b}));
    ASSERT_EQ(frame->ObjectListBox->GetCount(), 3u);
    EXPECT_EQ(frame->ObjectListBox->GetString(2), line->GetName());
    EXPECT_TRUE(frame->ObjectListBox->GetSelections().empty());
    EXPECT_TRUE(frame->Selection.empty());
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(ViewPrompt(), "");
    EXPECT_FALSE(frame->Construction.Mode.IsConstructing);
    EXPECT_FALSE(frame->BlinkTimer.IsRunning());
    EXPECT_TRUE(Shown(a));
}

TEST_F(ConstructionFrameTest, EscEndsTheModeAndTheSelectionStays) {
    Menu(PointOnLineId); // "8. Punkt auf einer Geraden": the points do not fit
    ClickOn(a);
    EXPECT_TRUE(frame->Selection.empty());
    Menu(MidpointId); // "14. Mittelpunkt zweier Punkte" replaces it
    ClickOn(a);
    ASSERT_EQ(frame->Selection, ObjectIndexList{0});

    VornixApp& app = static_cast<VornixApp&>(*wxTheApp);
    app.MainFrame = frame;
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    app.OnKeyDown(escape);
    app.MainFrame = nullptr;
    EXPECT_FALSE(frame->Construction.Mode.IsConstructing);
    EXPECT_FALSE(frame->BlinkTimer.IsRunning());
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(ViewPrompt(), "");
    EXPECT_EQ(frame->Selection, ObjectIndexList{0});
    ClickOn(b); // outside a mode a click selects
    EXPECT_EQ(frame->Selection, ObjectIndexList{1});
    EXPECT_EQ(frame->Document.GetObjects().size(), 2u);
}

TEST_F(ConstructionFrameTest, TheEntriesCreatedDisabledStartNothing) {
    for (int id : {CircleFromCentreBoundaryAxisId, CircleFromCentreBoundaryPlaneId,
                   LocusLineOnCircleId, LocusSurfaceOnSphereId}) {
        wxMenuItem* entry = frame->GetMenuBar()->FindItem(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_FALSE(entry->IsEnabled()) << id;
        Menu(id);
        EXPECT_FALSE(frame->StartConstruction(id)) << id;
        EXPECT_FALSE(frame->Construction.Mode.IsConstructing) << id;
        EXPECT_FALSE(frame->BlinkTimer.IsRunning()) << id;
    }
}
