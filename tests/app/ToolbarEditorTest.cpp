// The tool-bar editor opened from the frame's menu: its messages before a name and a folder are
// entered, the copies of icons and macros into the bar's folder (none for a file already there),
// "Edit" keeping a path, save and load giving the same record, the question before unsaved
// changes are lost, the saved bar in the next frame, and texts that the bar's file could not
// give back refused or cut when they are given.
#include <functional>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "FrameFixture.h"
#include "app/FrameIds.h"
#include "dialogs/NewToolbarDialog.h"
#include "dialogs/ToolbarEntryDialogs.h"
#include "document/TextFile.h"
#include "objects/Einstellungen.h"
#include "support/ScratchFiles.h"

namespace {

struct ToolbarEditorTest : FrameTest {
    SettingsGuard settings;
    ScratchFolder scratch;
    NewToolbarDialog* editor = nullptr;

    void SetUp() override {
        GlobalSettings().StringValues["SystemToolbars"] = scratch.File("system");
        GlobalSettings().StringValues["UserToolbars"] = scratch.File("bars");
        FrameTest::SetUp();
    }

    NewToolbarDialog* OpenEditor() { return editor = OpenToolbarEditor(*frame); }
    template <typename Control> Control& Get(int id) {
        auto* control = dynamic_cast<Control*>(editor->FindWindow(id));
        EXPECT_TRUE(control) << id;
        return *control;
    }
    void Type(int id, const wxString& text) { Get<wxTextCtrl>(id).SetValue(text); }
    void Press(int id, wxEventType type = wxEVT_BUTTON) {
        wxCommandEvent event(type, id);
        editor->ProcessWindowEvent(event);
    }
    void SelectRow(int list, int row) {
        Get<wxListBox>(list).SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, list);
        event.SetInt(row);
        editor->ProcessWindowEvent(event);
    }
    // The next command dialog gets these texts and OK.
    void AnswerCommand(const wxString& name, const wxString& icon, const wxString& help) {
        prompter.dialogScript = [=](wxDialog& dialog) {
            auto& entry = dynamic_cast<EditCommandDialog&>(dialog);
            entry.name->SetValue(name);
            entry.icon->SetValue(icon);
            entry.helpText->SetValue(help);
            return int(wxID_OK);
        };
    }
    void AnswerMacro(const wxString& name, const wxString& file, const wxString& icon, bool flag) {
        prompter.dialogScript = [=](wxDialog& dialog) {
            auto& entry = dynamic_cast<EditMacroDialog&>(dialog);
            entry.name->SetValue(name);
            entry.file->SetValue(file);
            entry.icon->SetValue(icon);
            entry.usePreselection->SetValue(flag);
            return int(wxID_OK);
        };
    }
    // The bar "Kreise" in the folder "kreise": the command "Kreis" with the macro "Mitte".
    void FillKreise() {
        Type(NewToolbarDialog::NameId, "Kreise");
        Type(NewToolbarDialog::DirectoryId, "kreise");
        AnswerCommand("Kreis", "", "Ein Kreis");
        Press(NewToolbarDialog::AddCommandId);
        SelectRow(NewToolbarDialog::CommandListId, 0);
        AnswerMacro("Mitte", "", "", false);
        Press(NewToolbarDialog::AddMacroId);
    }
};

} // namespace

