// The frame's macro commands: given marks numbered in pick order with their list and signature,
// final marks refused for objects with children, recursions only of the given types and their
// delete question, the description dialog, the macro menu built from a folder and rebuilt, and
// playback at once or by picking the inputs, up to recording a macro and playing it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"
#include "commands/MacroMenuModel.h"
#include "dialogs/MakroBeschreibungDialog.h"
#include "support/ScratchFiles.h"

namespace {

// The tests drive the frame through its menu commands and read the outcome from its members.
// Questions, messages and dialogs end up at prompter, which hands out the answers queued by a test
// and logs each request in asked, with a title or kind before the bar and the text behind it.
struct MacroCommandsTest : FrameTest {
    ScratchFolder folder;
    // Initialised while the fixture is constructed, which gtest does before SetUp, so it holds the
    // value from before the test and TearDown can put it back.
    bool listShown = GlobalSettings().BoolValues["ZeigeListe"];

    void SetUp() override {
        // Set ahead of the base SetUp so that the setting is already on while that runs. The tests
        // expect the given and recursion list boxes to be shown.
        GlobalSettings().BoolValues["ZeigeListe"] = true;
        FrameTest::SetUp();
    }
    void TearDown() override {
        FrameTest::TearDown();
        GlobalSettings().BoolValues["ZeigeListe"] = listShown;
        // Choosing a macro folder stores its path in the configuration, which outlives the test. A
        // path left behind would point a later test at a scratch folder and break the check that a
        // cancelled chooser writes no entry.
        wxConfigBase::Get()->DeleteEntry("MakroDir");
    }

    std::vector<wxString> Rows(wxListBox* list) {
        const wxArrayString rows = list->GetStrings();
        return std::vector<wxString>(rows.begin(), rows.end());
    }
    // The position in the result is the object's place in the document and the value is its pick
    // number, counted from 1. An object that is not marked gives 0.
    std::vector<int> GivenNumbers() {
        std::vector<int> numbers;
        for (KynObject* object : frame->Document.GetObjects())
            numbers.push_back(object->GetGivenNumber());
        return numbers;
    }
    // The midpoint P3 of two points P and P2, which are marked as the macro's given objects.
    void BuildMidpointOfGivenPoints() {
        Build({"P", "P2"});
        frame->Document.Create(CreationCommand::CreateMidpoint, {0, 1});
        // Create is called on the document itself, not through a menu command, so the list box is
        // refilled explicitly before the points are selected.
        frame->RefillObjectList();
        Select({"P", "P2"});
        Menu(MarkAsGivenId);
    }
    // A macro file holding only its signature (and any further text).
    wxString MacroFile(const std::string& name, const std::string& signature,
                       const std::string& more = "") {
        const wxString path = folder.File(name);
        // The signature is passed as text, so a test can write a number beyond 32 bits or a
        // negative one.
        WriteBytes(path, "<KombinationMakro>\n" + signature + "\n</KombinationMakro>\n" + more);
        return path;
    }
    // The labels of the macro menu's items behind its fixed ones, submenus with their items.
    std::vector<wxString> MacroItems() {
        std::vector<wxString> labels;
        for (wxMenuItem* item : frame->MacroMenu->GetMenuItems()) {
            const int id = item->GetId();
            // Macro files have ids from FirstMacroItemId up and folders have ids from 16000 up.
            // Both lie inside this range, and the fixed items lie outside it.
            if (id < FirstMacroItemId || id >= 17000)
                continue;
            wxString label = wxString::Format("%d %s", id, item->GetItemLabelText());
            // A folder's items follow its own label in brackets, as in "16000 K [15000 B]". Only
            // one level is read.
            if (wxMenu* sub = item->GetSubMenu())
                for (wxMenuItem* inner : sub->GetMenuItems())
                    label +=
                        wxString::Format(" [%d %s]", inner->GetId(), inner->GetItemLabelText());
            labels.push_back(label);
        }
        return labels;
    }
    // The index is the macro's place in frame->MacroFiles, because the item ids count up from
    // FirstMacroItemId in that order.
    void Play(int index) { Menu(FirstMacroItemId + index); }
};

} // namespace

