// The program at work in its frame: each example construction opened from the command line and
// drawn, a free point dragged with the mouse taking its dependents along on screen, and the
// animation and blink timers running in the event loop.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include "AppTestEnvironment.h"
#include "FrameFixture.h"
#include "document/CreationCommand.h"
#include "support/ExampleConstructions.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynAnimation.h"
#include "view/TestGLCanvas.h"

TEST(FrameViewTest, EachExampleOpensFromTheCommandLineAndShowsItsColours) {
    for (const ExampleConstruction& example : ExampleConstructions()) {
        SCOPED_TRACE(example.fileName);
        TempConfig config;
        // With a language stored, the start has no need to ask for one, which the empty list of
        // questions below relies on.
        config.Get().Write("Sprache", 0L);
        ScriptedPrompter prompter;
        // The configuration and the prompter are declared first, so that they are destroyed after
        // the started program that uses them.
        Started started(config.Get(), prompter, {wxString("Beispiele/") + example.fileName});
        Hauptfenster& frame = started.Shown();
        // wxFileName drops both the folder and the extension, which is what the title should show.
        EXPECT_EQ(frame.GetTitle(), wxFileName(example.fileName).GetName());
        EXPECT_EQ(prompter.asked, std::vector<wxString>{});
        Enlarge(frame);
        // Without the axes, which have colours of their own, only the objects are coloured.
        frame.Document.ShowAxes(false);
        const wxImage shown = frame.Canvas->ReadView();
        ASSERT_TRUE(shown.IsOk());
        // A minimum count rather than an exact one: how many pixels an object covers depends on
        // the renderer's shading and edges.
        EXPECT_GT(CountPixelsOfHue(shown, example.shownColour), 40);

        wxCommandEvent newCommand(wxEVT_MENU, NewId);
        frame.ProcessWindowEvent(newCommand);
        frame.Document.ShowAxes(false);
        // The same count must fall to zero in a new construction. This also proves that the pixels
        // counted before came from the example and not from the background.
        EXPECT_EQ(CountPixelsOfHue(frame.Canvas->ReadView(), example.shownColour), 0);
    }
}

struct FrameDragTest : FrameTest {};

TEST_F(FrameDragTest, AFreePointDraggedWithTheMouseTakesItsDependentsAlongOnScreen) {
    Enlarge(*frame);
    Konstruktion& document = frame->Document;
    document.ShowAxes(false);
    KynPoint* a = document.CreateFreePoint();
    // A and B differ only in x, so the midpoint starts at (3, 0, 3).
    a->SetPosition({1, 0, 3});
    KynPoint* b = document.CreateFreePoint();
    b->SetPosition({5, 0, 3});
    // The parents are given by their positions in the document: A is 0 and B is 1.
    auto* mid = dynamic_cast<KynPoint*>(document.Create(CreationCommand::CreateMidpoint, {0, 1}));
    ASSERT_NE(mid, nullptr);
    mid->SetColor(1, 0, 0, 1);
    mid->SetSize(0.5f);
    ViewCamera& camera = frame->Canvas->Interaction().Camera();
    // With both angles at zero the view is from the front: x runs across the picture and z
    // upwards, so moving the mouse down lowers z.
    camera.centre = osg::Vec3d();
    camera.azimuth = 0;
    camera.elevation = 0;
    camera.distance = 20;
    // The midpoint must be up to date, and the camera in place, before its pixel is worked out.
    document.UpdateAllObjects();
    TestGLCanvas& view = *frame->Canvas;
    const wxPoint midBefore = PixelOf(view, mid->GetPosition());
    ASSERT_GT(CountPixelsOfHue(view.ReadView(), {1, 0, 0, 1}), 0);
    EXPECT_GT(At(view.ReadView(), midBefore.x, midBefore.y).r, 150);

    // The drag starts on the pixel where A is drawn, since the mouse picks up what lies under it.
    DragMouse(view, PixelOf(view, a->GetPosition()), {0, 15}, 4);

    EXPECT_LT(a->GetPosition().z(), 2.5);
    // The midpoint follows its definition: had A come down to z = 2 while B stays at 3, it would
    // be at 2.5. The small tolerance allows for float rounding.
    EXPECT_LT((mid->GetPosition() - (a->GetPosition() + b->GetPosition()) / 2).length(), 1e-5);
    const wxImage image = view.ReadView();
    const wxPoint midAfter = PixelOf(view, mid->GetPosition());
    // Pixel rows count downwards, so a lower point has a larger y. The midpoint travels only half
    // as far as A, because B stays where it is.
    EXPECT_GT(midAfter.y, midBefore.y + 10);
    const Colour there = At(image, midAfter.x, midAfter.y);
    // Shading changes the red itself, so its lead over green is compared. On the white background
    // the two are equal and the check would fail.
    EXPECT_GT(there.r, there.g + 60);
    // The old place must be background again, which shows that the marker was moved and not drawn
    // twice.
    EXPECT_TRUE(Near(At(image, midBefore.x, midBefore.y), Colour{255, 255, 255}, 2));
    EXPECT_TRUE(document.IsModified());
}

