// The sphere, curve and surface commands from the menu through their real dialogs: faulty numbers
// bring the dialog back with the texts kept, Cancel then builds nothing, what is built joins the
// object list in order and is drawn at once.
#include <algorithm>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/FrameIds.h"
#include "objects/KynPoint.h"
#include "support/gui/ViewPixels.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"

namespace {

struct FormulaCommandsFrameTest : FrameTest {
    // Each run of the dialog shows its fields' texts, then types the next answer (id and text
    // pairs) and ends with OK; with no answers left it cancels.
    std::vector<std::vector<std::pair<int, wxString>>> answers;
    std::vector<std::vector<wxString>> shown;

    void Script(std::vector<int> watched) {
        prompter.dialogScript = [this, watched, next = size_t(0)](wxDialog& dialog) mutable {
            dialog.TransferDataToWindow();
            std::vector<wxString> texts;
            for (int id : watched)
                texts.push_back(wxDynamicCast(dialog.FindWindow(id), wxTextCtrl)->GetValue());
            shown.push_back(texts);
            if (next == answers.size())
                return int(wxID_CANCEL);
            for (const auto& [id, text] : answers[next++])
                wxDynamicCast(dialog.FindWindow(id), wxTextCtrl)->ChangeValue(text);
            dialog.TransferDataFromWindow();
            return int(wxID_OK);
        };
    }
};

} // namespace

TEST_F(FormulaCommandsFrameTest, AFaultySphereComesBackWithItsTextsAndCancelBuildsNothing) {
    Script({10252, 10255});
    answers = {{{10252, "1,2,3"}, {10253, "2"}, {10254, "3"}, {10255, "4"}}};
    Menu(SphereEquationId);
    EXPECT_EQ(shown, (std::vector<std::vector<wxString>>{{"", ""}, {"1,2,3", "4"}}));
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{"dialog|Kugel", "Message|Mittelpunkt (x) muss eine Zahl sein!",
                                     "dialog|Kugel"}));
    EXPECT_TRUE(frame->Document.GetObjects().empty());

    // A decimal comma is the point.
    shown.clear();
    prompter.asked.clear();
    Script({10252, 10255});
    answers = {{{10252, "1"}, {10253, "2"}, {10254, "3"}, {10255, "abc"}}, {{10255, "1,5"}}};
    Menu(SphereEquationId);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(prompter.asked,
              (std::vector<wxString>{"dialog|Kugel", "Message|Radius muss eine Zahl sein!",
                                     "dialog|Kugel"}));
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P", "P2", "KU"}));
    auto* boundary = dynamic_cast<KynPoint*>(frame->Document.GetObjects().at(1));
    ASSERT_TRUE(boundary);
    EXPECT_EQ(boundary->GetPosition(), osg::Vec3f(2.5f, 2, 3));
    wxString label;
    ASSERT_TRUE(frame->Document.GetUndoLabel(label));
    EXPECT_EQ(label, "Kugel");
}

TEST_F(FormulaCommandsFrameTest, CurvesListTheirObjectsAndAReusedSliderOnlyOnce) {
    Script({10000});
    answers = {{{10000, "t"},
                {10257, "cos(t)"},
                {10258, "sin(t)"},
                {10259, "0"},
                {10440, "0"},
                {10441, "6.28"}}};
    Menu(ParametricCurveId);
    Script({10000});
    answers = {
        {{10000, "t"}, {10257, "t"}, {10258, "0"}, {10259, "0"}, {10440, "-1"}, {10441, "1"}}};
    Menu(ParametricCurveId);
    EXPECT_EQ(ListRows(),
              (std::vector<wxString>{"t", "phi", "P", "Graph_phi", "phi2", "P2", "Graph_phi2"}));
    // The surface dialog comes back after a faulty sample count, with the count as typed.
    Script({10275});
    shown.clear();
    prompter.asked.clear();
    answers = {{{10268, "t"}, {10269, "u"}, {10270, "0"}, {10275, "4.5"}}};
    Menu(ParametricSurfaceId);
    EXPECT_EQ(shown, (std::vector<std::vector<wxString>>{{"40"}, {"4.5"}}));
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{
                                  "dialog|Parametrische Flaeche",
                                  "Message|Stuetzpunkte muss eine ganze Zahl von 5 bis 500 sein!",
                                  "dialog|Parametrische Flaeche"}));
    EXPECT_EQ(ListRows().size(), 7u);
}

