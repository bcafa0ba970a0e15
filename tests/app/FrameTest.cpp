// The main frame: its title, the save question on closing, the animation and blink timers, the
// tree's sash, the full-screen panels and the Shift key.
#include <clocale>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/laywin.h>
#include <wx/panel.h>
#include <wx/sashwin.h>
#include <wx/toolbar.h>

#include "AppTestEnvironment.h"
#include "FrameFixture.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/MenuTable.h"
#include "app/VornixApp.h"
#include "app/myWxToolBar.h"
#include "dialogs/AboutWindow.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "terms/KynAnimation.h"

namespace {

// A node mask of zero makes OpenSceneGraph's traversals skip the node, so the test for hidden is
// the whole mask being zero, not a particular bit.
bool NodeShown(KynObject* object) { return object->GetSceneNode()->getNodeMask() != 0; }

} // namespace

TEST_F(FrameTest, TheTitleIsTheConstructionFilesNameOrTheProgramsName) {
    // The fourth case has a dot in the folder and none in the file name. Cutting the path at its
    // last dot would turn "/tmp/a.b/Kugel" into "/tmp/a", so the folder has to go before the
    // extension does. An empty path falls back to the program's name.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Zentrik Toplex"},
        {"/home/anna/Konstruktionen/Wuerfel.kynsave", "Wuerfel"},
        {"Wuerfel.kynsave", "Wuerfel"},
        {"/tmp/a.b/Kugel", "Kugel"},
    };
    for (const auto& [file, title] : cases) {
        frame->KonstruktionsDatei = file;
        frame->UpdateTitle();
        EXPECT_EQ(frame->GetTitle(), title) << file;
    }
}

TEST_F(FrameTest, ClosingAsksWhetherToSaveOnlyAModifiedConstruction) {
    struct Case {
        const char* name;
        bool modified;
        AppPrompter::Answer answer;
        const char* chosenFile; // in the save chooser; empty cancels it
        bool closes;
        std::vector<wxString> asked;
    };
    // The expected texts have the form the scripted prompter records, caption first and then the
    // message after a bar. They are compared whole and in order, so the chooser must come after
    // the question.
    const wxString question = "Frage:|Vor dem Beenden speichern?";
    const wxString chooser = "file|Waehle einen Dateinamen zum Speichern:";
    // The unmodified case scripts Cancel on purpose: if the question were asked after all, that
    // answer would keep the frame open and the case would fail on closing as well as on the
    // recorded questions.
    const Case cases[] = {
        {"unmodified", false, AppPrompter::Cancel, "", true, {}},
        {"no", true, AppPrompter::No, "", true, {question}},
        {"cancel", true, AppPrompter::Cancel, "", false, {question}},
        {"yes saves under the chosen name",
         true,
         AppPrompter::Yes,
         "Neu",
         true,
         {question, chooser}},
        {"yes with the chooser cancelled keeps the program open",
         true,
         AppPrompter::Yes,
         "",
         false,
         {question, chooser}},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases leave the frame scheduled for destruction, so each one starts over with a
        // fresh frame from the fixture.
        TearDown();
        SetUp();
        // Cleared after the set-up, so that only what closing asks is compared.
        prompter.asked.clear();
        if (c.modified)
            AddPoint("P");
        // Assigned rather than appended: an answer left unused by the case before, as in the
        // unmodified one, must not be taken for this one.
        prompter.yesNoCancelAnswers = {c.answer};
        // The name is handed over without an extension. The check at the end looks for
        // "Neu.kynsave", so saving has to add it. An empty string stands for a cancelled chooser.
        const wxString file = *c.chosenFile ? folder.Path() + "/" + c.chosenFile : wxString();
        prompter.fileAnswers = {file};
        // The timer has to run before closing, otherwise the check that a refused close leaves it
        // running could not hold.
        frame->RestartAnimations();
        frame->Close();
        EXPECT_EQ(prompter.asked, c.asked);
        // A top-level window is not deleted at once but put on the list of pending deletions, so
        // the frame can still be read here after it has agreed to close.
        EXPECT_EQ(wxTheApp->IsScheduledForDestruction(frame), c.closes);
        EXPECT_EQ(frame->AnimationTimer.IsRunning(), !c.closes);
        if (!file.empty()) {
            EXPECT_TRUE(wxFileExists(file + ".kynsave"));
        }
    }
}

