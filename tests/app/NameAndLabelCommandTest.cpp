// The label typed into the name and label dialog is an edit of the document: a text the file
// could not keep is refused with the message of every refused text, a taken one is one undo step
// that marks the construction changed, and what the file gives back is what the view showed.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "dialogs/NameandLabelDialog.h"

namespace {

struct NameAndLabelCommandTest : FrameTest {
    ScratchFolder folder;

    // Plays the dialog: types the label letter by letter into its field, then presses OK.
    void TypeLabel(const wxString& label) {
        prompter.dialogScript = [label](wxDialog& dialog) {
            auto* field = Find<wxTextCtrl>(dialog, NameandLabelDialog::LabelId);
            field->SetValue(wxString());
            for (size_t typed = 1; typed <= label.length(); ++typed)
                field->SetValue(label.Left(typed));
            return int(wxID_OK);
        };
        Select({"A"});
        Menu(NameObjectId);
    }
    // Saves the construction, over the file of the case before, and opens the file again.
    void SaveAndOpen() {
        const wxString path = folder.Path() + "/Beschriftet.kynsave";
        prompter.fileAnswers = {path};
        prompter.yesNoAnswers = {true};
        Menu(SaveAsId);
        prompter.yesNoAnswers.clear();
        prompter.fileAnswers = {path};
        Menu(OpenId);
    }
    KynPoint* A() { return dynamic_cast<KynPoint*>(frame->Document.FindObjectByName("A")); }
};

} // namespace

TEST_F(NameAndLabelCommandTest, ARefusedLabelChangesNothingAndATakenOneIsOneUndoStep) {
    const wxString refused =
        "Namen und Beschriftungen duerfen weder \"<\" noch \">\" noch einen Zeilenumbruch "
        "enthalten. Die Eingabe fuer A wird nicht uebernommen!";
    const struct {
        const char* typed;
        const char* label; // before and after the file
        bool taken;
    } cases[] = {
        {"x</LabelString><PosX>9</PosX><LabelString>y", "A", false},
        {"a<b>c", "A", false},
        {"Ecke A", "Ecke A", true},
        // An empty label is the name, as the file gives it back.
        {"", "A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Menu(NewId);
        PlaceFreePoints({{"A", {1, 2, 3}}});
        frame->RefillObjectList();
        if (!c.taken || !*c.typed) // the empty label replaces a label of the user's own
            frame->Document.ChangeLabel(A(), "Spitze");
        frame->Document.SetModified(false);
        const size_t steps = frame->Document.GetUndoStack().size();
        prompter.asked.clear();

        TypeLabel(c.typed);
        EXPECT_EQ(A()->GetLabelString(), c.taken ? c.label : "Spitze");
        EXPECT_EQ(frame->Document.IsModified(), c.taken);
        EXPECT_EQ(frame->Document.GetUndoStack().size(), steps + (c.taken ? 1 : 0));
        std::vector<wxString> asked{"dialog|Name and Label"};
        if (!c.taken)
            asked.push_back("Message|" + refused);
        EXPECT_EQ(prompter.asked, asked);

        SaveAndOpen();
        ASSERT_TRUE(A());
        EXPECT_EQ(A()->GetLabelString(), c.taken ? c.label : "Spitze");
        EXPECT_EQ(A()->GetPosition(), osg::Vec3f(1, 2, 3));
        EXPECT_EQ(frame->Document.GetObjects().size(), 1u);
    }
}

TEST_F(NameAndLabelCommandTest, UndoGivesTheLabelBackAndAFollowingLabelGoesWithTheName) {
    PlaceFreePoints({{"A", {1, 2, 3}}});
    frame->RefillObjectList();
    TypeLabel("Ecke A");
    const auto shown = [this] {
        return wxString::FromUTF8(A()->GetLabel().Text()->getText().createUTF8EncodedString());
    };
    EXPECT_EQ(shown(), "Ecke A");
    Command(&Hauptfenster::OnUndo);
    EXPECT_EQ(A()->GetLabelString(), "A");
    EXPECT_EQ(shown(), "A");
    Command(&Hauptfenster::OnRedo);
    EXPECT_EQ(shown(), "Ecke A");
    Command(&Hauptfenster::OnUndo);

    // The label follows a typed name in one rename step.
    const size_t steps = frame->Document.GetUndoStack().size();
    prompter.dialogScript = [](wxDialog& dialog) {
        Find<wxTextCtrl>(dialog, NameandLabelDialog::NameId)->SetValue("B");
        return int(wxID_OK);
    };
    Menu(NameObjectId);
    KynObject* b = frame->Document.FindObjectByName("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetLabelString(), "B");
    EXPECT_EQ(frame->Document.GetUndoStack().size(), steps + 1);
}
