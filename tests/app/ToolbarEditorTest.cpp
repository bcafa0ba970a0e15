// The tool-bar editor opened from the frame's menu: its messages before a name and a folder are
// entered, the copies of icons and macros into the bar's folder (none for a file already there),
// "Edit" keeping a path, save and load giving the same record, the question before unsaved
// changes are lost, and the saved bar in the next frame.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "FrameFixture.h"
#include "app/FrameIds.h"
#include "dialogs/NewToolbarDialog.h"
#include "dialogs/ToolbarEntryDialogs.h"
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
    Type(NewToolbarDialog::NameId, "Kreise");
    Type(NewToolbarDialog::DirectoryId, "kreise");
    AnswerCommand("Kreis", "", "Ein Kreis");
    Press(NewToolbarDialog::AddCommandId);
    SelectRow(NewToolbarDialog::CommandListId, 0);
    AnswerMacro("Mitte", "", "", false);
    Press(NewToolbarDialog::AddMacroId);
    // The fetched code reaches the record only while the box is checked.
    frame->Selection.Assign({frame->Document.PositionOf(AddPoint("S1")),
                             frame->Document.PositionOf(AddPoint("S2"))});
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
