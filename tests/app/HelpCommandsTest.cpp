// The help menu and the help key on the real frame: F1 asks for the focused window's page, the
// keyword search, the contents, the tutorials paging in their window, the about window with its
// link, the language switch, and the book itself with every page the frame asks for.
#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/html/helpdata.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "commands/HelpTables.h"
#include "app/Language.h"
#include "app/VornixApp.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/BrowserLaunch.h"
#include "dialogs/MyHtmlCtrl.h"
#include "dialogs/TutoriumWindow.h"
#include "objects/Einstellungen.h"
#include "support/MemoryCatalog.h"
#include "support/ScratchFiles.h"

namespace {

struct HelpCommandsTest : FrameTest {
    VornixApp& app = static_cast<VornixApp&>(*wxTheApp);

    void SetUp() override {
        FrameTest::SetUp();
        // The frame exists only after the fixture's set-up, and the help key is handled by the
        // application object, which finds the frame through this pointer.
        app.MainFrame = frame;
    }
    void TearDown() override {
        // Cleared before the fixture takes the frame down, so that the application never points to
        // a destroyed one.
        app.MainFrame = nullptr;
        FrameTest::TearDown();
    }
    void PressF1() {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = WXK_F1;
        // The event names no window: the handler has to find the page from whichever window has
        // the focus.
        app.OnKeyDown(event);
    }
    void Focus(wxWindow* window) {
        window->SetFocus();
        // Some platforms deliver the change of focus only through the event loop, so pending
        // events are handled before it is checked.
        wxTheApp->Yield();
        // Only the frame is compared, not the window itself, because a composite control may hand
        // the focus on to one of its children. A failure here leaves this helper but not the test
        // that called it.
        ASSERT_EQ(wxGetTopLevelParent(wxWindow::FindFocus()), frame);
    }
    void Click(wxWindow& window, int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(window.FindWindow(id));
        window.FindWindow(id)->ProcessWindowEvent(event);
    }
    // The file the tutorial window shows, relative to the data folder.
    wxString ShownTutorialPage() {
        // The control reports the page as a URL. It is turned into a path relative to the data
        // folder with forward slashes, so that the expected names are the same on every machine.
        wxFileName shown =
            wxFileName::URLToFileName(frame->TutorialWin->GetHtml()->GetOpenedPage());
        shown.MakeRelativeTo(TestDataFolder());
        return shown.GetFullPath(wxPATH_UNIX);
    }
};

} // namespace

TEST_F(HelpCommandsTest, TheHelpKeyAsksForTheFocusedWindowsPage) {
    const struct {
        wxWindow* window;
        const char* asked;
    } cases[] = {
        {frame->ObjectListBox, "section:ar01s06.html"},
        {frame->CommandLine, "section:ar01s09.html"},
        {frame->Canvas, "section:ar01s02s04.html"},
        {frame->ObjectTreeCtrl, "section:ar01s06.html"},
    };
    // The questions are cleared each time, so a page must be asked for exactly once per key press.
    // The list and the tree share a page.
    for (const auto& c : cases) {
        help.asked.clear();
        Focus(c.window);
        PressF1();
        EXPECT_EQ(help.asked, std::vector<wxString>{c.asked}) << c.asked;
    }
}

TEST_F(HelpCommandsTest, EveryFocusableWindowOfTheFrameHasAPage) {
    // Every column shown, the button column and the object list with the rest.
    const Einstellungen before = GlobalSettings();
    // The settings are global and outlive the frame, so the copy taken above is put back at the
    // end for the tests that follow.
    for (const char* flag : {"ZeigeKnopfleiste", "ZeigeListe"})
        GlobalSettings().BoolValues[flag] = true;
    frame->ApplyViewSettings();
    frame->Layout();
    std::vector<wxWindow*> windows;
    // A std::function, because the lambda has to call itself by name to go down the tree of
    // windows.
    const std::function<void(wxWindow&)> collect = [&](wxWindow& parent) {
        for (wxWindow* child : parent.GetChildren()) {
            // Skipping a window also skips everything inside it: dialogs are windows of their own,
            // and what is not on screen cannot receive the focus.
            if (child->IsTopLevel() || !child->IsShownOnScreen())
                continue;
            if (child->AcceptsFocus())
                windows.push_back(child);
            // The children are visited even if the window itself takes no focus, as a plain panel
            // holds controls that do.
            collect(*child);
        }
    };
    collect(*frame);
    // Guards against an empty walk: if the panels were hidden, the loop below would pass without
    // having checked much.
    ASSERT_GT(windows.size(), 20u);
    for (wxWindow* window : windows) {
        help.asked.clear();
        Focus(window);
        PressF1();
        ASSERT_EQ(help.asked.size(), 1u);
        // A bare "section:" means that no page was found for the window; its class and id are
        // printed to identify it.
        EXPECT_NE(help.asked.front(), "section:")
            << window->GetClassInfo()->GetClassName() << " " << window->GetId();
    }
    GlobalSettings() = before;
}

