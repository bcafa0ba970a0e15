// The side panel's buttons in a real frame: labels and enabling follow the selection through the
// framework's update queries, and the density spin sets the selection's alpha.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/spinctrl.h>

#include "FrameFixture.h"

namespace {

// Tests change the selection, call Update, then read the buttons back; labels and enabling are
// only current after that call.
struct ButtonLabelsFrameTest : FrameTest {
    wxButton* Button(int id) {
        auto* button = dynamic_cast<wxButton*>(frame->FindWindow(id));
        EXPECT_TRUE(button) << id;
        return button;
    }
    // Sends the update queries at once instead of waiting for idle time; the recurse flag carries
    // them down to the buttons, which are descendants of the frame.
    void Update() { frame->UpdateWindowUI(wxUPDATE_UI_RECURSE); }
};

} // namespace

TEST_F(ButtonLabelsFrameTest, LabelsAndEnablingFollowTheSelection) {
    Build({"P", "P2", "P3"});
    frame->DeselectAll();
    Update();
    EXPECT_EQ(Button(LineButtonId)->GetLabel(), "(Gerade)");
    EXPECT_EQ(Button(UnbindPointButtonId)->GetLabel(), "(Abloesen)");
    EXPECT_FALSE(Button(TriangleButtonId)->IsEnabled());

    Select({"P", "P2"});
    Update();
    EXPECT_EQ(Button(LineButtonId)->GetLabel(), "Gerade durch zwei Punkte");
    // GetLabel keeps the mnemonic ampersand, so the expected text must contain it.
    EXPECT_EQ(Button(DependentObjectsId)->GetLabel(), "Mittel&punkt");
    EXPECT_EQ(Button(BindPointButtonId)->GetLabel(), "Punkt an Punkt binden");
    EXPECT_FALSE(Button(TriangleButtonId)->IsEnabled());

    // A third point enables the triangle but no longer fits the line, whose label returns to its
    // bracketed form.
    Select({"P", "P2", "P3"});
    Update();
    EXPECT_TRUE(Button(TriangleButtonId)->IsEnabled());
    EXPECT_EQ(Button(LineButtonId)->GetLabel(), "(Gerade)");
}

TEST_F(ButtonLabelsFrameTest, TheDensitySpinSetsTheAlphaOfEverySelectedObject) {
    Build({"P", "P2", "P3"});
    Select({"P", "P3"});
    const osg::Vec4f before = frame->Document.GetObject(0)->GetColor();
    frame->DensitySpin->SetValue(70);
    // SetValue sends no event, so the spin event is built by hand with the same 70, which becomes
    // alpha 0.7.
    wxSpinEvent event(wxEVT_SPINCTRL, DensitySpinId);
    event.SetPosition(70);
    frame->DensitySpin->ProcessWindowEvent(event);
    // Positions 0 and 2 are P and P3; both are compared with P's earlier red.
    for (size_t position : {0u, 2u}) {
        const osg::Vec4f colour = frame->Document.GetObject(position)->GetColor();
        EXPECT_FLOAT_EQ(colour.a(), 0.7f) << position;
        EXPECT_FLOAT_EQ(colour.r(), before.r()) << position;
    }
    EXPECT_NE(frame->Document.GetObject(1)->GetColor().a(), 0.7f);
}