TEST_F(MacroCommandsTest, GivenObjectsAreNumberedInPickOrderAndRecursionsRepeatTheirTypes) {
    Build({"P", "P2", "P3", "G:P,P2"});
    Select({"P2", "P", "G"});
    Menu(MarkAsGivenId);
    // P2 was picked first, P second and G third, so in document order P has 2, P2 has 1, the
    // unpicked P3 has 0 and G has 3.
    EXPECT_EQ(GivenNumbers(), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(Rows(frame->GivenListBox), (std::vector<wxString>{"P2", "P", "G"}));
    // The signature is a number in base 20 whose lowest digit is the type picked first, with 1 for
    // a point and 2 for a line: 1 + 1·20 + 2·400 = 821.
    EXPECT_EQ(frame->GivenSignature, 821u);

    // The same types in the same order make a recursion; another order is refused.
    Select({"P3", "P", "G"});
    Menu(AddRecursionId);
    // These are the same three objects backwards, so the types run 2, 1, 1 against the given 1, 1,
    // 2.
    Select({"G", "P", "P3"});
    Menu(AddRecursionId);
    // One message after two commands shows that the first recursion was accepted silently.
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|Die Typen der markierten Objekte "
                                                    "entsprechen nicht denen der gegebenen "
                                                    "Objekte!"});
    EXPECT_EQ(Rows(frame->RecursionListBox), std::vector<wxString>{"P3, P, G, "});
    EXPECT_TRUE(frame->RecursionListBox->IsShown());

    // A double click asks before it deletes.
    for (bool yes : {false, true}) {
        prompter.asked.clear();
        prompter.yesNoAnswers = {yes};
        wxCommandEvent click(wxEVT_LISTBOX_DCLICK, RecursionListId);
        // The event's integer is the row that was clicked.
        click.SetInt(0);
        frame->ProcessWindowEvent(click);
        EXPECT_EQ(
            prompter.asked,
            std::vector<wxString>{"Rekursion bearbeiten|Soll diese Rekursion geloescht werden?"});
        EXPECT_EQ(frame->RecursionListBox->GetCount(), yes ? 0u : 1u);
    }

    // Marking nothing clears the marks and leaves the list shown, empty.
    frame->DeselectAll();
    // With an empty selection the command still runs: it sets the numbers and the signature back
    // to 0.
    Menu(MarkAsGivenId);
    EXPECT_EQ(GivenNumbers(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(frame->GivenListBox->GetCount(), 0u);
    EXPECT_TRUE(frame->GivenListBox->IsShown());
    EXPECT_EQ(frame->GivenSignature, 0u);
}

TEST_F(MacroCommandsTest, AnObjectWithChildrenIsNotMarkedFinalTheOthersAre) {
    Build({"P", "P2", "P3", "G:P,P2"});
    Select({"P", "P3", "G"});
    Menu(MarkAsFinalId);
    // G is built on P, so P has a child. The command skips P and goes on with P3 and G, which have
    // none.
    EXPECT_EQ(prompter.asked,
              std::vector<wxString>{"Message|Abschlieszende Objekte duerfen keine Kinder haben! P "
                                    "wird nicht als abschlieszend markiert."});
    std::vector<bool> finals;
    for (KynObject* object : frame->Document.GetObjects())
        finals.push_back(object->IsFinal());
    // P2 is false because it was not selected, whereas P was refused.
    EXPECT_EQ(finals, (std::vector<bool>{false, false, true, true}));
}

TEST_F(MacroCommandsTest, TheDescriptionDialogKeepsOneHelpTextPerInput) {
    using Dialog = MakroBeschreibungDialog;
    struct Case {
        const char* name;
        std::vector<wxString> start;
        const char* actions; // a letter is typed into the field; < and > press the buttons
        std::vector<wxString> texts;
        wxString field;
        int index;
    };
    // Next on the last text appends an empty one, and Previous on the first stays there. An empty
    // list counts as one empty text at index 0, so ">>>" ends at index 3 with four texts.
    const Case cases[] = {
        {"typed on an empty list", {}, "a", {"a"}, "a", 0},
        {"past the end and back", {}, "a><", {"a", ""}, "a", 0},
        {"three steps on an empty list", {}, ">>>", {"", "", "", ""}, "", 3},
        {"back at the first", {"x", "y"}, "<", {"x", "y"}, "x", 0},
        {"typed into the second", {"x", "y"}, ">z", {"x", "yz"}, "yz", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->Document.SetMacroHelpTexts(c.start);
        frame->Document.SetMacroDescription("alt");
        // Cancel has to run before OK, because the document gets its start texts once per case.
        // After OK they would already be replaced, and the Cancel round would compare against the
        // wrong ones.
        for (int ending : {int(wxID_CANCEL), int(wxID_OK)}) {
            // The script runs inside the Menu call below, so the captured loop variables are still
            // alive. Its return value is the dialog's result.
            prompter.dialogScript = [&](wxDialog& shown) {
                auto& dialog = dynamic_cast<Dialog&>(shown);
                wxTextCtrl* field = dialog.GetHelpTextCtrl();
                for (const char* action = c.actions; *action; ++action) {
                    if (*action == '<' || *action == '>') {
                        wxCommandEvent press(wxEVT_BUTTON,
                                             *action == '<' ? Dialog::PreviousId : Dialog::NextId);
                        dialog.ProcessWindowEvent(press);
                    } else {
                        field->AppendText(wxString(*action)); // as typing raises its event
                    }
                }
                // Checked while the dialog is still open: the list has to follow the typing and
                // the buttons at once, not only when OK is pressed.
                EXPECT_EQ(dialog.GetHelpTexts(), c.texts);
                EXPECT_EQ(field->GetValue(), c.field);
                EXPECT_EQ(dialog.GetCurrentIndex(), c.index);
                // The description is changed for both endings, so finding "alt" after Cancel shows
                // that the change was dropped.
                static_cast<wxTextCtrl*>(dialog.FindWindow(Dialog::DescriptionId))->SetValue("neu");
                return ending;
            };
            Menu(EditMacroDescriptionId);
            const bool ok = ending == wxID_OK;
            EXPECT_EQ(frame->Document.GetMacroHelpTexts(), ok ? c.texts : c.start);
            EXPECT_EQ(frame->Document.GetMacroDescription(), ok ? "neu" : "alt");
        }
    }
    EXPECT_EQ(prompter.asked.front(), "dialog|Makro BeschreibungDialog");
}

TEST_F(MacroCommandsTest, TheMenuShowsTheFolderAndARebuildRemovesEverythingTheLastOneMade) {
    MacroFile("A.kynsave", "21");
    folder.Make("K");
    MacroFile("K/B.kynsave", "1");
    // The fixed items are counted as the total less the macro items, so the test does not depend
    // on how many there are.
    const size_t fixed = frame->MacroMenu->GetMenuItemCount() - MacroItems().size();

    // Cancelling the chooser changes nothing.
    prompter.folderAnswers = {""};
    Menu(ChooseMacroDirId);
    EXPECT_FALSE(wxConfigBase::Get()->HasEntry("MakroDir"));

    prompter.folderAnswers = {folder.Path()};
    Menu(ChooseMacroDirId);
    EXPECT_EQ(prompter.asked.back(), "folder|Waehle ein Verzeichnis mit Makros aus!");
    EXPECT_EQ(wxConfigBase::Get()->Read("MakroDir"), folder.Path());
    // File ids follow the order of MacroFiles, in which the subfolder's file comes first: B gets
    // 15000 and A gets 15001. The signatures 1 and 21 stand in the same order.
    EXPECT_EQ(MacroItems(), (std::vector<wxString>{"15001 A", "16000 K [15000 B]"}));
    EXPECT_EQ(frame->MacroSignatures, (std::vector<std::int64_t>{1, 21}));

    // Past a hundred folders, and back: every submenu of the last build goes.
    for (int k = 0; k < 120; ++k)
        folder.Make("K/" + std::to_string(1000 + k));
    Menu(RefreshMacroMenuId);
    // The folders inside K become items of the macro menu itself, beside K: A and K make 2, and
    // the new folders add 120.
    EXPECT_EQ(frame->MacroMenu->GetMenuItemCount(), fixed + 2 + 120);
    // This deletes B together with K, so A moves up to index 0 and its id changes from 15001 to
    // 15000.
    std::filesystem::remove_all(folder.path / "K");
    Menu(RefreshMacroMenuId);
    EXPECT_EQ(MacroItems(), std::vector<wxString>{"15000 A"});
    // MacroItems sees only ids in its range, so the total is compared too, which would show a
    // leftover item with another id.
    EXPECT_EQ(frame->MacroMenu->GetMenuItemCount(), fixed + 1);
}

TEST_F(MacroCommandsTest, AFittingSelectionPlaysAtOnceOtherwiseEachInputIsPrompted) {
    Build({"P", "P2", "P3", "P4", "P5", "P6", "P7", "G:P,P2"});
    // Seven points and a line: 1 + 20 + ... + 20^6 + 2·20^7, above 2^31.
    const std::string eight = "2627368421";
    prompter.folderAnswers = {folder.Path()};
    MacroFile("Acht.kynsave", eight);
    MacroFile("Kaputt.kynsave", "-421");
    Menu(ChooseMacroDirId);
    ASSERT_EQ(frame->MacroFiles.size(), 2u);
    // The order in which the folder's two files are listed is not assumed, so the index is looked
    // up. The other file is then 1 - eightInputs.
    const int eightInputs = frame->MacroFiles[0].EndsWith("Acht.kynsave") ? 0 : 1;

    Select({"P", "P2", "P3", "P4", "P5", "P6", "P7", "G"});
    prompter.asked.clear();
    // The selection's types give the macro's signature, so no picking starts. The file holds no
    // objects, and the selection stays as it was.
    Play(eightInputs);
    EXPECT_FALSE(frame->Construction.Mode.IsConstructing);
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 1, 2, 3, 4, 5, 6, 7}));

    Select({"P", "P2"});
    Play(eightInputs);
    // A reference, so the checks after the next playback read the mode's current state.
    const ConstructionMode& mode = frame->Construction.Mode;
    EXPECT_TRUE(mode.IsConstructing);
    EXPECT_TRUE(frame->Selection.empty());
    // The expected types are the signature's base 20 digits, lowest first: seven times 1, then 2.
    // The value would not fit a signed 32-bit integer.
    EXPECT_EQ(mode.ExpectedTypes, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
    ASSERT_EQ(mode.StepPrompts.size(), 8u);
    // The file has no help texts, so each step shows the standard prompt for its type.
    EXPECT_EQ(mode.StepPrompts[0], "Waehle einen Punkt in der Zeichnung!");
    EXPECT_EQ(mode.StepPrompts[7], "Waehle eine Gerade / Strecke in der Zeichnung!");
    // Picking is ended by hand. Otherwise it would still be on during the next playback, and the
    // check that the bad macro starts none would fail.
    frame->Construction.Mode.IsConstructing = false;

    // A negative signature is no macro: refused, and the selection stays.
    Select({"P", "P2"});
    prompter.asked.clear();
    Play(1 - eightInputs);
    EXPECT_FALSE(mode.IsConstructing);
    EXPECT_EQ(frame->Selection, (ObjectIndexList{0, 1}));
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(prompter.asked[0].StartsWith("Message|Das Makro Kaputt ist ungueltig"));
}

