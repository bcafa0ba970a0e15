// Every save chooser asks before it writes over a file that is there already, by the name the
// file really gets: No keeps the file byte for byte, Yes writes it.
#include <functional>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/VornixApp.h"
#include "dialogs/NewToolbarDialog.h"
#include "objects/Einstellungen.h"

namespace {

// These bytes differ from anything the commands below write, so comparing the file with them tells
// whether a command replaced it.
const std::string Earlier = "die fruehere Datei";

struct ReplaceQuestionTest : FrameTest {
    SettingsGuard settings;
    ScratchFolder folder;
    VornixApp& app = static_cast<VornixApp&>(*wxTheApp);
    // Read while the fixture is constructed, before a command can change the process-wide
    // directory. TearDown goes back to it before the members, and with them the scratch folder,
    // are destroyed.
    const wxString workingDirectory = wxGetCwd();

    void SetUp() override {
        // Set before the base class's SetUp, so that the frame built there already finds the
        // scratch folder under this setting.
        GlobalSettings().StringValues["UserToolbars"] = folder.Path();
        FrameTest::SetUp();
        app.MainFrame = frame;
        Build({"P", "P2", "G:P,P2"});
    }
    void TearDown() override {
        app.MainFrame = nullptr;
        wxSetWorkingDirectory(workingDirectory);
        FrameTest::TearDown();
    }

    static wxString Question(const wxString& name) {
        return "Frage:|Die Datei \"" + name + "\" existiert bereits. Soll sie ersetzt werden?";
    }
    void SaveToolbarFromANewEditor() {
        NewToolbarDialog* editor = OpenToolbarEditor(*frame);
        // A failed assertion leaves only this helper. The calling loop goes on and stops at its
        // own check that something was asked.
        ASSERT_TRUE(editor);
        wxDynamicCast(editor->FindWindow(NewToolbarDialog::NameId), wxTextCtrl)->SetValue("Leiste");
        wxDynamicCast(editor->FindWindow(NewToolbarDialog::DirectoryId), wxTextCtrl)
            ->SetValue("leiste");
        // The event is handled before ProcessWindowEvent returns, so the questions are recorded by
        // then. The editor is destroyed afterwards because each pass opens a new one.
        wxCommandEvent save(wxEVT_BUTTON, NewToolbarDialog::SaveId);
        editor->ProcessWindowEvent(save);
        editor->Destroy();
    }
    void FinishRecordingWithCtrlW() {
        FrameRecorder& recorder = frame->Canvas->Recorder();
        recorder.StartAtFirstFrame();
        frame->Canvas->Render();
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = 'W';
        key.SetControlDown(true);
        app.OnKeyDown(key);
    }
};

} // namespace

