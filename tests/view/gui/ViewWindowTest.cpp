// The view in a window under a real display: what it draws, read back from the frame buffer,
// a drag by mouse events moving a free point and what depends on it, and the frames its paints
// draw.
#include <algorithm>

#include <gtest/gtest.h>

#include "support/gui/ViewWindowFixture.h"

TEST_F(ViewWindowTest, DrawsAxesAndAPointOnTheBackground) {
    document.ShowAxes(true);
    KynPoint* point = AddPoint("P", {3, 0, 2});
    point->SetColor(1, 0, 0, 1);
    point->SetSize(0.4f);
    const wxImage image = canvas->ReadView();
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), canvas->Interaction().GetWidth());
    EXPECT_TRUE(Near(At(image, 3, 3), background, 2));

    const wxPoint p = PixelOf({3, 0, 2});
    const Colour c = At(image, p.x, p.y);
    EXPECT_GT(c.r, c.g + 60);
    EXPECT_GT(c.r, c.b + 60);

    // Somewhere on the x axis, a little way from the origin, the axis covers the background.
    const wxPoint onAxis = PixelOf({4, 0, 0});
    bool axisSeen = false;
    for (int dy = -3; dy <= 3; ++dy)
        axisSeen |= !Near(At(image, onAxis.x, onAxis.y + dy), background, 10);
    EXPECT_TRUE(axisSeen);
}

TEST_F(ViewWindowTest, MouseDragMovesAFreePointAndItsDependents) {
    KynPoint* a = AddPoint("A", {1, 0, 3});
    KynPoint* b = AddPoint("B", {5, 0, 3});
    KynPoint* m = AddMidpoint("M", a, b);
    canvas->Render();

    wxPoint at = PixelOf({1, 0, 3});
    Mouse(wxEVT_MOTION, at);
    Mouse(wxEVT_LEFT_DOWN, at);
    for (int step = 0; step < 3; ++step) {
        at.x -= 10;
        at.y += 10;
        Mouse(wxEVT_MOTION, at);
    }
    Mouse(wxEVT_LEFT_UP, at);

    EXPECT_EQ(picks, std::vector<wxString>{"A"});
    const wxPoint moved = PixelOf(a->GetPosition());
    EXPECT_NEAR(moved.x, at.x, 1);
    EXPECT_NEAR(moved.y, at.y, 1);
    EXPECT_LT(a->GetPosition().x(), 0);
    EXPECT_LT(a->GetPosition().z(), 2.5);
    EXPECT_LT((m->GetPosition() - (a->GetPosition() + b->GetPosition()) / 2).length(), 1e-5);
    EXPECT_EQ(document.GetUndoStack().size(), 3u);

    // The picture shows the point where the mouse left it, and the background where it was.
    a->SetColor(1, 0, 0, 1);
    const wxImage image = canvas->ReadView();
    const Colour there = At(image, moved.x, moved.y);
    EXPECT_GT(there.r, there.b + 60);
    const wxPoint start = PixelOf({1, 0, 3});
    EXPECT_TRUE(Near(At(image, start.x, start.y), background, 2));
}

TEST_F(ViewWindowTest, StereoModesDrawWithoutAStereoVisual) {
    AddPoint("P", {0, 0, 0});
    for (int mode : {0, 1, 2, 3}) {
        canvas->SetStereoMode(mode);
        canvas->SetStereo(true);
        const wxImage image = canvas->ReadView();
        ASSERT_TRUE(image.IsOk()) << mode;
        EXPECT_FALSE(Near(At(image, 3, 3), Colour{0, 0, 0}, 0)) << mode;
    }
    canvas->SetStereo(false);
}

// The view asks for left and right buffers where the display has them, and otherwise for the
// plain format; the virtual display has none, and the view draws with the plain one.
TEST_F(ViewWindowTest, AsksForAStereoVisualWhereTheDisplaySupportsOne) {
    const auto stereo = [](const std::vector<int>& attributes) {
        return std::find(attributes.begin(), attributes.end(), WX_GL_STEREO) != attributes.end();
    };
    std::vector<std::vector<int>> asked;
    const auto display = [&asked](bool supports) {
        return [&asked, supports](const int* attributes) {
            asked.emplace_back();
            for (const int* a = attributes; *a; ++a)
                asked.back().push_back(*a);
            return supports;
        };
    };
    EXPECT_TRUE(stereo(TestGLCanvas::VisualAttributes(display(true))));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(stereo(asked.front()));
    const std::vector<int> plain = TestGLCanvas::VisualAttributes(display(false));
    EXPECT_FALSE(stereo(plain));
    EXPECT_EQ(plain.back(), 0);
    EXPECT_TRUE(std::find(plain.begin(), plain.end(), WX_GL_DOUBLEBUFFER) != plain.end());

    const std::vector<int> here = TestGLCanvas::VisualAttributes(
        [](const int* attributes) { return wxGLCanvas::IsDisplaySupported(attributes); });
    EXPECT_EQ(canvas->HasStereoVisual(), stereo(here));
    EXPECT_TRUE(canvas->ReadView().IsOk());
}

TEST_F(ViewWindowTest, SizesBelowTenPixelsAreIgnored) {
    const struct {
        int width, height;
        bool taken;
    } cases[] = {{9, 120, false}, {120, 9, false}, {10, 120, true}, {150, 10, true}};
    for (const auto& c : cases) {
        const int before = canvas->Interaction().GetWidth();
        canvas->SetClientSize(c.width, c.height);
        for (int i = 0; i < 100 && canvas->GetClientSize() != wxSize(c.width, c.height); ++i)
            wxTheApp->Yield(true);
        ASSERT_EQ(canvas->GetClientSize(), wxSize(c.width, c.height));
        wxSizeEvent event(canvas->GetSize(), canvas->GetId());
        event.SetEventObject(canvas);
        canvas->ProcessWindowEvent(event);
        EXPECT_EQ(canvas->Interaction().GetWidth(), c.taken ? c.width : before) << c.width;
    }
}

// Exposures that arrive together, as the two GTK sends after a load, draw one frame for all.
TEST_F(ViewWindowTest, PaintsWaitingTogetherDrawOneFrame) {
    FrameCounter count(*canvas);
    wxTheApp->Yield(true);
    count.Reset();
    for (int paint = 0; paint < 2; ++paint) {
        canvas->Refresh(false);
        canvas->Update();
    }
    wxTheApp->Yield(true);
    EXPECT_EQ(count.Frames(), 1);
}
