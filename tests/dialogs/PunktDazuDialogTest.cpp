// The point coordinates dialog on a point with a dependent: typing and arrows move both at once,
// a text that is no number changes nothing, reloading moves nothing, and deleting the point
// closes the dialog.
#include <wx/checkbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "DialogFixture.h"
#include "dialogs/PunktDazuDialog.h"

namespace {

struct PunktDazuDialogTest : DialogTest {
    KynPoint* a = AddPoint("A", {1, 0, 0});
    KynPoint* b = AddPoint("B", {3, 0, 0});
    KynPoint* mid = nullptr;
    PunktDazuDialog* dialog = nullptr;

    PunktDazuDialogTest() {
        mid = dynamic_cast<KynPoint*>(document.Create(CreationCommand::CreateMidpoint, {0, 1}));
        document.SetModified(false);
        dialog = new PunktDazuDialog(frame, PunktDazuDialog::DialogId, "PunktDazuDialog");
        dialog->Attach(a, canvas);
        dialog->ShowObjectValues();
        dialog->Show();
    }
    wxTextCtrl* Text(int id) { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }
    wxSpinButton* Spin(int id) { return wxDynamicCast(dialog->FindWindow(id), wxSpinButton); }
    void ArrowTo(int id, int position) { ::ArrowTo(*Spin(id), position); }
};

} // namespace

TEST_F(PunktDazuDialogTest, TypingAndArrowsMoveThePointAndItsDependentsAtOnce) {
    EXPECT_EQ(dialog->GetTitle(), "A");
    EXPECT_EQ(Text(PunktDazuDialog::XTextId)->GetValue(), "1.000000");
    EXPECT_FALSE(document.IsModified()); // loading moved nothing

    Text(PunktDazuDialog::XTextId)->SetValue("2.345");
    EXPECT_FLOAT_EQ(a->GetPosition().x(), 2.345f);
    EXPECT_EQ(Spin(PunktDazuDialog::XSpinId)->GetValue(), 23);
    EXPECT_FLOAT_EQ(mid->GetPosition().x(), (2.345f + 3) / 2);
    EXPECT_TRUE(document.IsModified());

    ArrowTo(PunktDazuDialog::ZSpinId, 1);
    EXPECT_EQ(Text(PunktDazuDialog::ZTextId)->GetValue(), "0.100000");
    EXPECT_FLOAT_EQ(a->GetPosition().z(), 0.1f);
    EXPECT_FLOAT_EQ(mid->GetPosition().z(), 0.05f);

    // No number, or one a construction file cannot hold: the point stays where it is.
    for (const char* text : {"", "abc", "1,2,3", "-", "1e39", "-1e39"}) {
        Text(PunktDazuDialog::YTextId)->SetValue(text);
        EXPECT_EQ(a->GetPosition().y(), 0) << text;
    }

    wxCheckBox* fixed = wxDynamicCast(dialog->FindWindow(PunktDazuDialog::FixedId), wxCheckBox);
    fixed->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, PunktDazuDialog::FixedId);
    fixed->ProcessWindowEvent(click);
    EXPECT_TRUE(a->IsFixed());
}

TEST_F(PunktDazuDialogTest, ReloadingShowsWhereThePointIsAndRenamingRetitles) {
    a->SetPosition({-4, 2.5f, 7});
    a->UpdateDependents();
    dialog->ShowObjectValues();
    EXPECT_EQ(Text(PunktDazuDialog::XTextId)->GetValue(), "-4.000000");
    EXPECT_EQ(Spin(PunktDazuDialog::YSpinId)->GetValue(), 25);
    EXPECT_EQ(a->GetPosition(), osg::Vec3f(-4, 2.5f, 7));
    document.RenameObject(a, "Q", false);
    EXPECT_EQ(dialog->GetTitle(), "Q");
}

TEST_F(PunktDazuDialogTest, DeletingThePointClosesItsDialog) {
    document.DeleteObjects({document.PositionOf(a)}, nullptr, false);
    EXPECT_EQ(dialog->GetPoint(), nullptr);
    EXPECT_FALSE(dialog->IsShown());
    // A late event finds no point to move.
    Text(PunktDazuDialog::XTextId)->SetValue("5");
}
