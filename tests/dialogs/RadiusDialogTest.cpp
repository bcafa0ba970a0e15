// The radius dialog run modally as its openers run it: its initial state, the value field's
// filter and greying after each choice, OK with the chosen members and the close box with the
// initial ones.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "DialogFixture.h"
#include "dialogs/RadiusDialog.h"
#include "support/gui/ModalDialogScript.h"

namespace {

struct RadiusDialogTest : DialogTest {
    template <typename Control> static Control* Get(wxDialog& dialog, int id) {
        return wxDynamicCast(dialog.FindWindow(id), Control);
    }
    static void Choose(wxDialog& dialog, int id) {
        auto* button = Get<wxRadioButton>(dialog, id);
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetEventObject(button);
        event.SetInt(1);
        button->ProcessWindowEvent(event);
    }
    // The value field's filter, or -1 without a text validator.
    static long Filter(wxDialog& dialog) {
        auto* validator = wxDynamicCast(
            Get<wxTextCtrl>(dialog, RadiusDialog::ValueId)->GetValidator(), wxTextValidator);
        return validator ? validator->GetStyle() : -1;
    }
};

} // namespace

TEST_F(RadiusDialogTest, OpensWithANewSliderAndTheCloseBoxAnswersThat) {
    ModalDialogScript script([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetId(), RadiusDialog::DialogId);
        EXPECT_TRUE(Get<wxRadioButton>(dialog, RadiusDialog::NewSliderId)->GetValue());
        EXPECT_FALSE(Get<wxRadioButton>(dialog, RadiusDialog::NewExpressionId)->GetValue());
        EXPECT_FALSE(Get<wxRadioButton>(dialog, RadiusDialog::ExistingId)->GetValue());
        auto* value = Get<wxTextCtrl>(dialog, RadiusDialog::ValueId);
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_TRUE(Get<wxTextCtrl>(dialog, RadiusDialog::NameId)->IsEmpty());
        EXPECT_TRUE(value->IsEnabled());
        // No filter until a choice is clicked.
        EXPECT_EQ(Filter(dialog), wxFILTER_NONE);
        // Typed, then closed by the close box: nothing of it is answered.
        Choose(dialog, RadiusDialog::NewExpressionId);
        value->ChangeValue("a+1");
        Get<wxTextCtrl>(dialog, RadiusDialog::NameId)->ChangeValue("r");
        ModalDialogScript::CloseBox(dialog);
    });
    const RadiusAnswer answer = RunRadiusDialog(nullptr, "Radius");
    EXPECT_EQ(script.titles, std::vector<wxString>{"Radius"});
    EXPECT_EQ(answer.choice, RadiusAnswer::NewSlider);
    EXPECT_EQ(answer.value, "");
    EXPECT_EQ(answer.name, "");
}

TEST_F(RadiusDialogTest, TheValueFieldFollowsTheChoiceAndOkAnswersIt) {
    ModalDialogScript script([](wxDialog& dialog) {
        auto* value = Get<wxTextCtrl>(dialog, RadiusDialog::ValueId);
        Choose(dialog, RadiusDialog::NewSliderId);
        EXPECT_EQ(Filter(dialog), wxFILTER_NUMERIC);
        auto* validator = wxDynamicCast(value->GetValidator(), wxTextValidator);
        EXPECT_FALSE(validator->IsValid("abc").empty());
        EXPECT_TRUE(validator->IsValid("2.5").empty());
        Choose(dialog, RadiusDialog::NewExpressionId);
        EXPECT_EQ(Filter(dialog), wxFILTER_NONE);
        EXPECT_TRUE(value->IsEnabled());
        Choose(dialog, RadiusDialog::ExistingId);
        EXPECT_FALSE(value->IsEnabled());
        Choose(dialog, RadiusDialog::NewExpressionId);
        EXPECT_TRUE(value->IsEnabled());
        Choose(dialog, RadiusDialog::ExistingId);
        // The greyed text is still answered.
        value->ChangeValue("a+1");
        Get<wxTextCtrl>(dialog, RadiusDialog::NameId)->ChangeValue("r");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog.FindWindow(wxID_OK));
        dialog.FindWindow(wxID_OK)->ProcessWindowEvent(ok);
    });
    const RadiusAnswer answer = RunRadiusDialog(nullptr, "Radius");
    EXPECT_EQ(answer.choice, RadiusAnswer::ExistingTerm);
    EXPECT_EQ(answer.value, "a+1");
    EXPECT_EQ(answer.name, "r");
}
