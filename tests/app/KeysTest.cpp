// The application's shortcuts on the real frame: the command they send with its modifier value,
// the keys left alone while a dialog or the command line has the focus, Alt+P inside a running
// event loop, and real key presses: Del and Enter in the command line, Ctrl+F twice, Escape in an
// open menu.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "FrameFixture.h"
#include "app/VornixApp.h"
#include "support/ScopedGlobal.h"
#include "view/TestGLCanvas.h"

namespace {

// A command as the frame received it: its id and the integer the key handed it.
wxString Sent(int id, int modifier) { return wxString::Format("%d:%d", id, modifier); }

struct KeysTest : FrameTest {
    VornixApp& app = static_cast<VornixApp&>(*wxTheApp);
    // The commands that reached the frame, as "id:integer".
    std::vector<wxString> received;

    void SetUp() override {
        FrameTest::SetUp();
        app.MainFrame = frame;
        const auto record = [this](wxCommandEvent& event) {
            received.push_back(Sent(event.GetId(), event.GetInt()));
            event.Skip();
        };
        frame->Bind(wxEVT_MENU, record);
        frame->Bind(wxEVT_BUTTON, record);
    }
    void TearDown() override {
        app.MainFrame = nullptr;
        FrameTest::TearDown();
    }

    // The key as it reaches the application when the focused window does not take it; true when
    // it goes on to that window.
    bool Press(int key, int modifiers = wxMOD_NONE, wxWindow* typedIn = nullptr) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(typedIn);
        event.m_keyCode = key;
        event.SetAltDown(modifiers & wxMOD_ALT);
        event.SetControlDown(modifiers & wxMOD_CONTROL);
        event.SetShiftDown(modifiers & wxMOD_SHIFT);
        app.OnKeyDown(event);
        return event.GetSkipped();
    }
    void Focus(wxWindow* window) {
        window->SetFocus();
        wxTheApp->Yield();
        ASSERT_EQ(wxWindow::FindFocus(), window);
    }
};

} // namespace

TEST_F(KeysTest, CommandsGetTheModifierAndTextKeysStayInTheCommandLine) {
    Focus(frame->ObjectTreeCtrl);
    EXPECT_FALSE(Press(WXK_DELETE));
    EXPECT_FALSE(Press('Z', wxMOD_CONTROL));
    EXPECT_FALSE(Press('G', wxMOD_ALT));
    EXPECT_FALSE(Press('G', wxMOD_ALT | wxMOD_CONTROL));
    EXPECT_EQ(received, (std::vector<wxString>{Sent(DeleteSelectedId, 5), Sent(UndoId, 2),
                                               Sent(LineButtonId, 1), Sent(LineButtonId, 1)}));

    received.clear();
    Focus(frame->CommandLine);
    EXPECT_TRUE(Press(WXK_DELETE));
    EXPECT_TRUE(Press('X', wxMOD_CONTROL));
    EXPECT_FALSE(Press('Z', wxMOD_CONTROL));
    EXPECT_EQ(received, std::vector<wxString>{Sent(UndoId, 2)});
}

TEST_F(KeysTest, KeysThatChangeTheConstructionDoNothingWhileADialogHasTheFocus) {
    auto* dialog = new wxDialog(frame, wxID_ANY, "Eigenschaften");
    auto* field = new wxTextCtrl(dialog, wxID_ANY, "1.5");
    dialog->Show();
    Focus(field);
    for (const auto& [key, modifiers] : std::vector<std::pair<int, int>>{
             {'Z', wxMOD_CONTROL},
             {'R', wxMOD_CONTROL},
             {'X', wxMOD_CONTROL},
             {'H', wxMOD_CONTROL},
             {WXK_DELETE, wxMOD_CONTROL},
             {WXK_DELETE, wxMOD_NONE},
             {'G', wxMOD_ALT},
             {'P', wxMOD_ALT},
             {'F', wxMOD_ALT},
         })
        EXPECT_TRUE(Press(key, modifiers)) << key;
    EXPECT_EQ(received, std::vector<wxString>{});
    // Keys that change nothing in the construction still work.
    EXPECT_FALSE(Press('E', wxMOD_CONTROL));
    EXPECT_TRUE(frame->AnimationTimer.IsRunning());
    dialog->Destroy();
}

