// What a user types into the dialogs and the command line, imports or sets in the configuration
// comes back as it was: texts that would break the file are refused or cut where they are typed,
// numbers the file cannot hold are refused, new sliders hold one value, and every input keeps the
// command histories' rules (saved, loaded and saved again the same bytes; undo gives back the
// texts from before), for tables of hostile inputs, random ones and the fuzz target's seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "document/Konstruktion.h"
#include "document/PolygonImport.h"
#include "fuzz/FuzzBodies.h"
#include "objects/KynPoint.h"
#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "support/SourceTree.h"
#include "support/TypedInputs.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

using I = TypedInput;

const char* const InjectedObject = "#1</TermString><PosX>7</PosX></objekte><objekte><Name>Q</Name>"
                                   "<objekttyp>Punkt</objekttyp>";
const char* const InjectedParameter = "u</ParameterNames><PosX>3</PosX>";

struct TypedInputsTest : ::testing::Test {
    SettingsGuard settings;
    FakeObjectTree tree;
    FakePrompter prompter;
    Konstruktion document;

    TypedInputsTest() { BuildTypedInputStart(document); }

    // The input leaves the construction's rules kept; answers the objects it added.
    std::vector<wxString> Run(I input, std::vector<wxString> fields) {
        const std::vector<wxString> before = document.GetObjectNames();
        const Faults faults = RunTypedInput(document, input, fields);
        EXPECT_TRUE(faults.empty()) << FaultText(faults);
        std::vector<wxString> added = document.GetObjectNames();
        added.erase(added.begin(), added.begin() + std::ptrdiff_t(before.size()));
        return added;
    }
    // The construction as a file gives back, loaded into a fresh document.
    std::unique_ptr<Konstruktion> Reloaded() {
        auto fresh = std::make_unique<Konstruktion>();
        EXPECT_TRUE(fresh->LoadFileText(document.BuildFileText()));
        return fresh;
    }
    template <typename T> T* Named(const wxString& name, Konstruktion* in = nullptr) {
        return dynamic_cast<T*>((in ? in : &document)->FindObjectByName(name));
    }
};

} // namespace