TEST_F(ToolbarEditorTest, AddingNeedsANameAndOnePlainFolderAndCopiesOnlyFilesFromElsewhere) {
    ASSERT_TRUE(OpenEditor());
    EXPECT_EQ(prompter.asked,
              std::vector<wxString>{"Message|The user-toolbar directory was created for you."});
    EXPECT_TRUE(wxDirExists(scratch.File("bars")));

    const wxString missing = "Message|Please specify name and directory for the toolbar first!";
    prompter.asked.clear();
    Press(NewToolbarDialog::AddCommandId);
    Type(NewToolbarDialog::NameId, "Kreise");
    Press(NewToolbarDialog::AddMacroId);
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{missing, missing}));

    // A folder that is not one plain name would make copies land elsewhere.
    prompter.asked.clear();
    Type(NewToolbarDialog::DirectoryId, "../anderswo");
    Press(NewToolbarDialog::AddCommandId);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].Contains("one folder")) << prompter.asked[0];

    // An icon from elsewhere is copied into the new folder and named bare.
    scratch.Make("pictures");
    WriteBytes(scratch.File("pictures/kreis.png"), "kreis");
    Type(NewToolbarDialog::DirectoryId, "kreise");
    prompter.asked.clear();
    AnswerCommand("Kreis", scratch.File("pictures/kreis.png"), "Ein Kreis");
    Press(NewToolbarDialog::AddCommandId);
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{
                  "dialog|Edit Command",
                  "Message|The toolbar directory did not exist, it was created for you.",
                  "Message|The icon file was copied to the toolbar directory."}));
    EXPECT_EQ(ReadBytes(scratch.File("bars/kreise/kreis.png")), "kreis");
    // One already in the folder, however its path is spelled, is neither copied nor reported.
    prompter.asked.clear();
    AnswerCommand("Kugel", scratch.File("bars/kreise/../kreise/kreis.png"), "");
    Press(NewToolbarDialog::AddCommandId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"dialog|Edit Command"});

    const CustomToolbar& record = editor->Record();
    ASSERT_EQ(record.commands.size(), 2u);
    EXPECT_EQ(record.commands[0].icon, "kreis.png");
    EXPECT_EQ(record.commands[1].icon, "kreis.png");
    EXPECT_EQ(Get<wxListBox>(NewToolbarDialog::IconListId).GetString(0), "kreis.png");

    // A macro needs a selected command; without one no dialog opens.
    prompter.asked.clear();
    Press(NewToolbarDialog::AddMacroId);
    Press(NewToolbarDialog::EditMacroId);
    Press(NewToolbarDialog::EditCommandId);
    EXPECT_TRUE(prompter.asked.empty());
    WriteBytes(scratch.File("pictures/mitte.kynsave"), "macro");
    SelectRow(NewToolbarDialog::CommandListId, 1);
    AnswerMacro("Mitte", scratch.File("pictures/mitte.kynsave"), "", true);
    Press(NewToolbarDialog::AddMacroId);
    EXPECT_EQ(prompter.asked.back(), "Message|The macro file was copied to the toolbar directory.");
    ASSERT_EQ(record.commands[1].macros.size(), 1u);
    EXPECT_EQ(record.commands[1].macros[0].file, "mitte.kynsave");
    EXPECT_TRUE(record.commands[1].macros[0].usePreselection);
    EXPECT_EQ(Get<wxListBox>(NewToolbarDialog::MacroListId).GetString(0), "Mitte");

    // "Edit" takes the texts as typed: a path stays a path and nothing is copied.
    SelectRow(NewToolbarDialog::CommandListId, 0);
    EXPECT_EQ(Get<wxListBox>(NewToolbarDialog::MacroListId).GetCount(), 0u);
    prompter.asked.clear();
    AnswerCommand("Kreis!", scratch.File("pictures/other.png"), "Neu");
    Press(NewToolbarDialog::EditCommandId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"dialog|Edit Command"});
    EXPECT_EQ(record.commands[0].icon, scratch.File("pictures/other.png"));
    EXPECT_EQ(Get<wxListBox>(NewToolbarDialog::CommandListId).GetString(0), "Kreis!");
}

