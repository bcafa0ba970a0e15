// The view in a window under a real display: what it draws, read back from the frame buffer,
// and a drag by mouse events moving a free point and what depends on it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "support/gui/ViewPixels.h"
#include "view/TestGLCanvas.h"

namespace {

// The view hosted in a plain frame, looking along +y onto the origin: x right, z up.
struct ViewWindowTest : ::testing::Test {
    Konstruktion document;
    wxFrame* frame = nullptr;
    TestGLCanvas* canvas = nullptr;
    std::vector<wxString> picks;
    const Colour background{51, 77, 204};

    ViewWindowTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(400, 300));
        canvas = new TestGLCanvas(document, frame);
        document.SetCanvas(&canvas->Interaction());
        frame->Bind(wxEVT_CANVAS_PICK, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), TestGLCanvas::WindowId);
            picks.push_back(event.GetString());
        });
        frame->Show();
        for (int i = 0; i < 1000 && !canvas->IsShownOnScreen(); ++i)
            wxTheApp->Yield(true);
        wxTheApp->Yield(true);
        canvas->SetClearColor(osg::Vec4f(0.2f, 0.3f, 0.8f, 1));
        ViewCamera& camera = canvas->Interaction().Camera();
        camera.centre = osg::Vec3d();
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = 20;
    }
    ~ViewWindowTest() override {
        // Destroyed at the next idle time, before the document it shows goes.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    KynPoint* AddPoint(const wxString& name, osg::Vec3f position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPosition(position);
        point->SetName(name);
        point->Realize();
        KynPoint* raw = point.release();
        document.AddObject(raw);
        return raw;
    }

    wxPoint PixelOf(const osg::Vec3d& world) { return ::PixelOf(*canvas, world); }
    void Mouse(wxEventType type, wxPoint at) { SendMouse(*canvas, type, at); }
};

} // namespace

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
    auto mid = std::make_unique<KynPoint>();
    mid->DefineAsMidpoint(a, b);
    a->AddChild(mid.get());
    b->AddChild(mid.get());
    mid->SetName("M");
    mid->Realize();
    KynPoint* m = mid.release();
    document.AddObject(m);
    m->Update();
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
