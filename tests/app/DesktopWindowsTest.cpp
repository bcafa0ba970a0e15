// The program's windows on a desktop with a window manager, started as a user starts it: where
// they appear, which stands above, how they show their content.
#include <memory>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/popupwin.h>
#include <wx/toolbar.h>

#include "AppTestEnvironment.h"
#include "app/myWxToolBar.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/MyHtmlCtrl.h"
#include "dialogs/TutoriumWindow.h"
#include "dialogs/WindowPlacement.h"
#include "support/gui/Desktop.h"
#include "view/TestGLCanvas.h"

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
    // The pointer moved by the display server, as a hand moves it.
    static void PointerTo(wxPoint at) {
        ASSERT_TRUE(
            Xdotool({"mousemove", wxString::Format("%d", at.x), wxString::Format("%d", at.y)}));
    }
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }
};

} // namespace

TEST_F(DesktopStartTest, TheTutorialStandsAtTheFramesTopRightAndItsPagesScroll) {
    frame->AboutWin->Hide();
    Menu(NavigationTutorialId);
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

// A window or menu closed over the view leaves no picture of itself there, also while the pointer
// rests on a tool bar, where the view's paints do not redraw.
TEST_F(DesktopStartTest, TheViewRepaintsWhatAClosedWindowUncovered) {
    frame->AboutWin->Hide();
    RunEventsFor(300);
    TestGLCanvas& view = *frame->Canvas;
    PointerTo(frame->MainToolBar->GetScreenRect().GetBottomRight() - wxPoint(5, 5));
    RunEventsUntil([&] { return !view.IsPaintEnabled(); });
    ASSERT_FALSE(view.IsPaintEnabled());

    const wxRect viewOnScreen = view.GetScreenRect();
    wxDialog cover(frame, wxID_ANY, "Deckel");
    cover.SetBackgroundColour(*wxRED);
    ShowAt(cover, wxRect(viewOnScreen.GetPosition() + wxPoint(10, 10), wxSize(300, 200)));
    const wxPoint probe = viewOnScreen.GetPosition() + wxPoint(60, 60);
    RunEventsUntil([&] { return ScreenColour(probe) == *wxRED; });
    ASSERT_EQ(ScreenColour(probe), *wxRED);
    ASSERT_FALSE(view.IsPaintEnabled());
    cover.Hide();
    RunEventsUntil([&] { return ScreenColour(probe) == *wxWHITE; });
    EXPECT_EQ(ScreenColour(probe).GetAsString(wxC2S_HTML_SYNTAX), "#FFFFFF");
    EXPECT_FALSE(view.IsPaintEnabled());
}

TEST_F(DesktopStartTest, TheViewRepaintsWhatAClosedMenuUncovered) {
    frame->AboutWin->Hide();
    RunEventsFor(300);
    TestGLCanvas& view = *frame->Canvas;
    PointerTo(frame->MainToolBar->GetScreenRect().GetBottomRight() - wxPoint(5, 5));
    RunEventsUntil([&] { return !view.IsPaintEnabled(); });
    ASSERT_FALSE(view.IsPaintEnabled());

    // A menu is a window of its own that takes no activation: it drops over the view's corner,
    // goes, and the frame hears that it closed.
    const wxRect viewOnScreen = view.GetScreenRect();
    wxPopupWindow menu(frame);
    menu.SetBackgroundColour(*wxRED);
    menu.SetSize(wxRect(viewOnScreen.GetPosition() - wxPoint(40, 40), wxSize(200, 150)));
    menu.Show();
    const wxPoint probe = viewOnScreen.GetPosition() + wxPoint(30, 30);
    RunEventsUntil([&] { return ScreenColour(probe) == *wxRED; });
    ASSERT_EQ(ScreenColour(probe), *wxRED);
    menu.Hide();
    wxMenuEvent closed(wxEVT_MENU_CLOSE, 0, nullptr);
    frame->ProcessWindowEvent(closed);
    RunEventsUntil([&] { return ScreenColour(probe) == *wxWHITE; });
    EXPECT_EQ(ScreenColour(probe).GetAsString(wxC2S_HTML_SYNTAX), "#FFFFFF");
    EXPECT_FALSE(view.IsPaintEnabled());
}

// Keys pressed on the keyboard reach the program once each: a key that a menu item shows beside
// its label and that the program's own key handler takes runs the command once, not twice.
TEST_F(DesktopStartTest, AKeyBesideAMenuItemRunsItsCommandOnce) {
    frame->AboutWin->Hide();
    const wxPoint inView = frame->Canvas->GetScreenRect().GetPosition() + wxPoint(30, 30);
    PointerTo(inView);
    ASSERT_TRUE(Xdotool({"click", "1"}));
    RunEventsUntil([&] { return wxWindow::FindFocus() == frame->Canvas; });
    ASSERT_EQ(wxWindow::FindFocus(), frame->Canvas);

    for (bool running : {true, false}) {
        ASSERT_TRUE(Xdotool({"key", "ctrl+e"}));
        RunEventsUntil([&] { return frame->AnimationTimer.IsRunning() == running; }, 1000);
        RunEventsFor(200);
        EXPECT_EQ(frame->AnimationTimer.IsRunning(), running);
    }

    Konstruktion& document = frame->Document;
    for (int i = 0; i < 3; ++i)
        document.CreateFreePoint();
    ASSERT_TRUE(Xdotool({"key", "ctrl+z"}));
    RunEventsUntil([&] { return document.GetObjects().size() < 3; }, 1000);
    RunEventsFor(200);
    EXPECT_EQ(document.GetObjects().size(), 2u);
    ASSERT_TRUE(Xdotool({"key", "ctrl+r"}));
    RunEventsUntil([&] { return document.GetObjects().size() > 2; }, 1000);
    RunEventsFor(200);
    EXPECT_EQ(document.GetObjects().size(), 3u);
}
