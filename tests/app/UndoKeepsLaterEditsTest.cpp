// Undo and redo change only what their step changed: a point moved in its open dialog after a line
// was built stays where it was moved when the line is taken back, and the dialog shows the point's
// place after every step; an input of a played macro moved afterwards stays when the play is taken
// back; and every change that records no step, made after a line or a deletion, outlives taking
// that step back and doing it again.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <osg/io_utils>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/image.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/WxObjectTree.h"
#include "commands/MacroMenuModel.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/NameandLabelDialog.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynSchieberegler.h"

namespace {

struct UndoKeepsLaterEditsTest : FrameTest {
    ScratchFolder folder;

    void TearDown() override {
        FrameTest::TearDown();
        wxConfigBase::Get()->DeleteEntry("MakroDir");
    }

    KynObject* Named(const char* name) { return frame->Document.FindObjectByName(name); }
    KynPoint* Point(const char* name) { return dynamic_cast<KynPoint*>(Named(name)); }
    size_t Steps() { return frame->Document.GetUndoStack().size(); }
    // Takes steps back until the undo stack holds so many, then does them all again; after each
    // step the check runs. A step that takes nothing off its stack ends the test.
    void UndoTo(
        size_t steps, const std::function<void()>& check = [] {}) {
        for (size_t before = Steps(); before > steps; before = Steps()) {
            Menu(UndoId);
            ASSERT_LT(Steps(), before);
            check();
        }
    }
    void RedoAll(const std::function<void()>& check = [] {}) {
        for (size_t left = frame->Document.GetRedoStack().size(); left > 0;
             left = frame->Document.GetRedoStack().size()) {
            Menu(RedoId);
            ASSERT_LT(frame->Document.GetRedoStack().size(), left);
            check();
        }
    }

    // The point's open dialog.
    PunktDazuDialog& PointDialog(const char* name) {
        auto* dialog = dynamic_cast<PunktDazuDialog*>(Point(name)->GetEditDialog());
        EXPECT_TRUE(dialog && dialog->IsShown());
        return *dialog;
    }
    // The place the point dialog's three fields show.
    static osg::Vec3f Shown(wxWindow& dialog) {
        osg::Vec3f place;
        const int fields[] = {PunktDazuDialog::XTextId, PunktDazuDialog::YTextId,
                              PunktDazuDialog::ZTextId};
        for (int axis = 0; axis < 3; ++axis) {
            double value = 0;
            EXPECT_TRUE(Find<wxTextCtrl>(dialog, fields[axis])->GetValue().ToCDouble(&value));
            place[axis] = static_cast<float>(value);
        }
        return place;
    }
    // The number typed into the dialog's field, which sends its text event.
    static void Type(wxWindow& dialog, int field, double number) {
        Find<wxTextCtrl>(dialog, field)->SetValue(wxString::FromCDouble(number));
    }

    // Drags the slider's knob with the mouse in the view, by so many pixels to the right.
    void DragKnob(KynSchieberegler& slider, int pixels) {
        TestGLCanvas& view = *frame->Canvas;
        const wxPoint knob = OverlayPixelOf(view, *frame->Document.GetHudCamera(),
                                            osg::Vec3d(slider.GetKnobShape()->getCenter()));
        DragMouse(view, knob, wxPoint(pixels / 10, 0), 10);
    }
    // Whether the object's row hangs under "Hilfsobjekte".
    bool UnderAuxiliaryRow(KynObject& object) {
        return frame->ObjectTreeCtrl->GetItemParent(WxObjectTree::ToItem(object.GetTreeItem())) ==
               WxObjectTree::ToItem(AuxiliaryRootItem);
    }
};

} // namespace

