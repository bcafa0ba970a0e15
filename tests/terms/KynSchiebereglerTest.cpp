// The slider: its value from the knob, bounds and their rules, the curve parameter, dragging the
// knob or the slider, its overlay pieces, batch mode and its object text.
#include <cmath>

#include "objects/TaggedText.h"
#include "support/TermObjectFixture.h"
#include "terms/KynSchieberegler.h"

namespace {

struct Slider : TermObjectTest {
    // The base class, and with it the document, is built before this initialiser runs. Realized
    // hands its argument back so that the slider can be realised in the same expression.
    KynSchieberegler* slider = Realized(document.Add(std::make_unique<KynSchieberegler>(), "s"));

    static KynSchieberegler* Realized(KynSchieberegler* s) {
        s->Realize();
        return s;
    }
    osg::Vec3f KnobCentre() const { return slider->GetKnobShape()->getCenter(); }
    osg::Vec3f BarCentre() const { return slider->GetBarShape()->getCenter(); }
    // Drags with the mouse at pixel x of the overlay, holding the knob or another piece.
    void Drag(float x, float y, bool knob) {
        // A null drawable stands for any piece that is not the knob.
        slider->SetPickedDrawable(knob ? slider->GetKnobDrawable().get() : nullptr);
        slider->SetPosition({x, y, 0});
    }
    double ValueAfterUpdate() {
        slider->Update();
        return slider->GetValue().GetNumber();
    }
};

} // namespace

TEST_F(Slider, NewSliderShowsItsValueWithTheKnobOnePixelRightOfTheMiddle) {
    // The knob runs from -70 to 70 and starts at 1, so it has covered 71 of 140 pixels. With
    // bounds -10 and 10 that is about 0.142857, shown with three decimals.
    EXPECT_DOUBLE_EQ(slider->GetValue().GetNumber(), -10 + 71.0 / 140 * 20);
    EXPECT_EQ(slider->GetDisplayText(), "   0.143");
    EXPECT_EQ(TextOf(*slider->GetOverlayText()), "   0.143");
    EXPECT_EQ(TreeText(*slider), "s:    0.143");
    EXPECT_EQ(BarCentre(), osg::Vec3f(225, 810, 0));
    EXPECT_EQ(KnobCentre(), osg::Vec3f(226, 810, 0));
    EXPECT_EQ(slider->GetOverlayText()->getPosition(), osg::Vec3(165, 850, 0));
    // The exported point carries the value, the lower bound and the upper bound as x, y and z.
    EXPECT_EQ(slider->GetExportPoints(),
              std::vector<osg::Vec3f>{osg::Vec3f(float(-10 + 71.0 / 140 * 20), -10, 10)});
    EXPECT_EQ(slider->GetKindName(), "SCHIEBEREGLER");
    EXPECT_EQ(slider->AsLinear(), static_cast<KynLinear*>(slider));
    EXPECT_EQ(slider->AsTerm(), static_cast<KynTerm*>(slider));
    EXPECT_EQ(slider->GetType(), KYN_TERM);
    // The slider lives in the overlay only.
    EXPECT_EQ(slider->GetSceneNode(), slider->GetHudNode());
}

TEST_F(Slider, PlateIsOneGreyOverallAndFollowsTheSlider) {
    osg::Geometry* plate = slider->GetPlateGeometry().get();
    EXPECT_EQ(plate->getColorArray()->getBinding(), osg::Array::BIND_OVERALL);
    auto* colors = static_cast<const osg::Vec4Array*>(plate->getColorArray());
    EXPECT_EQ(colors->size(), 1u);
    EXPECT_EQ((*colors)[0], osg::Vec4(0.51f, 0.51f, 0.51f, 1));
    auto* corners = static_cast<const osg::Vec3Array*>(plate->getVertexArray());
    const std::vector<osg::Vec3> expected{
        {150, 800, 0}, {300, 800, 0}, {300, 900, 0}, {150, 900, 0}};
    EXPECT_EQ(std::vector<osg::Vec3>(corners->begin(), corners->end()), expected);

    // Dragging anything but the knob puts the plate's middle under the mouse.
    Drag(400, 900, false);
    EXPECT_TRUE(slider->IsChanged());
    slider->Update();
    // The corners are read through the array fetched before the drag, so the update has to write
    // into that same array.
    EXPECT_EQ((*corners)[0], osg::Vec3(325, 850, 0));
    EXPECT_EQ(BarCentre(), osg::Vec3f(400, 860, 0));
    EXPECT_EQ(slider->GetPosition(), osg::Vec3f(325, 850, 0));
}