TEST_F(ToolbarEditorTest, SaveThenLoadGivesTheRecordBackAndTheNextFrameShowsTheBar) {
    ASSERT_TRUE(OpenEditor());
    FillKreise();
    // The fetched code reaches the record only while the box is checked.
    frame->Selection.Assign(
        {frame->Document.PositionOf(AddPoint("S1")), frame->Document.PositionOf(AddPoint("S2"))});
    Press(NewToolbarDialog::GetPreselectionId);
    EXPECT_EQ(prompter.asked.back(), "Message|The preselection is 21");
    EXPECT_EQ(editor->Record().preselectionCode, 0);
    Get<wxCheckBox>(NewToolbarDialog::UsePreselectionId).SetValue(true);
    Press(NewToolbarDialog::UsePreselectionId, wxEVT_CHECKBOX);
    EXPECT_EQ(editor->Record().preselectionCode, 21);

    // Closing with unsaved changes asks; No keeps the window and its work.
    prompter.asked.clear();
    prompter.yesNoAnswers = {false};
    EXPECT_FALSE(editor->Close());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(editor->HasUnsavedChanges());

    // A save into a folder that is not there fails and says so.
    prompter.fileAnswers = {scratch.File("no/such/folder/kreise.kyntoolbar"),
                            scratch.File("bars/kreise.kyntoolbar")};
    Press(NewToolbarDialog::SaveId);
    EXPECT_TRUE(prompter.asked.back().StartsWith("Message|The toolbar could not be saved"));
    EXPECT_TRUE(editor->HasUnsavedChanges());
    Press(NewToolbarDialog::SaveId);
    EXPECT_FALSE(editor->HasUnsavedChanges());
    const wxString saved = editor->Record().Serialize();

    // The next editor, once this one is closed, loads it: same record, lists from it, the box
    // checked, no fetched code.
    NewToolbarDialog* first = editor;
    EXPECT_TRUE(editor->Close());
    ASSERT_TRUE(OpenEditor());
    ASSERT_NE(editor, first);
    prompter.fileAnswers = {scratch.File("bars/kreise.kyntoolbar")};
    Press(NewToolbarDialog::LoadId);
    EXPECT_EQ(editor->Record().Serialize(), saved);
    EXPECT_EQ(Get<wxTextCtrl>(NewToolbarDialog::NameId).GetValue(), "Kreise");
    EXPECT_EQ(Get<wxListBox>(NewToolbarDialog::CommandListId).GetString(0), "Kreis");
    EXPECT_TRUE(Get<wxCheckBox>(NewToolbarDialog::UsePreselectionId).GetValue());
    EXPECT_EQ(editor->FetchedPreselection(), 0);
    EXPECT_FALSE(editor->HasUnsavedChanges());

    // A file naming a folder outside the bars' folder is refused and the record stays.
    WriteBytes(scratch.File("bars/fremd.kyntoolbar"),
               "<CustomTBName>\nFremd\n</CustomTBName>\n<CustomTBVerzeichnis>\n../x\n"
               "</CustomTBVerzeichnis>\n");
    prompter.fileAnswers = {scratch.File("bars/fremd.kyntoolbar")};
    Press(NewToolbarDialog::LoadId);
    EXPECT_EQ(editor->Record().Serialize(), saved);

    // "Test" builds the bar on the editor window.
    Press(NewToolbarDialog::TestId);
    ASSERT_TRUE(editor->GetToolBar());
    EXPECT_EQ(editor->GetToolBar()->GetToolsCount(), 2u); // the check box and the tool

    auto* next = new Hauptfenster(nullptr, MainFrameId, "Hauptfenster");
    ASSERT_EQ(next->CustomToolbars.size(), 1u);
    EXPECT_EQ(next->CustomToolbars[0]->GetName(), "Kreise");
    next->Destroy();
}