TEST_F(MacroCommandsTest, ARecordedMacroIsPlayedByPickingItsInputsAndUndoneInOneStep) {
    // Record: the midpoint of two points, saved into the macro folder.
    Konstruktion& document = frame->Document;
    BuildMidpointOfGivenPoints();
    Select({"P3"});
    Menu(MarkAsFinalId);
    prompter.dialogScript = [](wxDialog& dialog) {
        // Only the first input gets a help text. The second one later shows the standard prompt,
        // with the description still in front.
        static_cast<wxTextCtrl*>(dialog.FindWindow(MakroBeschreibungDialog::DescriptionId))
            ->SetValue("Mitte");
        static_cast<wxTextCtrl*>(dialog.FindWindow(MakroBeschreibungDialog::HelpTextId))
            ->SetValue("Erster Punkt!");
        return int(wxID_OK);
    };
    Menu(EditMacroDescriptionId);
    // The name is given without an extension; the saved file is found as Mitte.kynsave below.
    prompter.fileAnswers = {folder.File("Mitte")};
    Menu(SaveAsId);
    prompter.folderAnswers = {folder.Path()};
    Menu(ChooseMacroDirId);
    ASSERT_EQ(frame->MacroFiles, std::vector<wxString>{folder.File("Mitte.kynsave")});

    // Play it on two new points, picked in the view.
    Menu(NewId);
    Build({"P", "P2"});
    // One selected point does not fit a signature of two points, so playback asks for the inputs
    // instead of running at once.
    Select({"P2"});
    Play(0);
    EXPECT_TRUE(frame->Selection.empty());
    EXPECT_EQ(frame->Construction.Mode.StepPrompts,
              (std::vector<wxString>{"Mitte\n\nErster Punkt!",
                                     "Mitte\n\nWaehle einen Punkt in der Zeichnung!"}));
    Pick("P2");
    Pick("P");
    EXPECT_FALSE(frame->Construction.Mode.IsConstructing);
    EXPECT_EQ(document.GetObjects().size(), 3u);
    EXPECT_TRUE(frame->Selection.empty());
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 3u);
    // The two points lie opposite each other about the origin, so their midpoint has length 0 up
    // to rounding.
    const osg::Vec3f middle = dynamic_cast<KynPoint*>(document.GetObjects()[2])->GetPosition();
    EXPECT_LT(middle.length(), 1e-5f);

    // A single undo takes the playback back and leaves the two points that were picked for it.
    Menu(UndoId);
    EXPECT_EQ(document.GetObjectNames(), (std::vector<wxString>{"P", "P2"}));
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 2u);
}