TEST_F(FrameTest, AnimationsStartFromTheirStartValuesAndStopWhereTheyAre) {
    auto* animation = new KynAnimation;
    animation->SetName("Animation1");
    animation->SetStart(1.0);
    frame->Document.AddObject(animation);
    // Moved away from the start value of 1, so that the jump back to it on starting can be seen.
    animation->SetParameter(5.0);

    Command(&Hauptfenster::OnToggleAnimations);
    // No event loop runs in this test, so no tick arrives and the parameter can be compared
    // exactly with the start value.
    EXPECT_TRUE(frame->AnimationTimer.IsRunning());
    EXPECT_EQ(frame->AnimationTimer.GetInterval(), 30);
    EXPECT_EQ(animation->GetParameter(), 1.0);

    // Any value but the start value would do: stopping must keep 3, where starting would put 1
    // back.
    animation->SetParameter(3.0);
    Command(&Hauptfenster::OnToggleAnimations);
    EXPECT_FALSE(frame->AnimationTimer.IsRunning());
    EXPECT_EQ(animation->GetParameter(), 3.0);

    // The second call meets a timer that is already running. It must leave it running, unlike the
    // menu command, which would switch it off.
    frame->RestartAnimations();
    frame->RestartAnimations();
    EXPECT_TRUE(frame->AnimationTimer.IsRunning());
    EXPECT_EQ(animation->GetParameter(), 1.0);
    frame->StopAnimations();
    EXPECT_FALSE(frame->AnimationTimer.IsRunning());
}

TEST_F(FrameTest, TheSelectionVanishesForOneTickInFifteenWhileBlinking) {
    KynPoint* selected = AddPoint("P");
    KynPoint* other = AddPoint("Q");
    // The selection holds positions in the document, not pointers: P was added first and so is at
    // 0, Q at 1.
    frame->Selection.Assign({0});
    Command(&Hauptfenster::OnToggleBlink);
    ASSERT_TRUE(frame->BlinkTimer.IsRunning());
    EXPECT_EQ(frame->BlinkTimer.GetInterval(), 50);

    // The timer's handler is called directly, so the ticks are counted exactly and without
    // waiting. In 31 ticks the selection is hidden at 15 and 30 and seen again at 16 and 31, which
    // shows that the cycle repeats.
    for (int tick = 1; tick <= 31; ++tick) {
        frame->BlinkTimer.Notify();
        EXPECT_EQ(NodeShown(selected), tick % 15 != 0) << tick;
        EXPECT_TRUE(NodeShown(other)) << tick;
    }
    // Setting the counter to 44 makes the next tick the 45th, three times 15, so that blinking is
    // switched off just while the point is hidden. Without restoring the mask there, the point
    // would stay invisible.
    frame->BlinkTicks = 44;
    frame->BlinkTimer.Notify(); // tick 45 hides again; switching off shows it as it was
    EXPECT_FALSE(NodeShown(selected));
    Command(&Hauptfenster::OnToggleBlink);
    EXPECT_FALSE(frame->BlinkTimer.IsRunning());
    EXPECT_TRUE(NodeShown(selected));
}

TEST_F(FrameTest, BlinkingAnEmptySelectionChangesNothingAndKeepsTicking) {
    KynPoint* point = AddPoint("P");
    Command(&Hauptfenster::OnToggleBlink);
    // Fifteen ticks reach the first one that hides a selection, so an unselected point would be
    // caught vanishing here.
    for (int tick = 1; tick <= 15; ++tick)
        frame->BlinkTimer.Notify();
    EXPECT_TRUE(NodeShown(point));
    EXPECT_TRUE(frame->BlinkTimer.IsRunning());
}