// B's dialog, opened from the object list or by the popup's "Einstellungen" (which records B's
// settings as a step), stays open while h is built and taken back: B keeps the place typed
// after h, and after every further undo and redo the fields show B's place, so that a number
// typed into one of them keeps the others.
TEST_F(UndoKeepsLaterEditsTest, AnOpenPointDialogKeepsItsEditsAndFollowsEveryStep) {
    const struct {
        const char* name;
        std::function<void()> open;
    } openings[] = {
        {"object list", [this] { DoubleClick("B"); }},
        {"popup", [this] { Popup("B", PopupSettingsId); }},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        prompter.yesNoCancelAnswers = {AppPrompter::No};
        Menu(NewId);
        Enter("A=Punkt(1,1,1)");
        Enter("B=Punkt(5,1,1)");
        const size_t points = Steps();
        Enter("g=Gerade(A,B)");
        opening.open();
        PunktDazuDialog& dialog = PointDialog("B");
        Type(dialog, PunktDazuDialog::XTextId, 9);
        ASSERT_EQ(Point("B")->GetPosition(), osg::Vec3f(9, 1, 1));
        const size_t beforeH = Steps();
        Enter("h=Gerade(B,A)");
        ASSERT_TRUE(Named("h"));
        Type(dialog, PunktDazuDialog::XTextId, 7);

        UndoTo(beforeH);
        EXPECT_FALSE(Named("h"));
        EXPECT_EQ(Point("B")->GetPosition(), osg::Vec3f(7, 1, 1));

        // After each step: the dialog shows B's place, and a new y moves B from there.
        int step = 0;
        const auto followsAndKeeps = [&] {
            SCOPED_TRACE(testing::Message() << "after step " << ++step);
            ASSERT_EQ(&PointDialog("B"), &dialog);
            const osg::Vec3f place = Point("B")->GetPosition();
            EXPECT_EQ(Shown(dialog), place);
            const float y = 1.0f + step;
            Type(dialog, PunktDazuDialog::YTextId, y);
            EXPECT_EQ(Point("B")->GetPosition(), osg::Vec3f(place.x(), y, place.z()));
        };
        followsAndKeeps();
        UndoTo(points, followsAndKeeps);
        RedoAll(followsAndKeeps);
        EXPECT_TRUE(Named("g") && Named("h"));
    }
}

// The halving macro with its recursion played on K1 and K2; K2 moved in its dialog afterwards
// stays where it was moved when the play is taken back.
TEST_F(UndoKeepsLaterEditsTest, TakingBackAMacroPlayKeepsAnInputMovedAfterwards) {
    // Two points in: the signature 1 + 1·20.
    WriteBytes(folder.File("Halbieren.kynsave"),
               "<KombinationMakro>\n21\n</KombinationMakro>\n" +
                   ReadBytes(TestDataFile("macros/halving-one-recursion.kynsave")));
    prompter.folderAnswers = {folder.Path()};
    Menu(ChooseMacroDirId);
    ASSERT_EQ(frame->MacroFiles.size(), 1u);
    Enter("K1=Punkt(0,0,0)");
    Enter("K2=Punkt(8,0,0)");
    Select({"K1", "K2"});
    prompter.numberAnswers = {2}; // the recursion's depth
    Menu(FirstMacroItemId);
    ASSERT_EQ(frame->Document.GetObjects().size(), 6u); // three midpoints and the final line

    DoubleClick("K2");
    PunktDazuDialog& dialog = PointDialog("K2");
    Type(dialog, PunktDazuDialog::XTextId, 4);
    ASSERT_EQ(Point("K2")->GetPosition(), osg::Vec3f(4, 0, 0));

    Menu(UndoId);
    EXPECT_EQ(frame->Document.GetObjectNames(), (std::vector<wxString>{"K1", "K2"}));
    EXPECT_EQ(Point("K2")->GetPosition(), osg::Vec3f(4, 0, 0));
    EXPECT_EQ(Shown(dialog), Point("K2")->GetPosition());
}