// In a modal dialog the framework's focus could still name the frame: a space typed into the
// dialog's field then showed the whole view and never reached the field.
TEST_F(KeysTest, AKeyTypedInADialogGoesToItWhereverTheFrameThinksTheFocusIs) {
    auto* dialog = new wxDialog(frame, wxID_ANY, "Name and Label");
    auto* field = new wxTextCtrl(dialog, wxID_ANY, "Ecke");
    dialog->Show();
    Focus(frame->ObjectTreeCtrl);
    for (const auto& [key, modifiers] : std::vector<std::pair<int, int>>{
             {WXK_SPACE, wxMOD_NONE}, {WXK_DELETE, wxMOD_NONE}, {'Z', wxMOD_CONTROL}})
        EXPECT_TRUE(Press(key, modifiers, field)) << key;
    EXPECT_EQ(received, std::vector<wxString>{});
    // Typed in the frame, the same keys are the frame's.
    EXPECT_FALSE(Press(WXK_DELETE, wxMOD_NONE, frame->ObjectTreeCtrl));
    EXPECT_EQ(received, std::vector<wxString>{Sent(DeleteSelectedId, 5)});
    dialog->Destroy();
}

TEST_F(KeysTest, CtrlQRecordsFromFrameOneAndCtrlWStopsAndAsksForTheAnimationFile) {
    Focus(frame->ObjectTreeCtrl);
    FrameRecorder& recorder = frame->Canvas->Recorder();
    EXPECT_FALSE(Press('Q', wxMOD_CONTROL));
    EXPECT_TRUE(recorder.IsRecording());
    EXPECT_EQ(recorder.GetNextFrameNumber(), 1);
    EXPECT_FALSE(frame->AnimationTimer.IsRunning());
    EXPECT_FALSE(Press('Q', wxMOD_CONTROL | wxMOD_SHIFT));
    EXPECT_TRUE(frame->AnimationTimer.IsRunning()) << "Shift restarts the animations";
    EXPECT_TRUE(frame->ShiftDown);

    prompter.fileAnswers = {""}; // cancelled: the frames stay
    EXPECT_FALSE(Press('W', wxMOD_CONTROL));
    EXPECT_FALSE(frame->AnimationTimer.IsRunning());
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Animation speichern"});
}

int failedAsserts = 0;

TEST_F(KeysTest, AltPLetsPendingEventsRunWithoutNestingAnotherRun) {
    Focus(frame->ObjectTreeCtrl);
    failedAsserts = 0;
    const wxAssertHandler_t previous =
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&,
                              const wxString&) { ++failedAsserts; });
    wxGUIEventLoop loop;
    // The second Alt+P waits among the events that the first one lets run first.
    frame->CallAfter([&] {
        Press('P', wxMOD_ALT);
        received.push_back("after the first");
        loop.Exit();
    });
    frame->CallAfter([this] {
        received.push_back("second");
        Press('P', wxMOD_ALT);
    });
    loop.Run();
    wxSetAssertHandler(previous);
    EXPECT_EQ(received, (std::vector<wxString>{"second", Sent(DependentObjectsId, 1),
                                               Sent(DependentObjectsId, 1), "after the first"}));
    EXPECT_EQ(failedAsserts, 0);
}

// Real key presses through the display server: the command line keeps its text keys, and the
// full-screen switch goes both ways.
struct KeyPressTest : KeysTest {
    wxUIActionSimulator keyboard;

    void SetUp() override {
        KeysTest::SetUp();
        frame->Raise();
        PointAt(frame->CommandLine);
        Focus(frame->CommandLine);
    }
    // Without a window manager the keyboard follows the mouse pointer.
    void PointAt(wxWindow* window) {
        const wxRect shown = window->GetScreenRect().Intersect(wxRect(wxGetDisplaySize()));
        keyboard.MouseMove(shown.GetPosition() + shown.GetSize() / 2);
        Deliver();
    }
    // Lets the display server's events arrive and be handled.
    void Deliver() {
        for (int i = 0; i < 5; ++i)
            wxTheApp->Yield();
    }
};