TEST_F(TypedInputsTest, TextsThatWouldBreakTheFileAreCutOrRefusedWhereTheyAreTyped) {
    const struct {
        I input;
        std::vector<wxString> fields;
        // Objects the input adds; the first term among them holds the text.
        size_t added;
        wxString termText;
    } cases[] = {
        {I::NewTerm, {InjectedObject, "", ""}, 1, "#1"},
        {I::EditTerm, {InjectedObject, ""}, 0, "#1"},
        {I::CommandLine, {wxString("X=Term(") + InjectedObject + ")"}, 1, "#1"},
        {I::NewTerm, {"1", "", "a</ParameterNames><Hidden>1</Hidden>"}, 0, "A*2"},
        {I::EditTerm, {"2", "a,b\nc"}, 0, "A*2"},
        {I::Curve, {"u", "0", "0", InjectedParameter, "0", "1"}, 0, "A*2"},
        {I::HeightFunction, {"x*y", "-5", "5", "-5", "5", "4", InjectedParameter, "y"}, 0, "A*2"},
        {I::Surface, {"t", "u", "0", "-5", "5", "-5", "5", "4", "t", InjectedParameter}, 0, "A*2"},
        {I::Equation,
         {"0", "1", "1", "x</TypischeEingabeterme><PosX>5</PosX>", "0", "0", "1", "0", "0"},
         0,
         "A*2"},
        {I::Equation, {"0", "1", "1", "1", "2", "3", "0", "0", "x>0"}, 0, "A*2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + " | " + c.fields[c.fields.size() > 3 ? 3 : 0]);
        prompter.messages.clear();
        const std::vector<wxString> added = Run(c.input, c.fields);
        EXPECT_EQ(added.size(), c.added);
        KynTerm* term = Named<KynTerm>(added.empty() ? "T" : added[0]);
        ASSERT_TRUE(term);
        EXPECT_EQ(term->GetTermString(), c.termText);
        // The user hears why the text was cut or refused.
        EXPECT_EQ(prompter.messages.size(), 1u);
        // What was typed comes back from the file as it is held: no object appears.
        std::unique_ptr<Konstruktion> reloaded = Reloaded();
        EXPECT_EQ(reloaded->GetObjectNames(), document.GetObjectNames());
        EXPECT_EQ(Named<KynTerm>(term->GetName(), reloaded.get())->GetTermString(), c.termText);
        EXPECT_EQ(Named<KynTerm>(term->GetName(), reloaded.get())->GetParameterNames(),
                  term->GetParameterNames());
        document.Clear();
        BuildTypedInputStart(document);
    }
}

// Blanks around a typed term mean nothing to the term, and the file would drop them: they are
// dropped where the term is kept, so that it reads back as it is held.
TEST_F(TypedInputsTest, TypedTermsOfAnEquationAreKeptAsTypedAndReadBack) {
    const struct {
        std::vector<wxString> fields;
        std::vector<wxString> kept;
    } cases[] = {
        {{"0", "1", "1", "a+1", "2", "3", "0", "0", "1"}, {"a+1", "2", "3", "0", "0", "1"}},
        {{"\3", "1", "1", "a ", " 2", "3\t", "4"}, {"a", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept[0]);
        const std::vector<wxString> added = Run(I::Equation, c.fields);
        KynObject* result = nullptr;
        for (const wxString& name : added)
            if (!document.FindObjectByName(name)->GetTypicalInputTerms().empty())
                result = document.FindObjectByName(name);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->GetTypicalInputTerms(), c.kept);
        EXPECT_EQ(Reloaded()->FindObjectByName(result->GetName())->GetTypicalInputTerms(), c.kept);
    }
}

TEST_F(TypedInputsTest, ANewParameterSliderHoldsShowsAndSavesTheValueOne) {
    EXPECT_EQ(Run(I::HeightFunction, {"x^2+y^2", "-5", "5", "-5", "5", "40", "x", "y"}).size(), 6u);
    std::unique_ptr<Konstruktion> reloaded = Reloaded();
    for (const char* name : {"x", "y"}) {
        SCOPED_TRACE(name);
        auto* slider = Named<KynSchieberegler>(name);
        ASSERT_TRUE(slider);
        EXPECT_DOUBLE_EQ(slider->GetValue().GetNumber(), 1.0);
        EXPECT_EQ(slider->GetDisplayText(), "   1.000");
        auto* loaded = Named<KynSchieberegler>(name, reloaded.get());
        loaded->Update();
        EXPECT_NEAR(loaded->GetValue().GetNumber(), 1.0, 1e-5);
    }
    // The point on the surface stands at f(1, 1) = 2 in memory and after loading.
    auto* point = Named<KynPoint>("P");
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->GetPosition().z(), 2.0, 1e-6);
    // A range that leaves out 1 keeps the knob: the slider still shows what it holds.
    Run(I::Curve, {"s", "0", "0", "s", "3", "5"});
    auto* s = Named<KynSchieberegler>("s");
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->GetValue().GetNumber(), s->KnobValue());
    EXPECT_EQ(s->GetDisplayText(), wxString::Format("%8.3f", s->KnobValue()));
}

TEST_F(TypedInputsTest, AReusedSlidersRangeAndAHiddenOriginAreUndoneWithTheirStep) {
    // Each input's own undo is checked by Run: the slider t gets the curve's range, the origin
    // point O is hidden by a form that hides its auxiliary objects.
    Run(I::Curve, {"t", "0", "0", "t", "-1", "3"});
    EXPECT_EQ(Named<KynSchieberegler>("t")->GetMax(), 3);
    Run(I::CommandLine, {"O=(0,0,0)"});
    Run(I::Equation, {"\1", "0", "0", "1", "2", "3", "0", "0", "1", "1", "0", "0"});
    EXPECT_TRUE(document.FindObjectByName("O")->IsHidden());
}