// Each text goes in through one of the editor's own ways on the bar "Kreise", which is then saved.
// Taken unchecked, each text with a tag came back otherwise from the saved file or cut short the
// element it stood in.
TEST_F(ToolbarEditorTest, TextsGivenInTheEditorReadBackFromTheSavedBarOrAreRefusedOrCut) {
    const auto name = [](const wxString& text) {
        return "Message|Die Eingabe \"" + text +
               "\" darf weder \"<\" noch \">\" noch einen Zeilenumbruch enthalten und wird "
               "nicht uebernommen!";
    };
    const auto file = [](const wxString& text, const wxString& entry) {
        return "Message|Der Dateiname " + text + " enthaelt ein Tag; " + entry +
               " wird nicht uebernommen.";
    };
    const wxString folder =
        "Message|Der Verzeichnisname k<CustomTBDateiname> enthaelt ein Tag und wird nicht "
        "uebernommen.";
    const wxString cut = "Message|Hilfetexte einer Werkzeugleiste duerfen keine Tags enthalten "
                         "und enden daher vor dem ersten.";
    scratch.Make("pictures");
    for (const char* picture :
         {"a<KomDefHelptext>.png", "m<MakDefIcon>.kynsave", "i<MakDefUsePreselection>.png"})
        WriteBytes(scratch.File(std::string("pictures/") + picture), "x");
    const wxString iconPath = scratch.File("a</KomDefIcon>/k.png");
    const wxString macroPath = scratch.File("a</KomDefMakros>/m.kynsave");
    const auto editMacro = [this] {
        SelectRow(NewToolbarDialog::CommandListId, 0);
        SelectRow(NewToolbarDialog::MacroListId, 0);
        Press(NewToolbarDialog::EditMacroId);
    };

    const struct {
        const char* way;
        std::function<void()> give;
        // The messages from giving the text to saving the bar.
        std::vector<wxString> told;
        // An element the saved bar holds; empty for none.
        wxString kept;
    } cases[] = {
        {"bar name",
         [&] { Type(NewToolbarDialog::NameId, "Kreise</CustomTBName>"); },
         {name("Kreise</CustomTBName>")},
         ""},
        {"folder",
         [&] {
             Type(NewToolbarDialog::DirectoryId, "k<CustomTBDateiname>");
             AnswerCommand("Kugel", "", "");
             Press(NewToolbarDialog::AddCommandId);
         },
         {folder, folder},
         ""},
        {"command name",
         [&] {
             AnswerCommand("Kugel</KomDefName>", "", "");
             Press(NewToolbarDialog::AddCommandId);
         },
         {name("Kugel</KomDefName>")},
         ""},
        {"icon file",
         [&] {
             AnswerCommand("Kugel", scratch.File("pictures/a<KomDefHelptext>.png"), "");
             Press(NewToolbarDialog::AddCommandId);
         },
         {file("a<KomDefHelptext>.png", "der Befehl")},
         ""},
        {"help text",
         [&] {
             AnswerCommand("Kugel", "", "Hilfe</KomDefHelptext>mehr");
             Press(NewToolbarDialog::AddCommandId);
         },
         {cut},
         "<KomDefHelptext>\nHilfe\n</KomDefHelptext>"},
        {"help text without a tag",
         [&] {
             AnswerCommand("Kugel", "", "a < b > c");
             Press(NewToolbarDialog::AddCommandId);
         },
         {},
         "<KomDefHelptext>\na < b > c\n</KomDefHelptext>"},
        {"edited help text",
         [&] {
             SelectRow(NewToolbarDialog::CommandListId, 0);
             AnswerCommand("Kreis", "", "Neu</KomDefHelptext>x");
             Press(NewToolbarDialog::EditCommandId);
         },
         {cut},
         "<KomDefHelptext>\nNeu\n</KomDefHelptext>"},
        {"edited icon path",
         [&] {
             SelectRow(NewToolbarDialog::CommandListId, 0);
             AnswerCommand("Kreis", iconPath, "");
             Press(NewToolbarDialog::EditCommandId);
         },
         {file(iconPath, "der Befehl")},
         ""},
        {"macro name",
         [&] {
             SelectRow(NewToolbarDialog::CommandListId, 0);
             AnswerMacro("Mitte</MakDefName>", "", "", false);
             Press(NewToolbarDialog::AddMacroId);
         },
         {name("Mitte</MakDefName>")},
         ""},
        {"macro file",
         [&] {
             SelectRow(NewToolbarDialog::CommandListId, 0);
             AnswerMacro("Punkt", scratch.File("pictures/m<MakDefIcon>.kynsave"), "", false);
             Press(NewToolbarDialog::AddMacroId);
         },
         {file("m<MakDefIcon>.kynsave", "das Makro")},
         ""},
        {"macro icon",
         [&] {
             SelectRow(NewToolbarDialog::CommandListId, 0);
             AnswerMacro("Punkt", "", scratch.File("pictures/i<MakDefUsePreselection>.png"), true);
             Press(NewToolbarDialog::AddMacroId);
         },
         {file("i<MakDefUsePreselection>.png", "das Makro")},
         ""},
        {"edited macro path",
         [&] {
             AnswerMacro("Mitte", macroPath, "", false);
             editMacro();
         },
         {file(macroPath, "das Makro")},
         ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(OpenEditor());
        FillKreise();
        prompter.asked.clear();

        c.give();
        const wxString path = scratch.File("bars/" + std::to_string(row++) + ".kyntoolbar");
        prompter.fileAnswers = {path};
        Press(NewToolbarDialog::SaveId);
        std::vector<wxString> told;
        for (const wxString& asked : prompter.asked)
            if (asked.StartsWith("Message|"))
                told.push_back(asked);
        EXPECT_EQ(told, c.told) << c.way;

        // The bar as the frame and the editor read it: the file's lines joined.
        if (wxFileExists(path)) {
            wxString text = ReadTextFile(path).text;
            EXPECT_TRUE(text.Contains(c.kept)) << c.way;
            text.Replace("\n", wxEmptyString);
            CustomToolbar read;
            EXPECT_TRUE(read.Parse(text)) << c.way;
            EXPECT_EQ(read.Serialize(), editor->Record().Serialize()) << c.way;
        }
        prompter.yesNoAnswers = {true};
        editor->Close();
    }
}