TEST_F(KeyPressTest, DelInTheCommandLineEditsTheTextAndDeletesNothing) {
    frame->CommandLine->ChangeValue("AB");
    frame->CommandLine->SetInsertionPoint(0);
    keyboard.Char(WXK_DELETE);
    Deliver();
    EXPECT_EQ(frame->CommandLine->GetValue(), "B");
    EXPECT_EQ(received, std::vector<wxString>{});

    Focus(frame->ObjectTreeCtrl);
    keyboard.Char(WXK_DELETE);
    Deliver();
    EXPECT_EQ(received, std::vector<wxString>{Sent(DeleteSelectedId, 5)});
}

TEST_F(KeyPressTest, EnterInTheCommandLineLeavesTheCheckItemOfTheSameIdAlone) {
    frame->CommandLine->ChangeValue("P=Punkt(1,2,3)");
    keyboard.Char(WXK_RETURN);
    Deliver();
    EXPECT_FALSE(frame->Construction.Mode.RepeatConstruction);
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(RepeatConstructionId));
    EXPECT_EQ(received, std::vector<wxString>{});
}

TEST_F(KeyPressTest, CtrlFTwiceReturnsToTheNormalLayout) {
    Focus(frame->ObjectTreeCtrl);
    keyboard.Char('f', wxMOD_CONTROL);
    Deliver();
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_FALSE(frame->SidePanel->IsShown());
    EXPECT_FALSE(frame->UserToolBarPanel->IsShown());
    // The view has the focus now that the tree is hidden; the pointer goes where the frame is.
    EXPECT_EQ(wxWindow::FindFocus(), frame->Canvas);
    PointAt(frame->Canvas);
    keyboard.Char('f', wxMOD_CONTROL);
    Deliver();
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_TRUE(frame->SidePanel->IsShown());
    EXPECT_TRUE(frame->UserToolBarPanel->IsShown());
}

TEST_F(KeysTest, AltCtrlTWritesTheStringsFileBesideTheProgram) {
    ScratchFolder folder;
    ScopedGlobal<wxString> start(StartDirectory, folder.Path());
    frame->TranslatableTexts = {"Kreise", "", "Ein \"Zitat\""};
    Press('T', wxMOD_ALT);
    EXPECT_FALSE(wxFileExists(folder.File("strings.cpp"))) << "Alt alone is no developer's key";
    EXPECT_TRUE(Press('T', wxMOD_ALT | wxMOD_CONTROL));
    EXPECT_EQ(ReadBytes(folder.File("strings.cpp")), "_(\"Kreise\")\n_(\"Ein \\\"Zitat\\\"\")\n");
}

// A menu of the menu bar opened with the mouse on a desktop with a window manager, where the
// keys go to the open menu as the display server delivers them.
struct OpenMenuKeysTest : KeysTest {
    WindowManager windowManager;
    int openMenus = 0;

    void SetUp() override {
        KeysTest::SetUp();
        frame->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            ++openMenus;
            event.Skip();
        });
        frame->Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
            --openMenus;
            event.Skip();
        });
        SizeOnDesktop(*frame);
    }
};

TEST_F(OpenMenuKeysTest, EscapeClosesTheMenuAndTheKeysGoBackToTheCommandLine) {
    ASSERT_TRUE(ClickAt(frame->CommandLine->GetScreenRect().GetPosition() + wxPoint(10, 10)));
    RunEventsUntil([&] { return wxWindow::FindFocus() == frame->CommandLine; });
    ASSERT_EQ(wxWindow::FindFocus(), frame->CommandLine);

    // The menu bar's second title, "Bearbeiten".
    const wxRect bar = frame->GetMenuBar()->GetScreenRect();
    ASSERT_TRUE(ClickAt(bar.GetPosition() + wxPoint(90, bar.height / 2)));
    RunEventsUntil([&] { return openMenus == 1; });
    ASSERT_EQ(openMenus, 1);

    ASSERT_TRUE(Xdotool({"key", "Escape"}));
    RunEventsUntil([&] { return openMenus == 0; });
    EXPECT_EQ(openMenus, 0);
    ASSERT_TRUE(Xdotool({"type", "P"}));
    RunEventsUntil([&] { return !frame->CommandLine->IsEmpty(); });
    EXPECT_EQ(frame->CommandLine->GetValue(), wxString("P"));
    EXPECT_EQ(received, std::vector<wxString>{});
}