TEST_F(FrameTest, DraggingTheTreesSashFixesItsWidth) {
    wxSashEvent event(TreeLayoutWindowId, wxSASH_RIGHT);
    event.SetEventObject(frame->TreeLayoutWindow);
    // Only the width of the dragged rectangle counts. Its height of 40 appears nowhere below: the
    // limits keep their own heights of 100 and 2000.
    event.SetDragRect(wxRect(0, 0, 300, 40));
    frame->ProcessWindowEvent(event);
    // Equal minimum and maximum widths leave the layout no room to change the width the user has
    // dragged to.
    EXPECT_EQ(frame->TreeLayoutWindow->GetMinSize(), wxSize(300, 100));
    EXPECT_EQ(frame->TreeLayoutWindow->GetMaxSize(), wxSize(300, 2000));
    EXPECT_EQ(frame->TreeLayoutWindow->GetSize().GetWidth(), 300);
}

TEST_F(FrameTest, FullScreenHidesTheSidePanelAndTheUserToolBarStrip) {
    frame->SetFullScreenPanels(true);
    EXPECT_FALSE(frame->SidePanel->IsShown());
    EXPECT_FALSE(frame->UserToolBarPanel->IsShown());
    frame->SetFullScreenPanels(false);
    EXPECT_TRUE(frame->SidePanel->IsShown());
    EXPECT_TRUE(frame->UserToolBarPanel->IsShown());
}

TEST_F(FrameTest, ReleasingShiftClearsTheFramesShiftFlagOnceTheFrameExists) {
    // The cast holds because the test environment installs a VornixApp as the application object
    // before any test runs.
    auto& app = static_cast<VornixApp&>(*wxTheApp);
    wxKeyEvent released(wxEVT_KEY_UP);
    released.m_keyCode = WXK_SHIFT;
    // Key events reach the application before there is a frame, so the handler has to cope with a
    // null pointer and still pass the event on.
    app.MainFrame = nullptr;
    app.OnKeyUp(released); // the language question comes before the frame
    EXPECT_TRUE(released.GetSkipped());

    app.MainFrame = frame;
    // Set by hand, since no key press is sent. The release of another key must leave the flag
    // alone; only the release of Shift clears it.
    frame->ShiftDown = true;
    wxKeyEvent other(wxEVT_KEY_UP);
    other.m_keyCode = 'A';
    app.OnKeyUp(other);
    EXPECT_TRUE(frame->ShiftDown);
    app.OnKeyUp(released);
    EXPECT_FALSE(frame->ShiftDown);
    // The application object outlives this test's frame, so the pointer must not be left behind
    // for the tests that follow.
    app.MainFrame = nullptr;
}