TEST_F(TypedInputsTest, NumbersTheFileCannotHoldAreRefusedAndNothingIsBuilt) {
    const wxString faulty = "Fehlerhafte Eingabe!";
    const struct {
        I input;
        std::vector<wxString> fields;
        wxString message;
    } cases[] = {
        {I::CommandLine, {"r=SR(1,0,1e39)"}, faulty},
        {I::CommandLine, {"r=SR(1,-1e308,1e308)"}, faulty},
        {I::CommandLine, {"X=(1e39,0,0)"}, faulty},
        {I::CommandLine, {"X=Punkt(0,-4e38,0)"}, faulty},
        {I::CommandLine, {"v=Vektor(1,2,1e39,A)"}, faulty},
        {I::Equation,
         {"0", "0", "1", "1e39", "0", "0", "1", "0", "0"},
         "Diese Zahl ist zu gross fuer Stuetzvektor (x)!"},
        {I::Equation, {"0", "0", "1", "3e38", "0", "0", "3e38", "0", "0"}, faulty},
        {I::Equation, {"\3", "0", "1", "1e-38", "0", "0", "1e38"}, faulty},
        {I::Curve,
         {"t", "0", "0", "t", "0", "1e39"},
         "Diese Zahl ist zu gross fuer Definitionsbereich bis!"},
        {I::Curve,
         {"t", "0", "0", "t", "-1e308", "0"},
         "Diese Zahl ist zu gross fuer Definitionsbereich von!"},
        {I::Surface,
         {"t", "u", "0", "-1e308", "1e308", "-5", "5", "4", "t", "u"},
         "Diese Zahl ist zu gross fuer t von!"},
        {I::HeightFunction,
         {"x", "-5", "5", "-5", "4e38", "4", "x", "y"},
         "Diese Zahl ist zu gross fuer y bis!"},
        {I::PolygonImport, {"Polygon[{{1e39,0,0},{1,0,0},{0,1,0}}]", "0.1", "0.1"}, faulty},
        {I::PolygonImport, {"Polygon[{{1,0,0},{0,1,0},{0,0,1}}]", "1e39", "0.1"}, faulty},
        {I::PolygonImport, {"Polygon[{{1,0,0},{0,1,0},{0,0,1}}]", "0.1", "0"}, faulty},
    };
    const std::vector<wxString> names = document.GetObjectNames();
    const size_t steps = document.GetUndoStack().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + " " + (c.fields.size() > 4 ? c.fields[4] : wxString()));
        prompter.messages.clear();
        Run(c.input, c.fields);
        EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
        EXPECT_EQ(document.GetObjectNames(), names);
        EXPECT_EQ(document.GetUndoStack().size(), steps);
    }
    // Bounds beyond the float range never reach a slider, however they are set.
    auto* t = Named<KynSchieberegler>("t");
    t->SetMin(-1e308);
    t->SetMax(1e39);
    t->Update();
    EXPECT_EQ(t->GetMin(), -10);
    EXPECT_EQ(t->GetMax(), 10);
    EXPECT_TRUE(std::isfinite(t->GetValue().GetNumber()));
    // Numbers at the ends of the float range are fine.
    Run(I::CommandLine, {"r=SR(1,-3e38,3e38)"});
    EXPECT_DOUBLE_EQ(Named<KynSchieberegler>("r")->GetMax(), 3e38);
}

TEST_F(TypedInputsTest, ImportSizesBelowZeroAreRefusedWithAWordWhy) {
    const std::vector<wxString> names = document.GetObjectNames();
    for (const auto& [pointSize, edgeSize] : {std::pair("-0,5", "0,1"), std::pair("0,1", "-1")}) {
        prompter.messages.clear();
        Run(I::PolygonImport, {"Polygon[{{1,0,0},{0,1,0},{0,0,1}}]", pointSize, edgeSize});
        EXPECT_EQ(prompter.messages,
                  std::vector<wxString>{"Groesse und Dicke koennen nicht kleiner als 0 sein!"});
        EXPECT_EQ(document.GetObjectNames(), names);
    }
}

