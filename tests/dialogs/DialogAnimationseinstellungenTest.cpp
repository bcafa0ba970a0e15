// The animation settings dialog: it shows a new animation's values, takes start and stop from
// where the point lies on its curve without touching the animation, applies the fields only on
// "Werte uebernehmen", opens safely on an animation whose parents do not fit, and
// closes when its animation goes.
#include <wx/button.h>
#include <wx/textctrl.h>

#include "DialogFixture.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "objects/KynObjectMixins.h"
#include "terms/KynAnimation.h"

namespace {

using Dialog = DialogAnimationseinstellungen;

// The commands take positions in the document: A is 0, B is 1, the segment becomes 2 and the
// glider 3, so {3, 2} animates the glider along the segment. A change in the order of creation
// changes what these numbers mean.
struct DialogAnimationseinstellungenTest : DialogTest {
    KynPoint* a = AddPoint("A", {0, 0, 0});
    KynPoint* b = AddPoint("B", {4, 0, 0});
    KynPoint* glider = nullptr;
    KynAnimation* animation = nullptr;
    Dialog* dialog = nullptr;

    DialogAnimationseinstellungenTest() {
        document.Create(CreationCommand::CreateSegmentFromTwoPoints, {0, 1});
        glider = dynamic_cast<KynPoint*>(document.Create(CreationCommand::CreatePointOnLine, {2}));
        animation =
            dynamic_cast<KynAnimation*>(document.Create(CreationCommand::CreateAnimation, {3, 2}));
        // Creating the objects is no part of what is tested, so the mark is cleared before the
        // dialog opens; a later IsModified() then tells only of the dialog's work.
        document.SetModified(false);
        dialog = Open(animation);
    }
    // The animation must be set before ShowObjectValues(), which fills the fields from it. The
    // frame is the parent and owns the dialog, so a test never deletes it.
    Dialog* Open(KynAnimation* on) {
        auto* opened = new Dialog(frame, Dialog::DialogId, "Dialog Animationseinstellungen");
        opened->SetAnimation(on, canvas);
        opened->ShowObjectValues();
        opened->Show();
        return opened;
    }
    // Looks in whichever dialog the member points to at the moment, so assigning another one
    // redirects Field() and Press() alike.
    wxTextCtrl* Field(int id) { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }
    // The event is handled before this returns, and it reaches the button's handlers even while
    // the dialog is hidden.
    void Press(int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->ProcessWindowEvent(click);
    }
    std::vector<wxString> Fields() {
        return {Field(Dialog::StartTextId)->GetValue(), Field(Dialog::StopTextId)->GetValue(),
                Field(Dialog::StepTextId)->GetValue()};
    }
    // Reads the fixture's own animation, whichever animation the current dialog is open on.
    std::vector<double> Values() {
        return {animation->GetStart(), animation->GetEnd(), animation->GetStep()};
    }
};

} // namespace

TEST_F(DialogAnimationseinstellungenTest, TakenValuesReachTheAnimationOnlyWhenApplied) {
    ASSERT_TRUE(animation);
    EXPECT_EQ(dialog->GetTitle(), animation->GetName());
    EXPECT_EQ(Fields(), (std::vector<wxString>{"0", "10", "0.1"}));

    osg::Vec3f place = glider->GetAnchorPoint();
    const wxString parameter =
        wxString::Format("%g", document.GetObject(2)->AsLinear()->GetParameterOf(place));
    // With a parameter of "0" the start field would look the same before and after the button, and
    // the check below would prove nothing.
    ASSERT_NE(parameter, "0");
    Press(Dialog::TakeStartId);
    Press(Dialog::TakeStopId);
    EXPECT_EQ(Fields(), (std::vector<wxString>{parameter, parameter, "0.1"}));
    EXPECT_EQ(Values(), (std::vector<double>{0, 10, 0.1}));
    EXPECT_FALSE(document.IsModified());

    // A decimal comma stands for the point.
    Field(Dialog::StartTextId)->SetValue("0.25");
    // An exponent is read as part of the number: "3e1" arrives as 30.
    Field(Dialog::StopTextId)->SetValue("3e1");
    Field(Dialog::StepTextId)->SetValue("0,2");
    EXPECT_EQ(Values(), (std::vector<double>{0, 10, 0.1}));
    Press(Dialog::ApplyId);
    EXPECT_EQ(Values(), (std::vector<double>{0.25, 30, 0.2}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(DialogAnimationseinstellungenTest, AnAnimationWithoutFittingParentsOpensSafely) {
    auto* bare = new KynAnimation;
    bare->SetName("Animation9");
    // B is a point, not a line or curve, so the glider role has nothing to take a parameter from.
    bare->DefineByPointAndPath(a, b); // no curve
    bare->Realize();
    document.AddObject(bare);
    // From here the helpers act on the second dialog; the first one stays open on the fixture's
    // animation and is needed again below.
    dialog = Open(bare);
    EXPECT_EQ(Fields(), (std::vector<wxString>{"0", "10", "0.1"}));
    Press(Dialog::TakeStartId);
    Press(Dialog::TakeStopId);
    EXPECT_EQ(Fields(), (std::vector<wxString>{"0", "10", "0.1"}));

    // Gone with its animation, the dialog changes nothing any more.
    document.DeleteObjects({document.PositionOf(animation)}, nullptr, false);
    dialog = nullptr;
    // The first dialog is searched for among the frame's children by its missing animation. The
    // dialog on the bare animation still has its own and is passed over, so the match is the one
    // whose animation was deleted.
    for (wxWindow* window : frame->GetChildren())
        if (auto* other = dynamic_cast<Dialog*>(window); other && !other->GetAnimation())
            dialog = other;
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsShown());
    // The closed dialog still exists as a window here, so its button can be pressed; the handler
    // has to cope with a null animation.
    Press(Dialog::ApplyId);
}