TEST_F(FrameTest, ToolBarsHoldTheirToolsInOrderWithIconsFromTheDataFolderOrEmptyTiles) {
    const std::vector<int>& mainIds = MainToolIds();
    const std::vector<int>& sideIds = SideToolIds();
    ScratchFolder empty;
    // The same expectations hold for both folders: one with the icons and one without a single
    // file, where the tools get empty tiles instead.
    for (const wxString& folder : {TestDataFolder(), empty.Path()}) {
        SCOPED_TRACE(folder);
        TearDown();
        // The folder must be set before the frame is built, because its tool bars are filled
        // during construction.
        StartDirectory = folder;
        frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");

        wxToolBar* mainBar = frame->GetToolBar();
        ASSERT_EQ(mainBar, static_cast<wxToolBar*>(frame->MainToolBar));
        // One more than the listed tools: the last position holds a control, checked after the
        // loop. The side bar has no such extra entry.
        ASSERT_EQ(mainBar->GetToolsCount(), mainIds.size() + 1);
        for (size_t i = 0; i < mainIds.size(); ++i) {
            const wxToolBarToolBase* tool = mainBar->GetToolByPos(i);
            EXPECT_EQ(tool->GetId(), mainIds[i]) << i;
            // A tile that replaces a missing icon has the same size as the icon, so the bar's
            // layout does not depend on the files found.
            EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(64, 64)) << i;
        }
        EXPECT_TRUE(mainBar->GetToolByPos(mainIds.size())->IsControl());
        EXPECT_EQ(mainBar->GetToolShortHelp(GeneralIntersectionToolId), "");
        EXPECT_EQ(mainBar->GetToolShortHelp(SegmentToolId),
                  "Konstruiert eine Strecke aus zwei Punkten");
        // The umlaut is written as its two UTF-8 bytes and decoded explicitly, so the comparison
        // depends neither on the source file's encoding nor on the locale.
        EXPECT_TRUE(mainBar->GetToolShortHelp(TransformToolId)
                        .EndsWith(wxString::FromUTF8("Verkn\xC3\xBCpfung der beiden Abbildungen")));

        auto* sideBar = wxDynamicCast(frame->FindWindow(SideToolBarId), wxToolBar);
        ASSERT_NE(sideBar, nullptr);
        ASSERT_EQ(sideBar->GetToolsCount(), sideIds.size());
        for (size_t i = 0; i < sideIds.size(); ++i) {
            EXPECT_EQ(sideBar->GetToolByPos(i)->GetId(), sideIds[i]) << i;
            EXPECT_EQ(sideBar->GetToolByPos(i)->GetNormalBitmap().GetSize(), wxSize(32, 32)) << i;
        }
    }
}

TEST_F(FrameTest, TheToolBarRemembersWhereTheMouseWasInsideIt) {
    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = 130;
    motion.m_y = 12;
    motion.SetEventObject(frame->MainToolBar);
    frame->MainToolBar->ProcessWindowEvent(motion);
    EXPECT_EQ(frame->MainToolBar->MouseX, 130);
    EXPECT_EQ(frame->MainToolBar->MouseY, 12);
    // Skipping lets the event go on to the tool bar's own handling of the mouse; remembering the
    // position must not use it up.
    EXPECT_TRUE(motion.GetSkipped());
}

TEST_F(FrameTest, MenuCommandsQuitShowTheAboutWindowAndSwitchTheLanguage) {
    auto menu = [this](int id) { Menu(id); };
    menu(ToggleAnimationsId);
    EXPECT_TRUE(frame->AnimationTimer.IsRunning());
    menu(ToggleBlinkId);
    EXPECT_TRUE(frame->BlinkTimer.IsRunning());

    frame->SplashTimer.Notify();
    menu(AboutId);
    EXPECT_TRUE(frame->AboutWin->IsShown());

    TempConfig config;
    // A known language is stored first, so that the cancelled choice can be told from one that
    // writes something.
    config.Get().Write("Sprache", static_cast<long>(wxLANGUAGE_GERMAN));
    // Set returns the configuration used until now. It has to be put back before the temporary one
    // goes out of scope, or the global pointer would dangle.
    wxConfigBase* previous = wxConfigBase::Set(&config.Get());
    // The answers are used up in order: -1 cancels the first question, 3 picks English in the
    // second.
    prompter.choiceAnswers = {-1, 3};
    menu(SwitchLanguageId); // cancelled: nothing changes
    // The default of -2 would show up if the entry had been lost instead of kept.
    EXPECT_EQ(config.Get().ReadLong("Sprache", -2), wxLANGUAGE_GERMAN);
    menu(SwitchLanguageId);
    EXPECT_EQ(config.Get().ReadLong("Sprache", -2), wxLANGUAGE_ENGLISH);
    // Numbers are read and written with a decimal point, so a change of language must leave the C
    // library's numeric locale alone.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    wxConfigBase::Set(previous);

    // Both timers are still running from the commands above, so quitting has to stop them itself.
    menu(QuitId);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_FALSE(frame->AnimationTimer.IsRunning());
    EXPECT_FALSE(frame->BlinkTimer.IsRunning());
}