TEST_F(TypedInputsTest, ImportedCornersAreDrawnAtTheirSizeFromTheStart) {
    const std::vector<wxString> added =
        Run(I::PolygonImport, {"Polygon[{{0,0,0},{1,0,0},{0,1,0}}]", "0.25", "0.125"});
    ASSERT_EQ(added.size(), 7u);
    std::unique_ptr<Konstruktion> reloaded = Reloaded();
    for (const wxString& name : {added[0], added[1], added[2]}) {
        auto* corner = Named<KynPoint>(name);
        ASSERT_TRUE(corner) << name;
        EXPECT_FLOAT_EQ(corner->GetSize(), 0.25f);
        EXPECT_DOUBLE_EQ(corner->GetLabel().fontSize, 4 * corner->GetSize());
        EXPECT_DOUBLE_EQ(Named<KynPoint>(name, reloaded.get())->GetLabel().fontSize,
                         corner->GetLabel().fontSize);
    }
}

TEST_F(TypedInputsTest, SizesOfZeroInTheConfigurationGiveTheDefaults) {
    const wxString zeros =
        "<DoubleValues>\n<Punktgr>\n0\n</Punktgr>\n<Geradengr>\n0\n</Geradengr>\n"
        "<Vektorgr>\n0\n</Vektorgr>\n</DoubleValues>\n";
    const std::vector<wxString> added = Run(I::Settings, {zeros});
    ASSERT_EQ(added.size(), 3u);
    EXPECT_FLOAT_EQ(document.FindObjectByName(added[0])->GetSize(), 0.15f);
    EXPECT_FLOAT_EQ(document.FindObjectByName(added[1])->GetSize(), 0.05f);
    EXPECT_FLOAT_EQ(document.FindObjectByName(added[2])->GetSize(), 0.04f);
}

// Inputs put together from hostile pieces: tags, line breaks, separators, names of the start
// construction, numbers at and beyond the ends of the float range.
TEST_F(TypedInputsTest, RandomHostileInputsKeepTheRoundTrip) {
    const char* const pieces[] = {
        "t",      "x",          "A",         "T",       "1",   "-2.5",    "1e39",
        "-1e308", "3e38",       "0",         ",",       "(",   ")",       "*",
        "+",      "vec(1,2,3)", "<",         ">",       "\n",  "</PosX>", "<Name>Q</Name>",
        " ",      "O",          "Polygon[{", "{1,2,3}", "}]",  "=SR(",    "=(",
        "1e-50",  "</objekte>", "cos(t)",    "..",      "\xe4"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        document.Clear();
        BuildTypedInputStart(document);
        for (int step = 0; step < 10; ++step) {
            const auto input = static_cast<I>(random() % unsigned(I::Count));
            std::vector<wxString> fields;
            for (int f = 0; f < 12; ++f) {
                wxString field;
                for (unsigned n = random() % 4; n > 0; --n)
                    field += wxString::FromUTF8(pieces[random() % std::size(pieces)]);
                fields.push_back(field);
            }
            const Faults faults = RunTypedInput(document, input, fields);
            ASSERT_TRUE(faults.empty())
                << int(input) << ": " << FaultText(faults) << " from "
                << wxJoin(wxArrayString(fields.size(), fields.data()), '|', '\0');
        }
    }
}

TEST_F(TypedInputsTest, TheFuzzTargetsSeedsRunCleanly) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             TestDataDir() / ".." / ".." / "fuzz" / "corpus" / "typed_inputs")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        RunTypedInputs(bytes.str());
        ++seeds;
    }
    EXPECT_GE(seeds, 9);
}