TEST_F(HelpCommandsTest, KeywordSearchAndContents) {
    // A word, an empty answer and a cancelled dialog, in this order. The last two both lead to the
    // start topic, context 1234, instead of to a search.
    prompter.textAnswers = {wxString("Kugel"), wxString(""), std::nullopt};
    for (int i = 0; i < 3; ++i)
        Menu(HelpKeywordId);
    Menu(HelpContentsId);
    EXPECT_EQ(help.asked,
              (std::vector<wxString>{"section:Kugel", "context:1234", "context:1234", "contents"}));
    EXPECT_EQ(prompter.asked.front(), "Stichwortsuche|Geben Sie einen Suchbegriff ein:");
}

TEST_F(HelpCommandsTest, TutorialsPageWithinTheirOwnRange) {
    Menu(NavigationTutorialId); // Zugmodus, pages 1 to 8
    TutoriumWindow* window = frame->TutorialWin;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    // Without a close box or a system menu the window is left through its own button, which hides
    // it.
    EXPECT_FALSE(window->HasFlag(wxCLOSE_BOX) || window->HasFlag(wxSYSTEM_MENU));
    EXPECT_EQ(window->GetRect().GetRight(), frame->GetRect().GetRight());
    EXPECT_EQ(ShownTutorialPage(), "ZentrikTutorials/Zugmodus/1.html");
    Click(*window, 10379); // "<<<" on the first page
    // Paging back stops at the first page and does not wrap round to the eighth.
    EXPECT_EQ(window->Paging.current, 1);
    for (int i = 0; i < 3; ++i)
        Click(*window, 10380);
    EXPECT_EQ(ShownTutorialPage(), "ZentrikTutorials/Zugmodus/4.html");

    // Another tutorial replaces it from its first page; its last page ends the paging.
    Menu(TetrahedronTutorialId); // Tetraeder, pages 1 to 5
    // The window is reused and only its range of pages is replaced, so the pointer taken at the
    // beginning stays valid throughout the test.
    EXPECT_EQ(frame->TutorialWin, window);
    EXPECT_EQ(ShownTutorialPage(), "ZentrikTutorials/Tetraeder/1.html");
    // Four of the six clicks lead from page 1 to page 5; the other two must change nothing.
    for (int i = 0; i < 6; ++i)
        Click(*window, 10380);
    EXPECT_EQ(window->Paging.current, 5);
    EXPECT_EQ(ShownTutorialPage(), "ZentrikTutorials/Tetraeder/5.html");
    Click(*window, 10379);
    EXPECT_EQ(window->Paging.current, 4);

    // Enter moves on while the page has the focus.
    window->GetHtml()->SetFocus();
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(window->GetHtml());
    window->GetHtml()->GetEventHandler()->ProcessEvent(enter);
    // Enter does the same as the forward button: from page 4 to page 5.
    EXPECT_EQ(window->Paging.current, 5);

    Click(*window, 5100); // "Ende"
    // Hidden, not destroyed: the next tutorial shows the same window again.
    EXPECT_FALSE(window->IsShown());
    Menu(SelectionTutorialId);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(ShownTutorialPage(), "ZentrikTutorials/AuswaehlenVersteckenLoeschen/1.html");
}

TEST_F(HelpCommandsTest, ATutorialPageIsFoundFromAConstructionsFolder) {
    ScratchFolder folder;
    const wxString before = wxGetCwd();
    // Opening a construction can leave the program in another folder. The scratch folder holds no
    // tutorials, so a path relative to the working directory would find nothing.
    wxSetWorkingDirectory(folder.Path());
    Menu(BasicConstructionsTutorialId);
    // Put back before the check and before the scratch folder is removed, so that neither this
    // process nor a later test is left in a deleted folder.
    wxSetWorkingDirectory(before);
    EXPECT_EQ(ShownTutorialPage(), "ZentrikTutorials/Grundkonstruktionen/1.html");
}

