// The name and label dialog on a point: the label follows a typed name until it is typed itself,
// loading changes nothing, and offsets, size and colours apply at once in their own steps.
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "DialogFixture.h"
#include "dialogs/NameandLabelDialog.h"
#include "dialogs/wxSpinCtrlDbl.h"

namespace {

struct NameandLabelDialogTest : DialogTest {
    KynPoint* a = AddPoint("A", {1, 0, 0});
    NameandLabelDialog* dialog = nullptr;

    NameandLabelDialogTest() {
        // Offset and colour are set before loading, and 0.25 and 0.5 fall between the steps of
        // their controls, so truncation becomes visible.
        a->GetLabel().displacement = {0.25, 0, -1};
        a->GetLabel().color = {0.5, 1, 0};
        dialog = new NameandLabelDialog(frame);
        // The object must be attached before LoadFromObject, which reads the fields from it.
        dialog->SetObject(a, canvas);
        dialog->LoadFromObject();
    }
    template <typename Control> Control* Find(int id) {
        return wxDynamicCast(dialog->FindWindow(id), Control);
    }
    wxTextCtrl* Name() { return Find<wxTextCtrl>(NameandLabelDialog::NameId); }
    wxTextCtrl* Label() { return Find<wxTextCtrl>(NameandLabelDialog::LabelId); }
};

} // namespace

TEST_F(NameandLabelDialogTest, TheLabelFollowsATypedNameUntilItIsTypedItself) {
    EXPECT_EQ(a->GetLabelString(), "A");
    EXPECT_TRUE(dialog->LabelFollowsName);
    // SetValue sends a text event as typing does, so the dialog's handler runs; ChangeValue would
    // skip it.
    Name()->SetValue("Ab");
    EXPECT_EQ(Label()->GetValue(), "Ab");
    EXPECT_EQ(a->GetLabelString(), "Ab");
    EXPECT_EQ(a->GetName(), "A"); // the opener renames after OK
    EXPECT_EQ(dialog->GetName(), "Ab");

    // Typing in the label field ends the following, so the next name, "Abc", leaves "Spitze" in
    // place.
    Label()->SetValue("Spitze");
    EXPECT_FALSE(dialog->LabelFollowsName);
    Name()->SetValue("Abc");
    EXPECT_EQ(Label()->GetValue(), "Spitze");
    EXPECT_EQ(a->GetLabelString(), "Spitze");

    // Loading an object with a label of its own changes nothing and lets the name go alone.
    dialog->LoadFromObject();
    // The name falls back to "A" because typing never renamed the point, while the label had
    // already been written to it.
    EXPECT_EQ(Name()->GetValue(), "A");
    EXPECT_EQ(a->GetLabelString(), "Spitze");
    EXPECT_FALSE(dialog->LabelFollowsName);
}

TEST_F(NameandLabelDialogTest, OffsetsSizeAndColoursShowTruncatedAndApplyAtOnce) {
    wxSlider* x = Find<wxSlider>(NameandLabelDialog::OffsetXId);
    // Sliders count tenths: 0.25 * 10 = 2.5 is cut to 2, and -1 gives -10.
    EXPECT_EQ(x->GetValue(), 2);
    EXPECT_EQ(Find<wxSlider>(NameandLabelDialog::OffsetZId)->GetValue(), -10);
    // Setting a slider from code sends no event, so one is sent by hand. It carries no position,
    // so the expected 3 / 10 = 0.3 has to come from the slider itself.
    x->SetValue(3);
    wxCommandEvent moved(wxEVT_SLIDER, NameandLabelDialog::OffsetXId);
    x->ProcessWindowEvent(moved);
    EXPECT_DOUBLE_EQ(a->GetLabel().displacement.x(), 0.3);

    wxColourPickerCtrl* colour = Find<wxColourPickerCtrl>(NameandLabelDialog::ColourId);
    // 0.5 * 255 = 127.5 is cut to 127; rounding would show 128.
    EXPECT_EQ(colour->GetColour(), wxColour(127, 255, 0));
    // Green and blue trade places, so a mixed-up channel would show in the checks below.
    colour->SetColour(wxColour(127, 0, 255));
    wxColourPickerEvent picked(colour, NameandLabelDialog::ColourId, colour->GetColour());
    colour->ProcessWindowEvent(picked);
    // Once picked, the colour holds the whole step 127 / 255, about 0.498, and no longer the 0.5
    // it was loaded from.
    EXPECT_DOUBLE_EQ(a->GetLabel().color.x(), 127 / 255.0);
    EXPECT_DOUBLE_EQ(a->GetLabel().color.z(), 1.0);

    auto* size = Find<wxSpinCtrlDbl>(NameandLabelDialog::SizeId);
    EXPECT_DOUBLE_EQ(size->GetValue(), 0.6);
    size->SetValue(1.5);
    // SetValue alone reports nothing to the dialog; this event makes it apply the size.
    size->SendSpinEvent();
    EXPECT_DOUBLE_EQ(a->GetLabel().fontSize, 1.5);

    auto* show = Find<wxCheckBox>(NameandLabelDialog::ShowLabelId);
    // Flipping whatever state the label has makes the check hold for either default.
    show->SetValue(!a->GetLabel().show);
    wxCommandEvent click(wxEVT_CHECKBOX, NameandLabelDialog::ShowLabelId);
    show->ProcessWindowEvent(click);
    EXPECT_EQ(a->GetLabel().show, show->GetValue());
    EXPECT_FALSE(dialog->FindWindow(NameandLabelDialog::FontId)->IsEnabled());
}
