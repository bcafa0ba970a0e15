// The polygon import dialog: what it shows first, the file chooser's answer in the file field,
// the size fields' characters, and Cancel leaving the members alone.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "DialogFixture.h"
#include "dialogs/MathematicaImportDialog.h"

namespace {

struct MathematicaImportDialogTest : DialogTest {
    MathematicaImportDialog* dialog =
        new MathematicaImportDialog(frame, MathematicaImportDialog::DialogId, "Mathematica Import");
    // Destroy, not delete: wxWidgets frees a top-level window only after its pending events are
    // handled.
    ~MathematicaImportDialogTest() override { dialog->Destroy(); }

    // Yields null when no window has the id or its class is not Control, so the type asked for
    // must match the control behind the id.
    template <typename Control> Control* Find(int id) {
        return wxDynamicCast(dialog->FindWindow(id), Control);
    }
    // The event is processed synchronously, so the handler's effects can be checked as soon as
    // this returns.
    void Click(int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(Find<wxButton>(id));
        Find<wxButton>(id)->ProcessWindowEvent(click);
    }
};

} // namespace

TEST_F(MathematicaImportDialogTest, ShowsTheDefaultSizesAndEveryOptionOn) {
    // The dialog is not run modally here, so the members are copied into the controls by hand.
    dialog->TransferDataToWindow();
    for (int id : {MathematicaImportDialog::PointSizeId, MathematicaImportDialog::EdgeSizeId})
        EXPECT_EQ(Find<wxTextCtrl>(id)->GetValue(), "0,05") << id;
    for (int id : {MathematicaImportDialog::CornersVisibleId, MathematicaImportDialog::FixCornersId,
                   MathematicaImportDialog::CreateEdgesId})
        EXPECT_TRUE(Find<wxCheckBox>(id)->GetValue()) << id;
    EXPECT_EQ(dialog->DateiText->GetValue(), "");
}

TEST_F(MathematicaImportDialogTest, ChosenFileFillsTheFieldAndCancelEmptiesIt) {
    // Only one answer is queued: the second click gets none and must clear the path instead of
    // keeping the first one.
    prompter.fileAnswers = {"/daten/flaechen.m"};
    Click(MathematicaImportDialog::ChooseFileId);
    EXPECT_EQ(dialog->DateiText->GetValue(), "/daten/flaechen.m");
    EXPECT_EQ(prompter.lastWildcard, "Mathematica-Dateien (*.m)|*.m|Alle Dateien (*.*)|*.*");
    Click(MathematicaImportDialog::ChooseFileId); // cancelled
    EXPECT_EQ(dialog->DateiText->GetValue(), "");
}

TEST_F(MathematicaImportDialogTest, SizeFieldsTakeOnlyTheCharactersOfNumbers) {
    auto* validator = wxDynamicCast(
        Find<wxTextCtrl>(MathematicaImportDialog::PointSizeId)->GetValidator(), wxTextValidator);
    // Stops the test here, because the loops below dereference the validator.
    ASSERT_TRUE(validator);
    // IsValid returns an empty string for accepted text and a message otherwise. Comma, point,
    // sign and either case of the exponent letter pass.
    for (const char* number : {"0,05", "-1.5e+3", "2E7"})
        EXPECT_EQ(validator->IsValid(number), "") << number;
    // One foreign character is enough to refuse a text: the x in "0.05x", or the * and ^ of
    // Mathematica's own exponent form.
    for (const char* text : {"0.05x", "a", "1*^3"})
        EXPECT_NE(validator->IsValid(text), "") << text;
}

TEST_F(MathematicaImportDialogTest, CancelLeavesTheMembersAsTheyWere) {
    dialog->TransferDataToWindow();
    // These edits touch the controls alone; the members must keep their values until a transfer is
    // asked for.
    Find<wxTextCtrl>(MathematicaImportDialog::PointSizeId)->ChangeValue("7");
    Find<wxCheckBox>(MathematicaImportDialog::CreateEdgesId)->SetValue(false);
    dialog->DateiText->ChangeValue("x.m");
    // Cancel ends the dialog without taking the fields.
    EXPECT_EQ(dialog->Punktgroesse, "0,05");
    EXPECT_TRUE(dialog->KantenErzeugen);
    EXPECT_EQ(dialog->Datei, "");
    // The same edits do arrive once transferred, so the unchanged members above were not due to
    // edits that got lost.
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(dialog->Punktgroesse, "7");
    EXPECT_FALSE(dialog->KantenErzeugen);
    EXPECT_EQ(dialog->Datei, "x.m");
}