TEST_F(HelpCommandsTest, TheAboutWindowShowsTheConstructionAndSendsLinksToTheBrowser) {
    std::vector<wxString> launched;
    // Replaces the real browser for this test. The lambda refers to the local list, so the
    // launcher has to be reset before the test ends.
    SetBrowserLauncher([&launched](const wxString& address) { launched.push_back(address); });
    AddPoint("P");
    Menu(AboutId);
    AboutWindow& about = *frame->AboutWin;
    EXPECT_TRUE(about.IsShown());
    EXPECT_FALSE(about.HasFlag(wxCLOSE_BOX) || about.HasFlag(wxSYSTEM_MENU));
    const wxString text = about.GetHtml()->ToText();
    EXPECT_TRUE(text.Contains("Zentrik Toplex")) << text;
    // The single point added above is the one element counted.
    EXPECT_TRUE(text.Contains("1 Elemente")) << text;

    const wxString page = about.GetHtml()->GetOpenedPage();
    about.GetHtml()->OnLinkClicked(wxHtmlLinkInfo("https://zentrik-toplex.org"));
    EXPECT_EQ(launched, std::vector<wxString>{"https://zentrik-toplex.org"});
    // A link goes to the browser alone; the window itself keeps showing its own page.
    EXPECT_EQ(about.GetHtml()->GetOpenedPage(), page);
    SetBrowserLauncher(nullptr);

    Click(about, 5100); // "&OK"
    EXPECT_FALSE(about.IsShown());
}

// The book in the data folder holds every page the frame asks for and the start topic.
TEST(HelpBook, HoldsEveryTablePageAndTheStartTopic) {
    wxHtmlHelpData book;
    ASSERT_TRUE(book.AddBook(TestDataFolder() + "/Dokumentation/htmlhelp.hhp"));
    const int ids[] = {ObjectListId, MainFrameId,   NewId,         MainToolBarId,
                       ViewId,       SegmentToolId, SideToolBarId, CommandLineId};
    for (int id : ids) {
        const wxString page = HelpPageFor(id);
        // The book's list and the folder are checked separately, since a page can be listed
        // without its file existing, and a file can exist without being listed.
        EXPECT_FALSE(book.FindPageByName(page).empty()) << page;
        EXPECT_TRUE(wxFileExists(TestDataFolder() + "/Dokumentation/" + page)) << page;
    }
    EXPECT_FALSE(book.FindPageById(StartTopicContext).empty());
}

// After a switch, texts built afterwards come from the chosen catalog while the menus keep
// theirs, and numbers in a saved construction keep their decimal point.
TEST_F(HelpCommandsTest, ALanguageSwitchTranslatesOnlyWhatIsBuiltAfterwards) {
    ScratchFolder start;
    // Catalogs are looked for under the language's short name and LC_MESSAGES, so the scratch
    // folder copies that layout.
    start.Make("locale/en/LC_MESSAGES");
    WriteBytes(start.File("locale/en/LC_MESSAGES/zentrik.mo"),
               CompiledCatalog({{"Punkt", "Point"}, {"Datei", "File"}}));
    TempConfig config;
    wxConfigBase* previous = wxConfigBase::Set(&config.Get());
    const wxString dataFolder = StartDirectory;
    // The switch loads its catalog from below the start directory. It points to the scratch folder
    // only for this one command and is set back right after.
    StartDirectory = start.Path();
    prompter.choiceAnswers = {3}; // English
    Menu(SwitchLanguageId);
    StartDirectory = dataFolder;

    EXPECT_EQ(wxGetTranslation("Punkt"), "Point");
    // The catalog does have "File" for this label, so seeing "Datei" proves that the finished menu
    // bar was left as it was.
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "Datei");
    KynPoint* point = AddPoint("P");
    // Both fractions are exact in binary, so they are written without rounding. A locale with a
    // decimal comma would give "1,5" and fail the check.
    point->SetPosition({1.5f, -0.25f, 2});
    const wxString saved = frame->Document.BuildFileText();
    EXPECT_TRUE(saved.Contains("\n1.5\n")) << saved;
    EXPECT_TRUE(saved.Contains("\n-0.25\n"));

    // With the catalog released a text translates to itself again, so later tests see the
    // untranslated texts.
    ReleaseLanguage();
    wxConfigBase::Set(previous);
    EXPECT_EQ(wxGetTranslation("Punkt"), "Punkt");
}