// The range's "bis" takes a decimal comma: the slider runs to 6.28, not to the 6 before the comma.
TEST_F(FormulaCommandsFrameTest, ACurvesRangeTakesADecimalComma) {
    Script({10441});
    answers = {{{10000, "t"},
                {10257, "cos(t)"},
                {10258, "sin(t)"},
                {10259, "0"},
                {10440, "0"},
                {10441, "6,28"}}};
    Menu(ParametricCurveId);
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"dialog|Parametrische Kurve"});
    auto* slider = dynamic_cast<KynSchieberegler*>(frame->Document.FindObjectByName("t"));
    ASSERT_TRUE(slider);
    EXPECT_DOUBLE_EQ(slider->GetMax(), 6.28);
    EXPECT_EQ(slider->GetMin(), 0);
}

// The helix of the "Typische Aufgaben" menu is drawn as soon as OK is pressed, and its slider
// shows the value the helix's point stands at; the surfaces appear at once as well.
TEST_F(FormulaCommandsFrameTest, CurvesAndSurfacesAreDrawnAtOnceWithTheirSlidersValues) {
    Enlarge(*frame);
    Konstruktion& document = frame->Document;
    document.ShowAxes(false);
    Script({10000});
    answers = {{{10000, "t"},
                {10257, "3*cos(t)"},
                {10258, "3*sin(t)"},
                {10259, "t/2"},
                {10440, "0"},
                {10441, "12.56"}}};
    Menu(ParametricCurveId);
    auto* slider = dynamic_cast<KynSchieberegler*>(document.FindObjectByName("t"));
    ASSERT_TRUE(slider);
    // 1, as near as the file's knob position gives it back.
    EXPECT_NEAR(slider->GetValue().GetNumber(), 1.0, 1e-5);
    EXPECT_EQ(slider->GetDisplayText(), "   1.000");
    auto* point = dynamic_cast<KynPoint*>(document.FindObjectByName("P"));
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->GetPosition().z(), 0.5, 1e-6);
    auto* helix = dynamic_cast<KynLocus*>(document.FindObjectByName("Graph_phi"));
    ASSERT_TRUE(helix);
    ASSERT_FALSE(helix->GetCentreLine().empty());
    EXPECT_NEAR(helix->GetCentreLine().back().z(), 6.28, 1e-4);

    // The red curve covers rows from its lowest turn to its highest.
    const wxImage shown = frame->Canvas->ReadView();
    int top = shown.GetHeight(), bottom = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x) {
            const Colour c = At(shown, x, y);
            if (c.r > c.g + 60 && c.r > c.b + 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    EXPECT_GT(CountPixelsOfHue(shown, {1, 0, 0, 1}), 500);
    EXPECT_GT(bottom - top, 100);

    // A height function over the defaults: its sliders show 1, its surface is sampled at once.
    document.Clear();
    frame->RefillObjectList();
    Script({10263});
    answers = {{{10263, "x^2+y^2"}}};
    Menu(HeightFunctionId);
    for (const char* name : {"x", "y"}) {
        auto* variable = dynamic_cast<KynSchieberegler*>(document.FindObjectByName(name));
        ASSERT_TRUE(variable) << name;
        EXPECT_EQ(variable->GetDisplayText(), "   1.000");
    }
    auto* surface = dynamic_cast<KynLocus*>(document.FindObjectByName("Graph_f"));
    ASSERT_TRUE(surface);
    float highest = 0;
    for (const auto& row : surface->GetPositions())
        for (const osg::Vec3f& sample : row)
            highest = std::max(highest, sample.z());
    EXPECT_FLOAT_EQ(highest, 50.0f);
}
