// Dragging a point in the real frame with real mouse events through the display server: the
// point and a dependent end where the mouse left them, in small and large constructions, and the
// point's name beside the mouse where it stopped.
#include <wx/uiaction.h>

#include "FrameFixture.h"
#include "dialogs/AboutWindow.h"
#include "document/Konstruktion.h"
#include "geometry/Geometry.h"
#include "support/ScratchFiles.h"
#include "support/gui/GuiEnvironment.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynTerm.h"

namespace {

constexpr int ChainLength = 10000;

// A construction file of P0 at the left, Q at the right and a chain of midpoints behind P0, each
// the midpoint of the one before and Q.
wxString WriteMidpointChain(const ScratchFolder& folder, int length = ChainLength) {
    Konstruktion document;
    auto add = [&](KynPoint* point) {
        point->SetName(document.MakeUniqueName("P"));
        document.AddObject(point);
        return point;
    };
    KynPoint* first = add(new KynPoint);
    first->SetPosition({-6, 0, 0});
    KynPoint* far = add(new KynPoint);
    far->SetPosition({6, 0, 0});
    KynPoint* previous = first;
    for (int i = 2; i < length; ++i) {
        auto* point = new KynPoint;
        point->DefineAsMidpoint(previous, far);
        previous->AddChild(point);
        far->AddChild(point);
        previous = add(point);
    }
    const wxString path = folder.File("chain.kynsave");
    EXPECT_TRUE(document.Save(path));
    return path;
}

// The frame at a known size, showing the scene from the front at distance 20, the splash gone.
TestGLCanvas& FrontView(Hauptfenster& frame) {
    frame.AboutWin->Hide();
    frame.SetClientSize(900, 700);
    frame.Layout();
    frame.Raise();
    TestGLCanvas& view = *frame.Canvas;
    ViewCamera& camera = view.Interaction().Camera();
    camera.centre = osg::Vec3d();
    camera.azimuth = 0;
    camera.elevation = 0;
    camera.distance = 20;
    view.Render();
    return view;
}

} // namespace

TEST_F(FrameTest, APointOfTenThousandObjectsFollowsTheRealMouseAndItsMidpointFollows) {
    ScratchFolder folder;
    frame->LoadConstructionFile(WriteMidpointChain(folder));
    Konstruktion& document = frame->Document;
    ASSERT_EQ(document.GetObjects().size(), size_t(ChainLength));
    auto* dragged = dynamic_cast<KynPoint*>(document.GetObject(0));
    auto* far = dynamic_cast<KynPoint*>(document.GetObject(1));
    auto* midpoint = dynamic_cast<KynPoint*>(document.GetObject(2));
    ASSERT_TRUE(dragged && far && midpoint);

    TestGLCanvas& view = FrontView(*frame);

    // Press on P0, move in a few steps, release: moves that pile up while a frame is drawn are
    // merged, and the point ends under the last position of the mouse.
    wxUIActionSimulator mouse;
    const wxPoint start = PixelOf(view, dragged->GetPosition());
    const wxPoint end = start + wxPoint(40, 60);
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            wxTheApp->Yield();
    };
    mouse.MouseMove(view.ClientToScreen(start));
    settle();
    mouse.MouseDown();
    settle();
    for (int step = 1; step <= 4; ++step) {
        mouse.MouseMove(view.ClientToScreen(start + wxPoint(10 * step, 15 * step)));
        settle();
    }
    mouse.MouseUp();
    // On a busy machine the display server's events take a while to arrive.
    for (int wait = 0; wait < 400 && view.Interaction().IsDraggingPoint(); ++wait)
        RunEventsFor(25);
    for (int wait = 0; wait < 400 && PixelOf(view, dragged->GetPosition()) != end; ++wait)
        RunEventsFor(25);
    settle();

    EXPECT_FALSE(view.Interaction().IsDraggingPoint());
    const wxPoint left = PixelOf(view, dragged->GetPosition());
    EXPECT_LE(std::abs(left.x - end.x), 1) << left.x << " " << end.x;
    EXPECT_LE(std::abs(left.y - end.y), 1) << left.y << " " << end.y;
    EXPECT_EQ(midpoint->GetPosition(), MidpointOf(dragged->GetPosition(), far->GetPosition()));
    EXPECT_LT(dragged->GetPosition().z(), -1.0f);
    EXPECT_TRUE(document.IsModified());
}

