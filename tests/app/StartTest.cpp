// Start-up: the language question on the first start only, the numeric form afterwards, the
// settings from the configuration, the shown main frame, the construction-file argument and the
// user's configuration kept from the first start in an empty home.
#include <algorithm>
#include <clocale>
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/treectrl.h>

#include "AppTestEnvironment.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/ObjectListView.h"
#include "app/ProgramStart.h"
#include "dialogs/AboutWindow.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/gui/Desktop.h"
#include "view/TestGLCanvas.h"

namespace {

wxString StatusText(Hauptfenster& frame) { return frame.MainStatusBar->GetStatusText(0); }

// An environment variable set to the value (or unset) while it lives, as before afterwards.
class EnvironmentVariable {
public:
    // The old value is read before Put overwrites it. wxGetEnv returns false for a variable that
    // is not set, which leaves m_previous empty, and the destructor then unsets the variable
    // again.
    EnvironmentVariable(const wxString& name, const std::optional<wxString>& value) : m_name(name) {
        wxString previous;
        if (wxGetEnv(name, &previous))
            m_previous = previous;
        Put(value);
    }
    ~EnvironmentVariable() { Put(m_previous); }
    // A copy would restore the variable a second time when it died, possibly while the first
    // object still needs its own value in place.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // No value removes the variable, whereas an empty string would set it to empty. The
    // constructor and the destructor both go through here, so "unset" can be applied as well as
    // restored.
    void Put(const std::optional<wxString>& value) {
        if (value)
            wxSetEnv(m_name, *value);
        else
            wxUnsetEnv(m_name);
    }
    wxString m_name;
    // Empty when the variable did not exist before, so that state is restored too.
    std::optional<wxString> m_previous;
};

} // namespace