namespace {

// A change that records no step, made after the step that is then taken back and done again.
struct LaterEdit {
    const char* name;
    // The step: the line g through A(1,1,1) and B(5,1,1), or the deletion of the term t = s*2
    // built on the slider s.
    bool afterDeletion;
    // What the change needs before the step; none for nothing.
    std::function<void(UndoKeepsLaterEditsTest&)> prepare;
    std::function<void(UndoKeepsLaterEditsTest&)> change;
    // What the change changed, exactly.
    std::function<std::string(UndoKeepsLaterEditsTest&)> read;
    std::string changed;
};

void PrintTo(const LaterEdit& edit, std::ostream* out) { *out << edit.name; }

struct LaterEditTest : UndoKeepsLaterEditsTest, ::testing::WithParamInterface<LaterEdit> {};

using T = UndoKeepsLaterEditsTest;

std::string Colour(KynObject& object) {
    const osg::Vec4f colour = object.GetColor();
    return Exact({colour.r(), colour.g(), colour.b(), colour.a()});
}

std::string AuxiliaryWithItsRow(T& t, const char* name) {
    KynObject& object = *t.Named(name);
    return Exact({double(object.IsAuxiliary()), double(t.UnderAuxiliaryRow(object))});
}

// clang-format off
const LaterEdit LaterEdits[] = {
    {"SideColour", false, {},
     [](T& t) {
         t.Select({"A"});
         t.prompter.colourAnswers = {wxColour(51, 102, 204)};
         t.Button(ColourButtonId);
     },
     [](T& t) { return Colour(*t.Named("A")); },
     // With the side panel's density, 70 at the start.
     Exact({51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 70 / 100.0f})},
    {"SideThickness", false, {},
     [](T& t) {
         t.Select({"A"});
         t.prompter.textAnswers = {wxString("0.5")};
         t.Button(ThicknessButtonId);
     },
     [](T& t) { return Exact({t.Named("A")->GetSize()}); },
     Exact({0.5})},
    {"SideDensity", false, {},
     [](T& t) {
         t.Select({"A"});
         t.frame->DensitySpin->SetValue(98);
         wxSpinEvent changed(wxEVT_SPINCTRL, DensitySpinId);
         t.frame->DensitySpin->ProcessWindowEvent(changed);
     },
     [](T& t) { return Exact({t.Named("A")->GetColor().a()}); },
     Exact({98 / 100.0f})},
    {"SideTexture", false, {},
     [](T& t) {
         t.prompter.fileAnswers = {t.folder.File("k.kynsave")};
         t.Menu(SaveAsId);
         const wxString picture = t.folder.Make("Bilder") + "/wand.png";
         ASSERT_TRUE(wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG));
         t.Select({"A"});
         t.prompter.fileAnswers = {picture};
         t.Button(TextureButtonId);
     },
     [](T& t) { return t.Named("A")->GetTextureFile().utf8_string(); },
     "wand.png"},
    {"PopupAuxiliary", false, {},
     [](T& t) {
         t.frame->DeselectAll();
         t.Popup("B", PopupAuxiliaryId);
     },
     [](T& t) { return AuxiliaryWithItsRow(t, "B"); },
     Exact({1, 1})},
    {"FixSelectedPoints", false, {},
     [](T& t) {
         t.Select({"A", "B"});
         t.Menu(FixPointsId);
     },
     [](T& t) { return Exact({double(t.Point("A")->IsFixed()), double(t.Point("B")->IsFixed())}); },
     Exact({1, 1})},
    {"LabelSizeAndAnchorLine", false, {},
     [](T& t) {
         t.prompter.dialogScript = [](wxDialog& dialog) {
             Spin(dialog, NameandLabelDialog::SizeId, 1.5);
             auto* anchor = Find<wxCheckBox>(dialog, NameandLabelDialog::AnchorLineId);
             anchor->SetValue(true);
             wxCommandEvent clicked(wxEVT_CHECKBOX, NameandLabelDialog::AnchorLineId);
             clicked.SetEventObject(anchor);
             anchor->ProcessWindowEvent(clicked);
             return int(wxID_OK);
         };
         t.Popup("A", PopupNameId);
     },
     [](T& t) {
         const ObjectLabel& label = t.Named("A")->GetLabel();
         return Exact({label.fontSize, double(label.showAnchor)});
     },
     Exact({1.5, 1})},
    // The dialog stays open across the steps.
    {"ColourDialogDensityAndSize", false, {},
     [](T& t) {
         t.Popup("B", PopupColourAndTextureId);
         auto* dialog = dynamic_cast<FarbeundTexturDialog*>(t.Named("B")->GetColourDialog());
         ASSERT_TRUE(dialog);
         auto* density = Find<wxSpinCtrl>(*dialog, FarbeundTexturDialog::DensityId);
         density->SetValue(98);
         wxSpinEvent changed(wxEVT_SPINCTRL, FarbeundTexturDialog::DensityId);
         density->ProcessWindowEvent(changed);
         Spin(*dialog, FarbeundTexturDialog::SizeId, 0.4);
     },
     [](T& t) { return Exact({t.Named("B")->GetColor().a(), t.Named("B")->GetSize()}); },
     Exact({98 / 100.0f, 0.4f})},
    // B is hidden by its own step before g.
    {"HiddenToAuxiliary", false, [](T& t) { t.Popup("B", PopupHideId); },
     [](T& t) { t.Menu(HiddenToAuxiliaryId); },
     [](T& t) { return AuxiliaryWithItsRow(t, "B"); },
     Exact({1, 1})},
    // Far beyond the bar's right end: the knob stops there.
    {"SliderKnob", true, {},
     [](T& t) { t.DragKnob(dynamic_cast<KynSchieberegler&>(*t.Named("s")), 300); },
     [](T& t) {
         return Exact({dynamic_cast<KynSchieberegler&>(*t.Named("s")).GetKnobPosition()});
     },
     Exact({KynSchieberegler::KnobTravel})},
    // 20 of -10 to 30 stands three quarters along the bar.
    {"SliderDialog", true, {},
     [](T& t) {
         t.prompter.dialogScript = [](wxDialog& dialog) {
             Spin(dialog, Schieberegler::MaximumId, 30);
             Find<wxTextCtrl>(dialog, Schieberegler::ValueTextId)->SetValue("20");
             return int(wxID_OK);
         };
         t.DoubleClick("s");
     },
     [](T& t) {
         auto& slider = dynamic_cast<KynSchieberegler&>(*t.Named("s"));
         return Exact({slider.GetMax(), slider.GetKnobPosition()});
     },
     Exact({30, 35})},
};
// clang-format on

} // namespace