TEST_F(Slider, KnobDragIsClampedToTheBarAndUpdatesWhatDependsOnTheSlider) {
    KynTerm* twice = AddExpression("T", "s*2");
    const struct {
        float mouseX;
        double knob;
        double value;
    } cases[] = {{225, 0, 0}, {1000, 70, 10}, {-50, -70, -10}, {260, 35, 5}};
    for (const auto& c : cases) {
        // Only the mouse's x matters: the knob goes to x - 225, held to ±70. At 260 it stands at
        // 35, giving -10 + 105/140 · 20 = 5. The dependent term must follow without an explicit
        // update.
        Drag(c.mouseX, 0, true);
        EXPECT_EQ(slider->GetKnobPosition(), c.knob) << c.mouseX;
        EXPECT_DOUBLE_EQ(slider->GetValue().GetNumber(), c.value) << c.mouseX;
        EXPECT_DOUBLE_EQ(twice->GetValue().GetNumber(), 2 * c.value) << c.mouseX;
        EXPECT_EQ(KnobCentre(), osg::Vec3f(225 + c.knob, 810, 0));
    }
    EXPECT_EQ(slider->GetAnchorPoint(), osg::Vec3f()) << "the slider itself stays";
}

TEST_F(Slider, SetValueInsideTheBoundsMovesTheKnob) {
    // The cases build on each other: 5 puts the knob at 15/20 · 140 - 70 = 35, and the last three
    // values, out of bounds or NaN, must leave it there.
    const struct {
        double value;
        double knob;
    } cases[] = {{0, 0}, {10, 70}, {-10, -70}, {5, 35}, {15, 35}, {-10.5, 35}, {NAN, 35}};
    for (const auto& c : cases) {
        slider->SetValue(c.value);
        EXPECT_EQ(slider->GetKnobPosition(), c.knob) << c.value;
    }
    EXPECT_DOUBLE_EQ(ValueAfterUpdate(), 5.0);
}

TEST_F(Slider, NewBoundsKeepTheKnobAndChangeTheValueAtTheNextUpdate) {
    slider->SetMax(30);
    EXPECT_DOUBLE_EQ(slider->GetValue().GetNumber(), -10 + 71.0 / 140 * 20);
    EXPECT_EQ(slider->GetKnobPosition(), 1.0);
    // The knob keeps its share of 71/140, so the value becomes about 10.286 with bounds -10 and
    // 30, and about 15.214 with 0 and 30.
    EXPECT_DOUBLE_EQ(ValueAfterUpdate(), -10 + 71.0 / 140 * 40);
    slider->SetMin(0);
    EXPECT_DOUBLE_EQ(ValueAfterUpdate(), 71.0 / 140 * 30);
    EXPECT_EQ(slider->GetExportPoints().front(), osg::Vec3f(float(71.0 / 140 * 30), 0, 30));
}

TEST_F(Slider, EqualBoundsGiveTheirValueWithoutDividingByZero) {
    slider->SetMin(5);
    slider->SetMax(5);
    slider->SetValue(5);
    // Equal bounds leave no range to divide by, so the knob goes to the left end. Setting 4 is
    // refused as out of bounds.
    EXPECT_EQ(slider->GetKnobPosition(), -70.0);
    EXPECT_EQ(ValueAfterUpdate(), 5.0);
    slider->SetValue(4);
    EXPECT_EQ(slider->GetKnobPosition(), -70.0);
    Drag(1000, 0, true);
    EXPECT_EQ(slider->GetValue().GetNumber(), 5.0);
    double t = osg::PI;
    slider->GetPointAt(t);
    EXPECT_EQ(slider->GetValue().GetNumber(), 5.0);
}

TEST_F(Slider, BoundsInFallingOrderMakeAFallingSlider) {
    slider->SetMin(10);
    slider->SetMax(-10);
    slider->SetValue(5);
    // The share is (5 - 10) / (-10 - 10) = 0.25, so the knob stands at 0.25 · 140 - 70 = -35.
    EXPECT_EQ(slider->GetKnobPosition(), -35.0);
    EXPECT_DOUBLE_EQ(ValueAfterUpdate(), 5.0);
    // Bounds that are not finite are refused and the earlier ones stay.
    slider->SetMin(NAN);
    slider->SetMax(INFINITY);
    EXPECT_EQ(slider->GetMin(), 10.0);
    EXPECT_EQ(slider->GetMax(), -10.0);
}