// Each case runs twice on one file, No before Yes: after No the earlier bytes must still be there,
// so the Yes pass starts from the same state. For example "m" with filter row 1 becomes "m.ive";
// that file is laid down first, and the question has to name it and not "m".
TEST_F(ReplaceQuestionTest, EverySaveChooserAsksBeforeAnExistingFileIsReplaced) {
    const struct {
        const char* command;
        const char* chosen;
        // The row of the chooser's filter the user chose.
        int filter;
        // The file the command writes: the chosen one unless it gets an extension.
        const char* written;
        std::function<void()> run;
    } cases[] = {
        {"Speichern unter", "a.txt", 0, "a.txt.kynsave", [this] { Menu(SaveAsId); }},
        {"Als Modell Speichern", "m.osg", 0, "m.osg", [this] { Menu(SaveAsModelId); }},
        {"Als Modell Speichern", "m", 1, "m.ive", [this] { Menu(SaveAsModelId); }},
        {"Als Bitmap speichern", "b.png", 0, "b.png",
         [this] {
             // The picture command also asks for a number. The answer is set inside the run, so
             // the No pass and the Yes pass each get one.
             prompter.numberAnswers = {300};
             Menu(SavePictureId);
         }},
        {"Als Bitmap speichern", "b", 1, "b.bmp",
         [this] {
             prompter.numberAnswers = {300};
             Menu(SavePictureId);
         }},
        {"Animation speichern", "a.gif", 0, "a.gif", [this] { FinishRecordingWithCtrlW(); }},
        {"Animation speichern", "a", 0, "a.gif", [this] { FinishRecordingWithCtrlW(); }},
        {"Graph", "g.vcg", 0, "g.vcg", [this] { Menu(ExportGraphId); }},
        {"Cas Export", "c", 0, "c.mupad", [this] { Menu(ExportCasId); }},
        {"Werkzeugleiste", "w", 0, "w.kyntoolbar", [this] { SaveToolbarFromANewEditor(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.command) + " " + c.chosen);
        const wxString written = folder.File(c.written);
        WriteBytes(written, Earlier);
        for (bool replace : {false, true}) {
            prompter.asked.clear();
            prompter.yesNoAnswers = {replace};
            prompter.fileAnswers = {folder.File(c.chosen)};
            prompter.fileFilter = c.filter;
            c.run();
            ASSERT_FALSE(prompter.asked.empty());
            // Exactly one: zero means that the file was not asked about under its real name, two
            // that the user was asked twice.
            EXPECT_EQ(std::count(prompter.asked.begin(), prompter.asked.end(), Question(c.written)),
                      1);
            EXPECT_EQ(ReadBytes(written) == Earlier, !replace) << (replace ? "Yes" : "No");
        }
        // The second half of the condition exempts names that were chosen complete: for "a.gif"
        // the typed file is the real one and has to exist.
        EXPECT_FALSE(wxFileExists(folder.File(c.chosen)) && wxString(c.chosen) != c.written)
            << "nothing is written under the typed name beside the real one";
    }
}

TEST_F(ReplaceQuestionTest, NoStopsNewWithTheConstructionUnsavedAndTheFileAsItWas) {
    const wxString path = folder.File("Wuerfel.kynsave");
    WriteBytes(path, Earlier);
    AddPoint("Q");
    prompter.yesNoCancelAnswers = {AppPrompter::Yes};
    prompter.fileAnswers = {path};
    prompter.yesNoAnswers = {false};
    Menu(NewId);
    // The whole list is compared, so the order counts and a further question would fail the test
    // too.
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{
                  "Frage:|Das aktuelle Dokument wurde geaendert, moechten Sie es vorher "
                  "speichern?",
                  "file|Waehle einen Dateinamen zum Speichern:", Question("Wuerfel.kynsave")}));
    EXPECT_EQ(ReadBytes(path), Earlier);
    EXPECT_TRUE(frame->Document.IsModified());
    // Build made P, P2 and G, and Q is the fourth; had New gone on after the No, they would be
    // gone.
    EXPECT_EQ(frame->Document.GetObjects().size(), 4u);
    EXPECT_TRUE(frame->KonstruktionsDatei.empty());
}

// A file cut short offers its own name to "Speichern"; the little that was read replaces the
// whole file only when the user says so.
TEST_F(ReplaceQuestionTest, AFileCutShortIsReplacedByItsOwnNameOnlyAfterYes) {
    const wxString path = folder.File("Kurz.kynsave");
    prompter.fileAnswers = {path};
    Menu(SaveAsId);
    const std::string whole = ReadBytes(path);
    // The searched text is 17 characters long, so adding 20 cuts three characters behind it,
    // inside the entry of P2. Were it not found, npos + 20 would wrap to 19 and leave almost
    // nothing of the file.
    const std::string cut = whole.substr(0, whole.find("<Name>\nP2\n</Name>") + 20);
    WriteBytes(path, cut);
    prompter.fileAnswers = {path};
    Menu(OpenId);
    ASSERT_TRUE(frame->Document.IsModified());

    // No comes first because it changes neither the file nor the modified mark, which leaves the
    // Yes pass the same starting point.
    for (bool replace : {false, true}) {
        prompter.asked.clear();
        prompter.fileAnswers = {path};
        prompter.yesNoAnswers = {replace};
        Menu(SaveId);
        EXPECT_EQ(prompter.asked,
                  (std::vector<wxString>{"file|Waehle einen Dateinamen zum Speichern:",
                                         Question("Kurz.kynsave")}));
        EXPECT_EQ(ReadBytes(path) == cut, !replace);
        EXPECT_EQ(frame->Document.IsModified(), !replace);
    }
}