TEST_P(LaterEditTest, OutlivesTakingTheStepBackAndDoingItAgain) {
    const LaterEdit& edit = GetParam();
    const char* stepObject = edit.afterDeletion ? "t" : "g";
    if (edit.afterDeletion) {
        Enter("s=Schieberegler(0,-10,10)");
        Enter("t=Term(s*2)");
    } else {
        Enter("A=Punkt(1,1,1)");
        Enter("B=Punkt(5,1,1)");
    }
    if (edit.prepare)
        edit.prepare(*this);
    const size_t before = Steps();
    if (edit.afterDeletion) {
        Select({"t"});
        Button(DeleteSelectedId);
    } else {
        Enter("g=Gerade(A,B)");
    }
    ASSERT_EQ(Named(stepObject) != nullptr, !edit.afterDeletion);
    const size_t withStep = Steps();
    edit.change(*this);
    ASSERT_EQ(edit.read(*this), edit.changed);
    EXPECT_EQ(Steps(), withStep) << "the change records no step";

    UndoTo(before);
    ASSERT_EQ(Named(stepObject) != nullptr, edit.afterDeletion);
    EXPECT_EQ(edit.read(*this), edit.changed) << "taken back";
    RedoAll();
    ASSERT_EQ(Named(stepObject) != nullptr, !edit.afterDeletion);
    EXPECT_EQ(edit.read(*this), edit.changed) << "done again";
}

INSTANTIATE_TEST_SUITE_P(NoStepChanges, LaterEditTest, ::testing::ValuesIn(LaterEdits),
                         [](const ::testing::TestParamInfo<LaterEdit>& info) {
                             return std::string(info.param.name);
                         });
