// The frame's help book and its way out: the book found below the data folder (a missing one
// reported only when help is asked for), and closing that stops everything, closes the help
// viewer, asks nothing twice and still offers to save when it cannot be refused.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpfrm.h>

#include "AppTestEnvironment.h"
#include "FrameFixture.h"
#include "app/VornixApp.h"

namespace {

// The build's data folder, seen through links, without its help book.
struct DataFolderWithoutHelp {
    ScratchFolder folder;

    // Only the top level is linked, so everything below an entry is the build's own data seen
    // through one link. Leaving out the single entry "Dokumentation" is enough to make the help
    // book missing.
    DataFolderWithoutHelp() {
        for (const auto& entry :
             std::filesystem::directory_iterator(TestDataFolder().utf8_string()))
            if (entry.path().filename() != "Dokumentation")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          folder.path / entry.path().filename());
    }
};

// Reads the titles from the help controller's loaded book records, so no viewer window has to be
// opened to learn which books were found.
std::vector<wxString> BookTitles(Hauptfenster& frame) {
    const wxHtmlBookRecArray& books = frame.HelpController.GetHelpData()->GetBookRecArray();
    std::vector<wxString> titles;
    for (size_t i = 0; i < books.size(); ++i)
        titles.push_back(books[i].GetTitle());
    return titles;
}

struct FrameShutdownTest : FrameTest {
    // A new frame whose data folder is the given one.
    void Restart(const wxString& dataFolder) {
        // TearDown also runs the idle step that deletes the old frame, and skips Destroy for one
        // already on its way out, so this works after a test has closed its frame. SetUp is not
        // used for the new frame because it would set StartDirectory back to the test data folder;
        // the new frame therefore lacks the help recorder and viewer starter.
        TearDown();
        StartDirectory = dataFolder;
        frame = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
        frame->Show();
    }
};

} // namespace

TEST_F(FrameShutdownTest, TheHelpBookComesFromTheDataFolderAndAMissingOneIsNotReported) {
    DataFolderWithoutHelp withoutHelp;
    const std::pair<wxString, std::vector<wxString>> cases[] = {
        {TestDataFolder(), {"Zentrik Toplex Hilfe"}},
        {withoutHelp.folder.Path(), {}},
    };
    for (const auto& [dataFolder, titles] : cases) {
        SCOPED_TRACE(dataFolder);
        // Made before the restart so that errors raised while the frame is constructed are
        // captured too, and anew for each case.
        CapturedErrors errors;
        Restart(dataFolder);
        EXPECT_EQ(BookTitles(*frame), titles);
        EXPECT_EQ(frame->HelpController.GetFrame(), nullptr);
        EXPECT_TRUE(errors.Errors().empty());
        EXPECT_TRUE(prompter.asked.empty());
    }
}

TEST_F(FrameShutdownTest, QuittingStopsTheTimersAndClosesTheHelpViewer) {
    Restart(TestDataFolder());
    frame->HelpController.DisplayContents();
    // Kept now because the controller gives null once the frame has quit. The window itself lives
    // on until idle time, so the pointer can still be checked after the command.
    wxFrame* viewer = frame->HelpController.GetFrame();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsShown());
    Menu(ToggleAnimationsId);
    Menu(ToggleBlinkId);

    Menu(QuitId);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(viewer));
    EXPECT_EQ(frame->HelpController.GetFrame(), nullptr);
    EXPECT_FALSE(frame->AnimationTimer.IsRunning());
    EXPECT_FALSE(frame->BlinkTimer.IsRunning());
    EXPECT_FALSE(frame->SplashTimer.IsRunning());
}

TEST_F(FrameShutdownTest, AFrameOnItsWayOutIsNotAskedAgain) {
    AddPoint("P");
    // No lets the quit go ahead. The Cancel would answer a second question, which the single entry
    // expected in the asked list rules out.
    prompter.yesNoCancelAnswers = {AppPrompter::No, AppPrompter::Cancel};
    Menu(QuitId);
    frame->Close(); // the close box before the frame is gone
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Frage:|Vor dem Beenden speichern?"});
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(FrameShutdownTest, AClosingThatCannotBeRefusedStillOffersToSave) {
    struct Case {
        const char* name;
        bool modified;
        bool save;
        std::vector<wxString> asked;
    };
    const wxString question = "Frage:|Vor dem Beenden speichern?";
    const wxString chooser = "file|Waehle einen Dateinamen zum Speichern:";
    const Case cases[] = {
        {"unmodified", false, true, {}},
        {"no", true, false, {question}},
        {"yes", true, true, {question, chooser}},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(TestDataFolder());
        prompter.asked.clear();
        if (c.modified)
            AddPoint("P");
        // A forced close takes its answer from the yes/no script, not from the one with Cancel.
        // The unmodified case has a yes ready that is never asked for.
        prompter.yesNoAnswers = {c.save};
        const wxString file = folder.File(c.name);
        prompter.fileAnswers = {file};
        frame->Close(true);
        EXPECT_EQ(prompter.asked, c.asked);
        // The chooser's name has no extension, so the "yes" case must write "yes.kynsave"; the
        // other two must leave no file.
        EXPECT_EQ(wxFileExists(file + ".kynsave"), c.modified && c.save);
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    }
}

TEST_F(FrameShutdownTest, TheApplicationLetsGoOfTheDestroyedFrame) {
    auto& app = static_cast<VornixApp&>(*wxTheApp);
    app.MainFrame = frame;
    Menu(QuitId);
    wxTheApp->ProcessIdle();
    // The idle step has deleted the frame, so the pointer is cleared to keep TearDown from
    // touching it.
    frame = nullptr;
    EXPECT_EQ(app.MainFrame.get(), nullptr);
    // A Shift released afterwards only goes on.
    wxKeyEvent released(wxEVT_KEY_UP);
    released.m_keyCode = WXK_SHIFT;
    app.OnKeyUp(released);
    EXPECT_TRUE(released.GetSkipped());
}
