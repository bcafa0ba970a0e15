// The sphere, curve and surface commands from the menu through their real dialogs: faulty numbers
// bring the dialog back with the texts kept, Cancel then builds nothing, and what is built joins
// the object list in order.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/FrameIds.h"
#include "objects/KynPoint.h"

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
    answers = {{{10252, "1,5"}, {10253, "2"}, {10254, "3"}, {10255, "4"}}};
    Menu(SphereEquationId);
    EXPECT_EQ(shown, (std::vector<std::vector<wxString>>{{"", ""}, {"1,5", "4"}}));
    EXPECT_EQ(prompter.asked, (std::vector<wxString>{"dialog|Kugel", "Message|Fehlerhafte Eingabe!",
                                                     "dialog|Kugel"}));
    EXPECT_TRUE(frame->Document.GetObjects().empty());

    shown.clear();
    Script({10252, 10255});
    answers = {{{10252, "1,5"}}, {{10252, "1"}, {10253, "2"}, {10254, "3"}, {10255, "4"}}};
    Menu(SphereEquationId);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ListRows(), (std::vector<wxString>{"P", "P2", "KU"}));
    auto* boundary = dynamic_cast<KynPoint*>(frame->Document.GetObjects().at(1));
    ASSERT_TRUE(boundary);
    EXPECT_EQ(boundary->GetPosition(), osg::Vec3f(5, 2, 3));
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
    answers = {{{10268, "t"}, {10269, "u"}, {10270, "0"}, {10275, "4.5"}}};
    Menu(ParametricSurfaceId);
    EXPECT_EQ(shown, (std::vector<std::vector<wxString>>{{"40"}, {"4.5"}}));
    EXPECT_EQ(ListRows().size(), 7u);
}