TEST(StartTest, AsksForTheLanguageOnTheFirstStartOnlyAndStoresTheAnswer) {
    struct Case {
        const char* name;
        // A zero-based index into the offered languages: 2 picks "German" and 3 picks "English"
        // from the list checked below.
        int row; // -1 cancels
        long stored;
    };
    const Case cases[] = {
        {"German", 2, wxLANGUAGE_GERMAN},
        {"English", 3, wxLANGUAGE_ENGLISH},
        {"cancel chooses the system default", -1, wxLANGUAGE_DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One configuration serves both starts of a case, so the second finds what the first
        // stored. It is declared outside the inner block because it must outlive both.
        TempConfig config;
        {
            // The block ends the first start completely before the second begins.
            ScriptedPrompter prompter;
            prompter.choiceAnswers = {c.row};
            Started first(config.Get(), prompter);
            EXPECT_EQ(prompter.asked, std::vector<wxString>{"Language|Please choose language:"});
            EXPECT_EQ(prompter.lastChoices,
                      (std::vector<wxString>{"System default", "French", "German", "English",
                                             "Traditional Chinese"}));
            // The fallback -2 is returned when there is no entry and equals none of the expected
            // languages, so a language that was not stored cannot pass for a stored one. A
            // cancelled question must still leave wxLANGUAGE_DEFAULT, or the next start would ask
            // again.
            EXPECT_EQ(config.Get().ReadLong("Sprache", -2), c.stored);
        }
        // This prompter has no scripted answer; its empty list of questions shows that the stored
        // language was enough.
        ScriptedPrompter prompter;
        Started second(config.Get(), prompter);
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_EQ(config.Get().ReadLong("Sprache", -2), c.stored);
    }
}

TEST(StartTest, AnUnreadableStoredLanguageIsAskedForAgain) {
    // The values are written as text, so both kinds of bad entry occur: "abc" is no number at all,
    // while the others are numbers that must not be accepted as a language. Each has to lead to
    // exactly one question, whose answer replaces the entry.
    for (const char* stored : {"-1", "abc", "99999", "-7"}) {
        SCOPED_TRACE(stored);
        TempConfig config;
        config.Get().Write("Sprache", wxString(stored));
        ScriptedPrompter prompter;
        prompter.choiceAnswers = {2};
        Started started(config.Get(), prompter);
        EXPECT_EQ(prompter.asked.size(), 1u);
        EXPECT_EQ(config.Get().ReadLong("Sprache", -2), wxLANGUAGE_GERMAN);
    }
}

TEST(StartTest, NumbersKeepTheDecimalPointWhateverLanguageIsChosen) {
    for (long language : {wxLANGUAGE_FRENCH, wxLANGUAGE_GERMAN, wxLANGUAGE_DEFAULT}) {
        TempConfig config;
        config.Get().Write("Sprache", language);
        ScriptedPrompter prompter;
        Started started(config.Get(), prompter);
        // With a null locale, setlocale only reports the current one and changes nothing. The next
        // check covers the framework's own formatting, where a German numeric locale would give
        // "1,5" for 1.5.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << language;
        EXPECT_EQ(wxString::Format("%g", 1.5), "1.5") << language;
    }
}

TEST(StartTest, SettingsComeFromTheConfigurationElseFromTheDefaultsBelowTheDataFolder) {
    {
        TempConfig config;
        // 0 is wxLANGUAGE_DEFAULT, a valid stored answer, so this start needs no scripted choice.
        // The tests below store it for the same reason.
        config.Get().Write("Sprache", 0L);
        ScriptedPrompter prompter;
        Started started(config.Get(), prompter);
        EXPECT_EQ(StartDirectory, TestDataFolder());
        EXPECT_EQ(GlobalSettings().StringValues["LoadTexture"], TestDataFolder() + "/Texturen");
        EXPECT_EQ(DecimalPlaces, 2);
    }
    TempConfig config;
    config.Get().Write("Sprache", 0L);
    // These settings are a local object, not the global ones. The start can therefore learn of the
    // 4 decimal places and the folder only through the configuration, so they must be saved there
    // before Started is constructed.
    Einstellungen stored;
    stored.DoubleValues["Nachkommastellen"] = 4;
    stored.StringValues["LoadTexture"] = "/home/anna/Bilder";
    ScriptedPrompter prompter;
    stored.SaveToConfig(config.Get());
    Started started(config.Get(), prompter);
    EXPECT_EQ(DecimalPlaces, 4);
    EXPECT_EQ(GlobalSettings().StringValues["LoadTexture"], "/home/anna/Bilder");
}

TEST(StartTest, ShowsTheMainFrameWithItsSplashTreeAndStatusBar) {
    TempConfig config;
    config.Get().Write("Sprache", 0L);
    ScriptedPrompter prompter;
    // Started before the frame exists, so it never shows less time than the splash has had. That
    // makes the lower bound of 3000 ms below reliable.
    const wxStopWatch sinceStart;
    Started started(config.Get(), prompter);
    Hauptfenster& frame = *started.frame;

    EXPECT_EQ(frame.GetId(), MainFrameId);
    EXPECT_TRUE(frame.IsShown());
    EXPECT_EQ(frame.GetTitle(), "Zentrik Toplex");
    EXPECT_EQ(frame.MainStatusBar->GetFieldsCount(), 2);
    EXPECT_EQ(frame.FindWindow(ViewId)->GetParent(), &frame);

    wxTreeItemIdValue cookie;
    const wxTreeItemId root = frame.ObjectTreeCtrl->GetRootItem();
    EXPECT_EQ(frame.ObjectTreeCtrl->GetItemText(root), "Nicht angezeigt");
    // GetFirstChild sets the cookie that GetNextChild continues from, so this call must come
    // before the one for the second child.
    const wxTreeItemId objects = frame.ObjectTreeCtrl->GetFirstChild(root, cookie);
    EXPECT_EQ(frame.ObjectTreeCtrl->GetItemText(objects), "Objekte");
    EXPECT_EQ(frame.ObjectTreeCtrl->GetItemText(frame.ObjectTreeCtrl->GetNextChild(root, cookie)),
              "Hilfsobjekte");
    // The construction objects reach the same tree.
    ASSERT_NE(ObjectTree, nullptr);
    // No construction is loaded here, so this item is the only one below "Objekte" and the count
    // must be exactly 1.
    ObjectTree->AppendItem(ObjectsRootItem, "P", nullptr);
    EXPECT_EQ(frame.ObjectTreeCtrl->GetChildrenCount(objects), 1u);

    ASSERT_NE(frame.AboutWin, nullptr);
    EXPECT_TRUE(frame.AboutWin->IsShown());
    EXPECT_TRUE(frame.SplashTimer.IsRunning());
    EXPECT_TRUE(frame.SplashTimer.IsOneShot());
    // Hidden by its timer in the event loop, not before three seconds from the start.
    while (frame.AboutWin->IsShown() && sinceStart.Time() < 10000)
        RunEventsFor(100);
    // The loop also ends after ten seconds with the window still shown, so the result has to be
    // checked separately.
    EXPECT_FALSE(frame.AboutWin->IsShown());
    EXPECT_GE(sinceStart.Time(), 3000);
    // Hidden, not destroyed: the about command shows the same window again.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame.AboutWin));
    frame.AboutWin->Show();
    EXPECT_TRUE(frame.AboutWin->IsShown());
}

// On a desktop with a window manager: the splash stands over the maximized frame for its time, and
// the view shows its first frame before the construction file named at the start is read.
TEST(StartTest, TheSplashStandsOverTheFrameWhichIsDrawnBeforeTheFileIsRead) {
    // Declared first and therefore destroyed last, so the window manager is there until the frame
    // has gone.
    const WindowManager windowManager;
    TempConfig config;
    config.Get().Write("Sprache", 0L);
    ScriptedPrompter prompter;
    Started started(config.Get(), prompter, {"Beispiele/Wuerfel.kynsave"});
    Hauptfenster& frame = *started.frame;
    // The document is still empty when Started returns; the objects arrive only while events are
    // run below.
    EXPECT_TRUE(frame.Document.GetObjects().empty());

    // Gives a title's position in the stacking list, where a higher index means further up. With
    // "Wuerfel" first and "About Window" second the results are 0 and 1. A title that is absent
    // gives the list's length.
    const auto stacked = [](const wxString& title) {
        const std::vector<wxString> titles = StackedWindowTitles();
        return std::find(titles.begin(), titles.end(), title) - titles.begin();
    };
    RunEventsUntil([&] { return !frame.Document.GetObjects().empty(); });
    EXPECT_EQ(frame.Document.GetObjects().size(), 25u);
    RunEventsUntil([&] { return StackedWindowTitles().size() == 2; });
    ASSERT_EQ(StackedWindowTitles().size(), 2u);
    EXPECT_GT(stacked("About Window"), stacked("Wuerfel"));
    // Half of 800 by 600 is added to the top left corner, so the check fits a splash of that size.
    // The centre 640, 512 is the middle of a 1280 by 1024 screen, which puts the corner near 240,
    // 212.
    const wxPoint centre = ScreenRectOf("About Window").GetPosition() + wxPoint(400, 300);
    EXPECT_NEAR(centre.x, 640, 20);
    EXPECT_NEAR(centre.y, 512, 20);
    // The view's corner, beside the splash, shows the view's white ground once the window manager
    // has maximized the frame.
    RunEventsUntil([&] { return frame.GetSize().x > 1200; });
    // Gives the enlarged frame time to repaint before a pixel is read from the screen.
    RunEventsFor(100);
    const wxPoint corner = frame.Canvas->GetScreenPosition() + wxPoint(4, 4);
    EXPECT_EQ(ScreenColour(corner).GetAsString(wxC2S_HTML_SYNTAX), "#FFFFFF")
        << corner.x << "," << corner.y;
}

TEST(StartTest, OpensAConstructionFileNamedAsTheOnlyArgument) {
    struct Case {
        std::vector<wxString> arguments;
        const char* title;
        const char* status;
        size_t objects;
    };
    // The last row names an existing file first and still expects an untouched frame, because two
    // arguments open nothing. The missing file leaves title and document as they were and is
    // reported in the status bar only.
    const Case cases[] = {
        {{}, "Zentrik Toplex", "", 0},
        {{"Beispiele/Wuerfel.kynsave"}, "Wuerfel", "Ausgewaehlte Objekte: ", 25},
        {{"Beispiele/Fehlt.kynsave"},
         "Zentrik Toplex",
         "Die Datei \"Fehlt.kynsave\" kann nicht geoeffnet werden.",
         0},
        {{"Beispiele/Wuerfel.kynsave", "b.kynsave"}, "Zentrik Toplex", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size() == 1 ? c.arguments[0] : wxString("several"));
        TempConfig config;
        config.Get().Write("Sprache", 0L);
        ScriptedPrompter prompter;
        Started started(config.Get(), prompter, c.arguments);
        // The file is not yet read when Started returns, so the results are looked at only after
        // this call.
        started.Shown();
        EXPECT_EQ(StatusText(*started.frame), c.status);
        EXPECT_EQ(started.frame->GetTitle(), c.title);
        EXPECT_EQ(started.frame->Document.GetObjects().size(), c.objects);
        EXPECT_EQ(started.frame->ObjectListBox->GetCount(), c.objects);
        // Filling the document from a file must not count as a change by the user.
        EXPECT_FALSE(started.frame->Document.IsModified());
    }
}

// Under the "C" locale the framework's reading of the command line lost a file name's
// characters beyond ASCII, and the file did not open.
TEST(StartTest, OpensAFileNamedBeyondAsciiUnderTheCLocale) {
    ScratchFolder folder;
    const wxString name = wxString::FromUTF8("Kugel \u00fc \u00df");
    ASSERT_TRUE(wxCopyFile(TestDataFolder() + "/Beispiele/Wuerfel.kynsave",
                           folder.Path() + "/" + name + ".kynsave"));
    const std::string program = (TestDataFolder() + "/../build/zentrik").utf8_string();
    // UTF-8 bytes are taken explicitly, so the argument does not depend on the locale in force.
    // The name is relative and is looked up in the folder handed to CommandLineRequest.
    const std::string file = (name + ".kynsave").utf8_string();
    // The pointers refer into the two strings above, which must stay alive and unchanged until the
    // request is built.
    const char* const argv[] = {program.c_str(), file.c_str()};

    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    // Only this reading of the arguments runs under "C"; the locale is restored before the frame
    // starts.
    const StartRequest request = CommandLineRequest(2, argv, folder.Path(), "");
    std::setlocale(LC_ALL, locale.c_str());

    // Opening makes the construction's folder the working directory; the scratch folder goes.
    const wxString workingDirectory = wxGetCwd();
    {
        TempConfig config;
        config.Get().Write("Sprache", 0L);
        ScriptedPrompter prompter;
        Started started(request, config.Get(), prompter);
        started.Shown();
        EXPECT_EQ(started.frame->GetTitle(), name);
        EXPECT_EQ(started.frame->Document.GetObjects().size(), 25u);
    }
    wxSetWorkingDirectory(workingDirectory);
}

TEST(StartTest, TheFirstStartInAnEmptyHomeMakesTheSettingsFolderAndKeepsTheSettings) {
    struct Case {
        const char* name;
        const char* configHome; // below the scratch folder; null leaves the variable unset
        const char* file;
    };
    const Case cases[] = {
        {"no XDG_CONFIG_HOME", nullptr, "home/.config/Vornix.conf"},
        {"XDG_CONFIG_HOME", "xdg/settings", "xdg/settings/Vornix.conf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the variables that point into it, so the environment is restored before
        // the folder is removed.
        ScratchFolder scratch;
        const EnvironmentVariable home("HOME", scratch.Make("home"));
        // With the variable unset, the file is expected in .config below HOME; otherwise directly
        // in the named folder. In the second case two levels, "xdg" and "settings", have to be
        // created.
        const EnvironmentVariable configHome(
            "XDG_CONFIG_HOME",
            c.configHome ? std::optional<wxString>(scratch.File(c.configHome)) : std::nullopt);
        CapturedErrors log;
        {
            // Declared before the start that uses it, so it outlives that start. Both are gone at
            // the end of the block, and the second configuration can only know what reached the
            // file.
            const std::unique_ptr<wxConfigBase> config = MakeUserConfig();
            ScriptedPrompter prompter;
            prompter.choiceAnswers = {2};
            Started first(*config, prompter);
            EXPECT_EQ(prompter.asked.size(), 1u);
        }
        for (const wxString& error : log.Errors())
            ADD_FAILURE() << "logged: " << error;
        EXPECT_TRUE(wxFileExists(scratch.File(c.file)));

        const std::unique_ptr<wxConfigBase> config = MakeUserConfig();
        ScriptedPrompter prompter;
        Started second(*config, prompter);
        EXPECT_TRUE(prompter.asked.empty());
        EXPECT_EQ(config->ReadLong("Sprache", -2), wxLANGUAGE_GERMAN);
    }
}

// The user's configuration hands back every value as it was written, a "$" in it too: the
// remembered folders in the settings block, the macro folder and the language, read by the next
// start's configuration from the file itself.
TEST(StartTest, TheConfigurationReadsFoldersWithADollarAsWritten) {
    ScratchFolder scratch;
    // wxConfig by default replaces environment variables in the strings it reads. HOME and USER
    // are given known values so that a replacement would show: "$USER" would come back as
    // "schueler".
    const EnvironmentVariable home("HOME", scratch.Make("home"));
    const EnvironmentVariable configHome("XDG_CONFIG_HOME", std::nullopt);
    const EnvironmentVariable user("USER", wxString("schueler"));
    // The forms differ on purpose: bare, in braces, in parentheses, a lone "$" in the middle and
    // at the end, and one after a backslash, which expansion would drop.
    const wxString folders[] = {
        "/srv/kurs/$HOME/bilder", "/srv/${HOME}/modelle", "$USER", "/a/$/b$",
        "/x/$(HOME)/y",           "/srv/kurs/\\$HOME/z",
    };
    // Paired with the folders by index, so "LoadTexture" gets the first one. Both loops run over
    // this array, so there must be at least as many folders as keys.
    const char* const keys[] = {"LoadTexture",  "SaveKonstruktion", "LoadModel",
                                "UserToolbars", "SavePicture",      "LoadKonstruktion"};
    // Put back at the end, so that later tests find the shared settings unchanged.
    const Einstellungen saved = GlobalSettings();
    {
        const std::unique_ptr<wxConfigBase> config = MakeUserConfig();
        Einstellungen written;
        for (size_t i = 0; i < std::size(keys); ++i)
            written.StringValues[keys[i]] = folders[i];
        ASSERT_TRUE(written.SaveToConfig(*config));
        config->Write("MakroDir", wxString("/srv/$HOME/${USER}makros"));
        config->Write("Sprache", long(wxLANGUAGE_GERMAN));
        ASSERT_TRUE(config->Flush());
    }
    const std::unique_ptr<wxConfigBase> config = MakeUserConfig();
    Einstellungen read;
    ASSERT_TRUE(read.LoadFromConfig(*config));
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(read.StringValues[keys[i]].utf8_string(), folders[i].utf8_string()) << keys[i];
    EXPECT_EQ(config->Read("MakroDir", wxString()).utf8_string(), "/srv/$HOME/${USER}makros");
    EXPECT_EQ(config->ReadLong("Sprache", -2), wxLANGUAGE_GERMAN);
    GlobalSettings() = saved;
}