TEST(FrameTimersTest, AnimationAndBlinkTimersRunInTheEventLoop) {
    TempConfig config;
    config.Get().Write("Sprache", 0L);
    ScriptedPrompter prompter;
    Started started(config.Get(), prompter, {"Beispiele/Animation.kynsave"});
    Hauptfenster& frame = started.Shown();
    KynAnimation* animation = nullptr;
    KynPoint* runner = nullptr;
    for (KynObject* object : frame.Document.GetObjects())
        if (auto* found = dynamic_cast<KynAnimation*>(object)) {
            animation = found;
            // The runner is the animation's first parent; the cast gives null if that is not a
            // point, and the assertion below stops the test.
            runner = dynamic_cast<KynPoint*>(found->GetParents().front());
        }
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(runner, nullptr);
    // Kept as a copy, since the runner's position changes while the animation runs.
    const osg::Vec3f start = runner->GetPosition();

    auto menu = [&frame](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame.ProcessWindowEvent(event);
    };
    menu(ToggleAnimationsId);
    // Ticks of 30 ms, each a step of the animation; a busy machine may take longer.
    const wxStopWatch running;
    // Waiting for progress instead of a fixed time keeps the test quick: three ticks take about 90
    // ms. The limit of ten seconds ends the loop if the timer never fires, and the check after it
    // then fails.
    while (animation->GetParameter() < 3 * animation->GetStep() && running.Time() < 10000)
        RunEventsFor(50);
    EXPECT_GE(animation->GetParameter(), 3 * animation->GetStep());
    EXPECT_GT((runner->GetPosition() - start).length(), 0.1);
    menu(ToggleAnimationsId);
    const osg::Vec3f stopped = runner->GetPosition();
    // Three ticks would fit into these 100 ms, so an animation still running would have moved the
    // point.
    RunEventsFor(100);
    EXPECT_EQ(runner->GetPosition(), stopped);

    // The object the runner depends on is selected. The selection needs its position in the
    // document, so the pointer is looked up first.
    const int circle = frame.Document.PositionOf(runner->GetParents().front());
    frame.Selection.Assign({circle});
    KynObject* blinkingObject = frame.Document.GetObject(circle);
    menu(ToggleBlinkId);
    // Ticks of 50 ms; past the fifteenth the selection has vanished once and come back.
    const wxStopWatch blinking;
    // Twenty ticks take about a second and lie between the hiding ticks 15 and 30, so the object
    // has been hidden once and shown again.
    while (frame.BlinkTicks < 20 && blinking.Time() < 10000)
        RunEventsFor(50);
    EXPECT_GE(frame.BlinkTicks, 20);
    menu(ToggleBlinkId);
    EXPECT_FALSE(frame.BlinkTimer.IsRunning());
    EXPECT_NE(blinkingObject->GetSceneNode()->getNodeMask(), 0u);
}