// The frame on a desktop with a window manager, where the mouse is moved by xdotool in bursts as
// a quick hand moves it: the display server queues a burst's moves faster than a frame is drawn.
struct BurstDragTest : DesktopFrameTest, ::testing::WithParamInterface<int> {
    // xdotool's arguments that move the mouse in steps from the view's pixel by the offset. The
    // places are given in the view's own window, which the display server knows exactly while
    // the toolkit may not have heard yet where the window manager put the frame.
    std::vector<wxString> Moves(wxPoint from, wxPoint by, int steps) {
        const wxString window = wxString::Format("%lu", frame->Canvas->GetXWindow());
        std::vector<wxString> arguments;
        for (int step = 1; step <= steps; ++step) {
            const wxPoint at = from + by * step / steps;
            arguments.insert(arguments.end(),
                             {"mousemove", "--window", window, wxString::Format("%d", at.x),
                              wxString::Format("%d", at.y)});
        }
        return arguments;
    }
};

TEST_P(BurstDragTest, TheDraggedPointEndsUnderTheMouseAfterEveryBurstAndTheRelease) {
    // The frame takes its size while its view draws quickly: the window manager's answer to a
    // resize would otherwise wait behind frames of the large construction.
    frame->SetClientSize(900, 700);
    RunEventsUntil([&] { return frame->GetClientSize() == wxSize(900, 700); });
    RunEventsFor(200);
    ScratchFolder folder;
    frame->LoadConstructionFile(WriteMidpointChain(folder, GetParam()));
    Konstruktion& document = frame->Document;
    auto* dragged = dynamic_cast<KynPoint*>(document.GetObject(0));
    auto* far = dynamic_cast<KynPoint*>(document.GetObject(1));
    auto* midpoint = dynamic_cast<KynPoint*>(document.GetObject(2));
    ASSERT_TRUE(dragged && far && midpoint);
    TestGLCanvas& view = FrontView(*frame);
    RunEventsFor(300);
    ASSERT_EQ(view.GetClientSize(),
              wxSize(view.Interaction().GetWidth(), view.Interaction().GetHeight()));
    const auto pointAt = [&] { return PixelOf(view, dragged->GetPosition()); };
    const auto near = [&](wxPoint at) {
        return std::abs(pointAt().x - at.x) <= 1 && std::abs(pointAt().y - at.y) <= 1;
    };

    const wxPoint start = pointAt();
    ASSERT_TRUE(Xdotool(Moves(start, {}, 1)));
    RunEventsFor(200);
    ASSERT_TRUE(Xdotool({"mousedown", "1"}));
    RunEventsUntil([&] { return view.Interaction().IsDraggingPoint(); });
    ASSERT_TRUE(view.Interaction().IsDraggingPoint());

    const int steps = GetParam() > 100 ? 20 : 3;
    const wxPoint first = start + wxPoint(60, 40);
    ASSERT_TRUE(Xdotool(Moves(start, first - start, steps)));
    RunEventsUntil([&] { return near(first); });
    EXPECT_TRUE(near(first)) << pointAt().x << "," << pointAt().y << " for " << first.x << ","
                             << first.y;

    const wxPoint second = first + wxPoint(-30, 50);
    std::vector<wxString> moveAndRelease = Moves(first, second - first, steps);
    moveAndRelease.insert(moveAndRelease.end(), {"mouseup", "1"});
    ASSERT_TRUE(Xdotool(moveAndRelease));
    RunEventsUntil([&] { return !view.Interaction().IsDraggingPoint() && near(second); });
    EXPECT_FALSE(view.Interaction().IsDraggingPoint());
    EXPECT_TRUE(near(second)) << pointAt().x << "," << pointAt().y << " for " << second.x << ","
                              << second.y;
    EXPECT_EQ(midpoint->GetPosition(), MidpointOf(dragged->GetPosition(), far->GetPosition()));

    // The point's name beside the mouse stands where the mouse stopped, not at a place it passed.
    KynTerm* hover = document.GetHoverTerm();
    EXPECT_EQ(hover->GetTermString(), dragged->GetName());
    const osg::Vec3f named = hover->GetPosition();
    view.Interaction().ShowHover(dragged, false);
    EXPECT_EQ(hover->GetPosition(), named);
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, BurstDragTest, ::testing::Values(3, ChainLength));
