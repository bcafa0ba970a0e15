// The frame's file commands: saving under a name, which gets the construction file's extension,
// saving again to the same file, New, opening, also of a file that cannot be read, and taking only
// the settings of a file; opening leaves its frame to the window's paint.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "app/WxObjectTree.h"
#include "dialogs/NameandLabelDialog.h"

namespace {

struct FileCommandsTest : FrameTest {
    ScratchFolder folder;

    size_t ObjectItemCount() {
        return frame->ObjectTreeCtrl->GetChildrenCount(frame->ObjectTreeCtrl->GetRootItem(), true) -
               2;
    }

    // Long enough for the window system to hand over the paints a step queued.
    static void PaintWhatIsQueued() {
        for (int i = 0; i < 20; ++i) {
            wxMilliSleep(5);
            wxTheApp->Yield(true);
        }
    }
};

} // namespace

TEST_F(FileCommandsTest, SavingUnderANameAddsTheExtensionUnlessItIsThere) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wuerfel", "Wuerfel.kynsave"},
        {"Wuerfel.kynsave", "Wuerfel.kynsave"},
        {"Wuerfel.txt", "Wuerfel.txt.kynsave"},
        {"Wuerfel.KYNSAVE", "Wuerfel.KYNSAVE.kynsave"},
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        AddPoint("P");
        prompter.fileAnswers = {folder.Path() + "/" + typed};
        Menu(SaveAsId);
        const wxString path = folder.Path() + "/" + written;
        EXPECT_TRUE(wxFileExists(path));
        EXPECT_EQ(frame->KonstruktionsDatei, path);
        EXPECT_EQ(frame->KonstruktionsVerzeichnis, folder.Path());
        EXPECT_FALSE(frame->Document.IsModified());
        wxRemoveFile(path);
    }
}

TEST_F(FileCommandsTest, SaveNewAndOpenKeepTheFileTitleTreeAndListInStep) {
    wxUpdateUIEvent update(SaveId);
    frame->ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetEnabled()) << "a new construction has no file to save to";

    AddPoint("P");
    AddPoint("Q");
    prompter.fileAnswers = {folder.Path() + "/Zwei"};
    Menu(SaveAsId);
    EXPECT_EQ(frame->GetTitle(), "Zwei");
    // Saving again writes to the same file without asking.
    AddPoint("R");
    prompter.asked.clear();
    Menu(SaveId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});
    EXPECT_FALSE(frame->Document.IsModified());

    Menu(NewId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{}) << "nothing changed since saving";
    EXPECT_TRUE(frame->Document.GetObjects().empty());
    EXPECT_EQ(ObjectItemCount(), 0u);
    EXPECT_EQ(frame->GetTitle(), "Zentrik Toplex");
    EXPECT_FALSE(frame->Document.IsModified());

    prompter.fileAnswers = {folder.Path() + "/Zwei.kynsave"};
    Menu(OpenId);
    EXPECT_EQ(frame->Document.GetObjectNames(), (std::vector<wxString>{"P", "Q", "R"}));
    EXPECT_EQ(ObjectItemCount(), 3u);
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 3u);
    EXPECT_EQ(frame->GetTitle(), "Zwei");

    // A file that cannot be opened leaves the construction, its file and its tree as they are.
    AddPoint("S");
    prompter.yesNoCancelAnswers = {AppPrompter::No};
    prompter.fileAnswers = {folder.Path() + "/Fehlt.kynsave"};
    prompter.asked.clear();
    Menu(OpenId);
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{
                  "Frage:|Das aktuelle Dokument wurde geaendert, moechten Sie es vorher "
                  "speichern?",
                  "file|Waehle einen Dateinamen zum Laden:"}));
    EXPECT_EQ(frame->Document.GetObjects().size(), 4u);
    EXPECT_EQ(ObjectItemCount(), 4u);
    EXPECT_EQ(frame->GetTitle(), "Zwei");
    EXPECT_EQ(frame->MainStatusBar->GetStatusText(0),
              "Die Datei \"Fehlt.kynsave\" kann nicht geoeffnet werden.");

    // Cancel in the question stops New.
    prompter.yesNoCancelAnswers = {AppPrompter::Cancel};
    Menu(NewId);
    EXPECT_EQ(frame->Document.GetObjects().size(), 4u);
}

