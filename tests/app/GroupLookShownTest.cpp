// What a group hands to its members shows on them at once: a colour and density given to the
// group with the side panel's buttons or in its colour dialog are drawn on every member in the
// next frame, as they are after saving and opening the construction again.
#include <functional>

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include "FrameFixture.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "support/gui/ViewPixels.h"

namespace {

struct GroupLookShownTest : FrameTest {
    ScratchFolder folder;
    wxString group;

    KynObject* Named(const wxString& name) { return frame->Document.FindObjectByName(name); }
    // A, B and C grouped; the view looks at them from the front, without the axes.
    void BuildGroup() {
        Enlarge(*frame);
        Enter("A=Punkt(1,0,1)");
        Enter("B=Punkt(5,0,1)");
        Enter("C=Punkt(1,0,5)");
        Select({"A", "B", "C"});
        Menu(GroupObjectsId);
        group = frame->Document.GetObjects().back()->GetName();
        ASSERT_EQ(Named(group)->GetType(), KYN_GROUP);
        // Large markers, so that each covers some pixels.
        Select({group.utf8_str()});
        prompter.textAnswers = {wxString("0.4")};
        Button(ThicknessButtonId);
        ShowFromTheFront();
    }
    void ShowFromTheFront() {
        frame->Document.ShowAxes(false);
        ViewCamera& camera = frame->Canvas->Interaction().Camera();
        camera.centre = osg::Vec3d(3, 0, 3);
        camera.azimuth = 0;
        camera.elevation = 0;
        camera.distance = 20;
    }
    // Whether the member's marker is drawn in the colour's hue (the drawing is shaded and blended
    // with the background, so only the leading channel is compared).
    bool DrawnIn(const wxImage& picture, const char* member, const osg::Vec4f& colour) {
        const wxPoint at =
            PixelOf(*frame->Canvas, dynamic_cast<KynPoint*>(Named(member))->GetPosition());
        return CountPixelsOfHue(picture.GetSubImage(wxRect(at - wxPoint(2, 2), wxSize(5, 5))),
                                colour, 30) > 0;
    }
    void ExpectMembersDrawnIn(const osg::Vec4f& colour) {
        const wxImage picture = frame->Canvas->ReadView();
        ASSERT_TRUE(picture.IsOk());
        for (const char* member : {"A", "B", "C"}) {
            // The file holds six digits.
            EXPECT_LT((Named(member)->GetColor() - colour).length(), 1e-5) << member;
            EXPECT_TRUE(DrawnIn(picture, member, colour)) << member;
        }
    }
};

// The colour dialog of the group, opened from the popup menu, with the colour chosen there.
void ChooseInColourDialog(GroupLookShownTest& t, const wxColour& colour) {
    t.Popup(t.group, PopupColourAndTextureId);
    auto* dialog = dynamic_cast<FarbeundTexturDialog*>(t.Named(t.group)->GetColourDialog());
    ASSERT_TRUE(dialog);
    t.prompter.colourAnswers = {colour};
    wxCommandEvent click(wxEVT_BUTTON, FarbeundTexturDialog::ChooseColourId);
    dialog->FindWindow(FarbeundTexturDialog::ChooseColourId)->ProcessWindowEvent(click);
}

void ChooseWithSideButton(GroupLookShownTest& t, const wxColour& colour) {
    t.Select({t.group.utf8_str()});
    t.prompter.colourAnswers = {colour};
    t.Button(ColourButtonId);
}

} // namespace

TEST_F(GroupLookShownTest, TheMembersShowTheGroupsColourAtOnceAndAfterReopening) {
    const struct {
        const char* name;
        std::function<void(GroupLookShownTest&, const wxColour&)> choose;
    } ways[] = {
        {"side button", ChooseWithSideButton},
        {"colour dialog", ChooseInColourDialog},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        prompter.yesNoCancelAnswers = {AppPrompter::No};
        Menu(NewId);
        BuildGroup();
        // The side button gives the side panel's density, the dialog keeps the group's: both 1.
        frame->DensitySpin->SetValue(100);
        // A second colour too: the first change is no special case.
        for (const wxColour& colour : {wxColour(0, 0, 255), wxColour(0, 200, 0)}) {
            way.choose(*this, colour);
            ExpectMembersDrawnIn(osg::Vec4f(colour.Red() / 255.0f, colour.Green() / 255.0f,
                                            colour.Blue() / 255.0f, 1));
        }
    }

    // The side panel's density, given to the group, reaches the members' drawing as well: a faint
    // green still leads in green, where the members were drawn.
    Select({group.utf8_str()});
    frame->DensitySpin->SetValue(35);
    wxSpinEvent changed(wxEVT_SPINCTRL, DensitySpinId);
    frame->DensitySpin->ProcessWindowEvent(changed);
    const osg::Vec4f faint(0, 200 / 255.0f, 0, 0.35f);
    ExpectMembersDrawnIn(faint);

    prompter.fileAnswers = {folder.File("gruppe.kynsave")};
    Menu(SaveAsId);
    prompter.fileAnswers = {folder.File("gruppe.kynsave")};
    Menu(OpenId);
    ShowFromTheFront();
    ExpectMembersDrawnIn(faint);
}
