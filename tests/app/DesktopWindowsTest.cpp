// The program's windows on a desktop with a window manager, started as a user starts it: where
// they appear, which stands above, how they show their content.
#include <memory>

#include <gtest/gtest.h>

#include "AppTestEnvironment.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/MyHtmlCtrl.h"
#include "dialogs/TutoriumWindow.h"
#include "support/gui/Desktop.h"

namespace {

struct DesktopStartTest : ::testing::Test {
    WindowManager windowManager;
    TempConfig config;
    ScriptedPrompter prompter;
    std::unique_ptr<Started> started;
    Hauptfenster* frame = nullptr;

    // The program started and its frame maximized by the window manager.
    void SetUp() override {
        config.Get().Write("Sprache", 0L);
        started = std::make_unique<Started>(config.Get(), prompter);
        frame = started->frame;
        RunEventsUntil([&] { return ScreenRectOf(frame->GetTitle()).width >= 1280; });
        RunEventsFor(300);
    }
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }
};

} // namespace

TEST_F(DesktopStartTest, TheTutorialStandsAtTheFramesTopRightAndItsPagesScroll) {
    frame->AboutWin->Hide();
    Menu(10378);
    TutoriumWindow* tutorial = frame->TutorialWin;
    ASSERT_NE(tutorial, nullptr);
    RunEventsUntil([&] { return StackedWindowTitles().size() == 2; });
    RunEventsFor(300);
    const wxRect outer = ScreenRectOf(frame->GetTitle());
    const wxRect placed = ScreenRectOf(tutorial->GetTitle());
    // The toolkit places a maximized frame a pixel off the screen's edge.
    EXPECT_NEAR(placed.GetRight(), outer.GetRight(), 1) << placed.x << "," << placed.y;
    EXPECT_EQ(placed.GetTop(), outer.GetTop());
    EXPECT_EQ(placed.GetSize(), wxSize(300, 300));
    MyHtmlCtrl& page = *tutorial->GetHtml();
    EXPECT_GT(page.GetScrollRange(wxVERTICAL), page.GetScrollThumb(wxVERTICAL));
}