TEST_F(FileCommandsTest, LoadingSettingsFromAFileKeepsTheConstructionAndItsFile) {
    SettingsGuard guard;
    const wxString settingsFile = folder.File("Einstellungen.kynsave");
    GlobalSettings().DoubleValues["Nachkommastellen"] = 5;
    ASSERT_TRUE(frame->Document.Save(settingsFile));
    GlobalSettings().DoubleValues["Nachkommastellen"] = 2;
    ApplyDisplaySettings(GlobalSettings());
    const wxString apply = "Apply settings|Should the new settings be applied to all existing "
                           "objects?";
    const wxString chooser = "file|Waehle einen Dateinamen zum Laden:";

    struct Case {
        const char* name;
        wxString chosen; // empty cancels the chooser
        int decimals;
        std::vector<wxString> asked;
    };
    const Case cases[] = {
        {"cancelled", "", 2, {chooser}},
        {"chosen", settingsFile, 5, {chooser, apply}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AddPoint("P");
        prompter.asked.clear();
        prompter.fileAnswers = {c.chosen};
        Menu(LoadSettingsFromFileId);
        EXPECT_EQ(prompter.asked, c.asked);
        EXPECT_EQ(DecimalPlaces, c.decimals);
        EXPECT_EQ(frame->Document.GetObjects().size(), 1u);
        EXPECT_TRUE(frame->Document.IsModified());
        EXPECT_TRUE(frame->KonstruktionsDatei.empty());
        EXPECT_EQ(frame->GetTitle(), "Zentrik Toplex");
    }
}

TEST_F(FileCommandsTest, NewAndOpenStartWithoutSelectionAndWithTheFilesMacroLists) {
    const wxString withRecursion =
        wxString::FromUTF8((TestDataDir() / "macros" / "halving-one-recursion.kynsave").string());
    Build({"P", "P2"});
    Select({"P", "P2"});
    Menu(MarkAsGivenId);
    ASSERT_EQ(frame->GivenSignature, 21u);
    prompter.yesNoCancelAnswers = {AppPrompter::No};
    Menu(NewId);
    EXPECT_TRUE(frame->Selection.empty());
    EXPECT_EQ(frame->Selection.Signature(), 0u);
    EXPECT_EQ(frame->GivenSignature, 0u);
    EXPECT_EQ(frame->GivenListBox->GetCount(), 0u);

    Build({"P", "P2"});
    Select({"P2"});
    frame->GivenSignature = 1;
    prompter.yesNoCancelAnswers = {AppPrompter::No};
    prompter.fileAnswers = {withRecursion};
    Menu(OpenId);
    EXPECT_TRUE(frame->Selection.empty());
    EXPECT_EQ(frame->Selection.Signature(), 0u);
    // Recursions keep being checked against the types marked last in this run.
    EXPECT_EQ(frame->GivenSignature, 1u);
    EXPECT_EQ(frame->RecursionListBox->GetCount(), frame->Document.GetRecursions().size());
    EXPECT_GT(frame->RecursionListBox->GetCount(), 0u);
}

TEST_F(FileCommandsTest, OpeningAFileLeavesItsFrameToThePaintAndAFileThatCannotBeReadDrawsNone) {
    AddPoint("P");
    AddPoint("Q");
    const wxString path = folder.File("Zwei.kynsave");
    ASSERT_TRUE(frame->Document.Save(path));
    // Every frame the view draws is recorded as a picture of its own.
    FrameRecorder& recorder = frame->Canvas->Recorder();
    recorder.StartAtFirstFrame();
    frame->LoadConstructionFile(path);
    EXPECT_EQ(recorder.GetNextFrameNumber(), 1)
        << "the file's steps leave their frame to the paint";
    PaintWhatIsQueued();
    EXPECT_GE(recorder.GetNextFrameNumber(), 2);
    EXPECT_TRUE(wxFileExists(recorder.FramePath(1)));
    const int framesAfterOpening = recorder.GetNextFrameNumber();
    frame->LoadConstructionFile(folder.File("Fehlt.kynsave"));
    PaintWhatIsQueued();
    EXPECT_EQ(recorder.GetNextFrameNumber(), framesAfterOpening);
    // Once the file is open, a frame asked for is drawn at once again.
    frame->Canvas->Render();
    EXPECT_EQ(recorder.GetNextFrameNumber(), framesAfterOpening + 1);
    recorder.SetRecording(false);
    for (int number = 1; number <= framesAfterOpening; ++number)
        wxRemoveFile(recorder.FramePath(number));
}

// A file cut short, holding a NUL or damaged opens with a warning, and a plain save asks for a name
// instead of writing the little that was read over the whole file.
TEST_F(FileCommandsTest, AFileCutShortIsSavedOnlyUnderAChosenName) {
    for (const char* name : {"P", "Q", "R", "S"})
        AddPoint(name);
    const wxString path = folder.Path() + "/Kurz.kynsave";
    prompter.fileAnswers = {path};
    Menu(SaveAsId);
    const std::string whole = ReadBytes(path);
    const std::string cut = whole.substr(0, whole.find("<Name>\nR\n</Name>") + 20);
    WriteBytes(path, cut);

    Menu(NewId);
    prompter.asked.clear();
    prompter.fileAnswers = {path};
    Menu(OpenId);
    EXPECT_EQ(frame->Document.GetObjectNames(), (std::vector<wxString>{"P", "Q"}));
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{
                  "file|Waehle einen Dateinamen zum Laden:",
                  "Message|Die Datei \"Kurz.kynsave\" ist unvollstaendig: ihre Konstruktion endet "
                  "vor dem schliessenden Element. Geladen wurde, was vor dem Ende steht. Speichern "
                  "Sie die Konstruktion unter einem neuen Namen."}));
    EXPECT_TRUE(frame->Document.IsModified());

    // "Speichern" asks for a name; cancelling it leaves the file as it was.
    prompter.asked.clear();
    Menu(SaveId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Waehle einen Dateinamen zum Speichern:"});
    EXPECT_EQ(ReadBytes(path), cut);

    // Saved under a new name, the construction is that file's, and saves to it plainly.
    const wxString copy = folder.Path() + "/Kurz-Rest.kynsave";
    prompter.fileAnswers = {copy};
    Menu(SaveId);
    EXPECT_EQ(frame->KonstruktionsDatei, copy);
    EXPECT_FALSE(frame->Document.IsModified());
    AddPoint("T");
    prompter.asked.clear();
    Menu(SaveId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{});
    EXPECT_EQ(ReadBytes(path), cut);

    // A whole file opens as before: no warning, nothing to save.
    prompter.asked.clear();
    prompter.fileAnswers = {copy};
    Menu(OpenId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"file|Waehle einen Dateinamen zum Laden:"});
    EXPECT_FALSE(frame->Document.IsModified());

    // A cut between two elements, a NUL between two objects, and the first object's close tag
    // lost, so that the object after it is lost inside it, are damage as well; so is a stray byte
    // in the protocol of a file whose first point is named with an umlaut, a letter that reads as
    // written beside it.
    const std::string saved = ReadBytes(copy);
    const size_t second = saved.find("<objekte>", 1);
    const size_t firstClose = saved.find("</objekte>");
    std::string strayByte = saved;
    strayByte.replace(strayByte.find("<Name>\nP\n"), 9, "<Name>\nP\xc3\xbc\n");
    strayByte[strayByte.rfind("<Konstruktionsprotokoll>\n") + 26] = '\xe9';
    const std::pair<std::string, std::vector<wxString>> damages[] = {
        {saved.substr(0, second), {"P"}},
        {saved.substr(0, second) + '\0' + saved.substr(second), {"P"}},
        {saved.substr(0, firstClose) + saved.substr(firstClose + 10), {"P", "T"}},
        {strayByte, {wxString::FromUTF8("P\xc3\xbc"), "Q", "T"}},
    };
    for (const auto& [damaged, names] : damages) {
        WriteBytes(path, damaged);
        prompter.yesNoCancelAnswers = {AppPrompter::No};
        prompter.fileAnswers = {path};
        prompter.asked.clear();
        Menu(OpenId);
        EXPECT_EQ(frame->Document.GetObjectNames(), names);
        for (KynObject* object : frame->Document.GetObjects()) {
            const wxString row =
                frame->ObjectTreeCtrl->GetItemText(WxObjectTree::ToItem(object->GetTreeItem()));
            EXPECT_TRUE(row.StartsWith(object->GetName())) << row;
        }
        ASSERT_FALSE(prompter.asked.empty());
        EXPECT_TRUE(prompter.asked.back().StartsWith(
            "Message|Die Datei \"Kurz.kynsave\" ist unvollstaendig"));
        EXPECT_TRUE(frame->Document.IsModified());
    }
}

