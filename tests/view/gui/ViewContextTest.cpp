// Views made one after another in one process: a closed view's GL objects must not live on in
// the scene's shared pieces (the label font's glyph textures) for the next view to draw.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "support/gui/ViewPixels.h"

TEST(ViewContextTest, ViewsClosedOneAfterAnotherLeaveTheNextOneDrawingLabels) {
    // While another window stays open, a closing frame is hidden before it is deleted, and its
    // view with it.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(600, 0), wxSize(100, 100));
    other->Show();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Konstruktion document;
        document.ShowAxes(true);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(300, 240));
        auto* canvas = new TestGLCanvas(document, frame);
        document.SetCanvas(&canvas->Interaction());
        frame->Show();
        for (int i = 0; i < 1000 && !canvas->IsShownOnScreen(); ++i)
            wxTheApp->Yield(true);
        canvas->SetClearColor(osg::Vec4f(1, 1, 1, 1));
        canvas->ViewAll();
        // The axes' letters are drawn with the label font shared by every view.
        const wxImage image = canvas->ReadView();
        ASSERT_TRUE(image.IsOk());
        EXPECT_GT(CountPixelsOfHue(image, osg::Vec4f(1, 0, 0, 1)), 0);
        frame->Destroy();
        EXPECT_FALSE(canvas->IsShownOnScreen());
        wxTheApp->ProcessIdle();
    }
    other->Destroy();
    wxTheApp->ProcessIdle();
}