TEST_F(MacroCommandsTest, ADamagedMacroFileIsRefusedWithOneMessageAndBuildsNothing) {
    // Record the midpoint of two points and save it into the macro folder.
    Konstruktion& document = frame->Document;
    BuildMidpointOfGivenPoints();
    const wxString path = folder.File("Mitte.kynsave");
    prompter.fileAnswers = {path};
    Menu(SaveAsId);
    // The first object's close tag damaged: the element runs on over the next one.
    std::string bytes = ReadBytes(path);
    const size_t close = bytes.find("</objekte>");
    ASSERT_NE(close, std::string::npos);
    // The 10 is the length of "</objekte>". The check above keeps the position valid, since
    // replace throws on npos.
    WriteBytes(path, bytes.replace(close, 10, "</objekt>"));
    prompter.folderAnswers = {folder.Path()};
    Menu(ChooseMacroDirId);
    // The damage lies outside the signature, so the file still gets its menu item and is refused
    // only when it is played.
    ASSERT_EQ(frame->MacroFiles, std::vector<wxString>{path});

    Menu(NewId);
    Build({"P", "P2"});
    // Taken right before playing, so that a step added by the refused playback would show in the
    // comparison at the end.
    const size_t steps = document.GetUndoStack().size();
    // Two points fit the recorded signature, so playing goes straight to the file without any
    // picking.
    Select({"P", "P2"});
    prompter.asked.clear();
    Play(0);
    EXPECT_EQ(prompter.asked,
              std::vector<wxString>{"Message|Die Makrodatei " + path +
                                    " ist beschaedigt; das Makro wird nicht angewandt."});
    EXPECT_EQ(document.GetObjectNames(), (std::vector<wxString>{"P", "P2"}));
    EXPECT_EQ(TreeItems(), 2u);
    EXPECT_EQ(frame->ObjectListBox->GetCount(), 2u);
    EXPECT_EQ(document.GetUndoStack().size(), steps);
}