TEST_F(Slider, CurveParameterSweepsTheValueWithoutMovingTheKnob) {
    // The parameter runs linearly from the lower bound at 0 to the upper bound at 2π, so π/2 gives
    // -10 + 20/4 = -5. The returned point stays the same; what changes is the value.
    const struct {
        double t;
        double value;
    } cases[] = {{0, -10}, {osg::PI, 0}, {2 * osg::PI, 10}, {osg::PI / 2, -5}};
    for (const auto& c : cases) {
        double t = c.t;
        EXPECT_EQ(slider->GetPointAt(t), osg::Vec3f(1, 0, 0));
        EXPECT_NEAR(slider->GetValue().GetNumber(), c.value, 1e-12) << c.t;
    }
    EXPECT_EQ(slider->GetKnobPosition(), 1.0);
    osg::Vec3f p(3, 4, 5);
    EXPECT_EQ(slider->GetNearestPoint(p), osg::Vec3f());
    EXPECT_EQ(slider->GetParameterOf(p), 0.0);
}

TEST_F(Slider, BatchModeChangesTheValueButNotThePicture) {
    slider->SetBatchFlag(true);
    Drag(1000, 0, true);
    EXPECT_EQ(slider->GetKnobPosition(), 1.0) << "no dragging while a locus samples";
    // In batch mode the value and the exported point follow at once, while knob, text and tree
    // entry wait for the first update after the mode is switched off.
    slider->SetValue(10);
    slider->Update();
    EXPECT_EQ(slider->GetValue().GetNumber(), 10.0);
    EXPECT_EQ(slider->GetExportPoints().front(), osg::Vec3f(10, -10, 10));
    EXPECT_EQ(KnobCentre(), osg::Vec3f(226, 810, 0));
    EXPECT_EQ(TextOf(*slider->GetOverlayText()), "   0.143");
    EXPECT_EQ(TreeText(*slider), "s:    0.143");

    slider->SetBatchFlag(false);
    slider->Update();
    EXPECT_EQ(KnobCentre(), osg::Vec3f(295, 810, 0));
    EXPECT_EQ(TextOf(*slider->GetOverlayText()), "  10.000");
}

TEST_F(Slider, HidingActsOnTheOverlay) {
    slider->SetHidden(true);
    EXPECT_EQ(slider->GetHudNode()->getNodeMask(), 0u);
    slider->SetValue(10);
    slider->SetHidden(false);
    EXPECT_NE(slider->GetHudNode()->getNodeMask(), 0u);
    EXPECT_EQ(TextOf(*slider->GetOverlayText()), "  10.000") << "showing updates the slider";
}

TEST_F(Slider, SavesKnobAndBoundsWithSixDigitsAndLoadsThemBack) {
    // Six significant digits are kept, so 1234567.8 is written as 1.23457e+006 and comes back as
    // 1234570. The exponent is expected with three digits.
    slider->Load(WriteTag("Name", "s") + WriteTag("SchiebWert", "12.345678") +
                 WriteTag("SchiebMin", "-2.5") + WriteTag("SchiebMax", "1234567.8"));
    const wxString text = slider->Save();
    EXPECT_EQ(GetTagValue("objekttyp", text), "Schieberegler");
    EXPECT_TRUE(text.EndsWith(WriteTag("SchiebWert", "12.3457") + WriteTag("SchiebMin", "-2.5") +
                              WriteTag("SchiebMax", "1.23457e+006")))
        << text;

    KynSchieberegler loaded;
    EXPECT_TRUE(loaded.Load(text));
    EXPECT_EQ(loaded.GetKind(), PointKind::TERM);
    EXPECT_EQ(loaded.GetKnobPosition(), 12.3457);
    EXPECT_EQ(loaded.GetMin(), -2.5);
    EXPECT_EQ(loaded.GetMax(), 1234570.0);
    // The end of the parameter range must give the loaded upper bound although no update has run
    // since Load.
    double t = 2 * osg::PI;
    loaded.GetPointAt(t);
    EXPECT_NEAR(loaded.GetValue().GetNumber(), 1234570.0, 1e-6) << "range recomputed";
}

TEST_F(Slider, KnobPositionFromAFileStaysOnTheBar) {
    KynSchieberegler loaded;
    loaded.Load(WriteTag("SchiebWert", "500") + WriteTag("SchiebMax", "1"));
    // 500 is cut to the right end of the bar, where the value equals the upper bound whatever the
    // lower one is.
    EXPECT_EQ(loaded.GetKnobPosition(), 70.0);
    loaded.Update();
    EXPECT_EQ(loaded.GetValue().GetNumber(), 1.0);
}