// The status bar names the selection as it is now: after a rename, after opening another file,
// and a failed opening's message goes with the next file that opens.
TEST_F(FileCommandsTest, TheStatusBarKeepsNoStaleText) {
    const auto status = [this] { return frame->MainStatusBar->GetStatusText(0); };
    Build({"P", "P2"});
    Select({"P2"});
    EXPECT_EQ(status(), "Ausgewaehlte Objekte: P2 ");
    prompter.dialogScript = [](wxDialog& dialog) {
        wxDynamicCast(dialog.FindWindow(NameandLabelDialog::NameId), wxTextCtrl)->SetValue("Q");
        return int(wxID_OK);
    };
    Menu(NameObjectId);
    EXPECT_EQ(status(), "Ausgewaehlte Objekte: Q ");

    prompter.fileAnswers = {folder.Path() + "/Zwei"};
    Menu(SaveAsId);
    prompter.fileAnswers = {folder.Path() + "/Fehlt.kynsave"};
    Menu(OpenId);
    EXPECT_EQ(status(), "Die Datei \"Fehlt.kynsave\" kann nicht geoeffnet werden.");
    prompter.fileAnswers = {folder.Path() + "/Zwei.kynsave"};
    Menu(OpenId);
    EXPECT_EQ(status(), "Ausgewaehlte Objekte: ");
    Select({"Q"});
    prompter.fileAnswers = {folder.Path() + "/Zwei.kynsave"};
    Menu(OpenId);
    EXPECT_EQ(status(), "Ausgewaehlte Objekte: ");
}
