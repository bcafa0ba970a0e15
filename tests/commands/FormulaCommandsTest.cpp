// The sphere, curve and surface commands on a document: the objects in order with names, terms,
// flags and ranges, the sliders found again, the faulty inputs that bring the dialog back, the
// names held by other objects or given to both parameters, and the one undo step of each.
#include <functional>

#include <gtest/gtest.h>

#include "commands/FormulaCommands.h"
#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "support/DocumentSteps.h"
#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

// Members are destroyed in reverse order, so the document, declared last, goes before the tree,
// the prompter and the settings guard. Keep it last when adding members.
struct FormulaCommandsTest : ::testing::Test {
    SettingsGuard settings;
    FakeObjectTree tree;
    FakePrompter prompter;
    Konstruktion document;

    // Keeps the order of the result's list, so the tests can compare the order of creation
    // together with the names.
    std::vector<wxString> Names(const FormulaResult& result) {
        std::vector<wxString> names;
        for (KynObject* object : result.listed)
            names.push_back(object->GetName());
        return names;
    }
    // The name must belong to an object of type T. A missing object and one of another type both
    // give null in the cast and are reported with the name.
    template <typename T> T& Named(const wxString& name) {
        auto* object = dynamic_cast<T*>(document.FindObjectByName(name));
        EXPECT_TRUE(object) << name;
        return *object;
    }
    // Undo fills both lists with what it removed. These tests look at the document instead, so the
    // lists are dropped.
    void Undo() {
        ObjectIndexList removed;
        std::vector<TreeItemId> items;
        document.Undo(removed, items);
    }
    // Casts to a reference, so an object that is no point ends the test with an exception and not
    // with a null pointer.
    static osg::Vec3f PositionOf(KynObject* object) {
        return dynamic_cast<KynPoint&>(*object).GetPosition();
    }
};

// The values in order: the term, two fields the height function leaves empty, the range of x, the
// range of y, the sample count and the two parameter names. Tests that need a faulty input copy
// this and change one field.
const SurfaceFormulaTexts HeightDefaults = {"x*y", "", "", "-5", "5", "-5", "5", "40", "x", "y"};

} // namespace

// The boundary point is the centre with the radius added to x: centre (1, 2, 3) and radius 4 give
// (5, 2, 3). The sign is kept, so -2 leads to (-2, 0, 0), and radius 0 puts both points on the
// same place but still builds.
TEST_F(FormulaCommandsTest, ASphereIsItsCentreAPointAtRadiusAlongXAndTheSphereAsOneStep) {
    const struct {
        SphereEquationTexts texts;
        osg::Vec3f centre, boundary;
    } cases[] = {
        {{"1", "2", "3", "4"}, {1, 2, 3}, {5, 2, 3}},
        {{"0", "0", "0", "-2"}, {0, 0, 0}, {-2, 0, 0}},
        {{"1e1", "+3", "5.", " 0 "}, {10, 3, 5}, {10, 3, 5}},
        {{"1,5", "0", "-0,25", "0,5"}, {1.5f, 0, -0.25f}, {2, 0, -0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.radius);
        // Starts each case with an empty document, so that its objects can be compared with the
        // whole list of the result.
        document.Clear();
        const FormulaResult result = BuildSphereFromEquation(document, c.texts);
        ASSERT_EQ(result.outcome, FormulaOutcome::Built);
        ASSERT_EQ(result.listed.size(), 3u);
        // The document holds exactly the three listed objects in the same order, so no helper
        // object was made without being listed.
        EXPECT_EQ(document.GetObjects(),
                  (KynObjectList{result.listed.begin(), result.listed.end()}));
        EXPECT_EQ(PositionOf(result.listed[0]), c.centre);
        EXPECT_EQ(PositionOf(result.listed[1]), c.boundary);
        EXPECT_TRUE(dynamic_cast<KynSphere*>(result.listed[2]));
        wxString label;
        ASSERT_TRUE(document.GetUndoLabel(label));
        EXPECT_EQ(label, "Kugel");
        // A single undo has to remove all three objects; one step for each would leave two of them
        // standing.
        Undo();
        EXPECT_TRUE(document.GetObjects().empty());
    }
    EXPECT_TRUE(prompter.messages.empty());
}

// The fields are checked in the order x, y, z, radius, and the first faulty one is named: with
// "2.5x" for y and "inf" for z the message is about y. A number read correctly can still be
// refused for its size, as 1e39 exceeds the largest float, about 3.4e38.
TEST_F(FormulaCommandsTest, ASphereOfTextsThatAreNoFiniteNumbersIsFaultyInputAndBuildsNothing) {
    const struct {
        SphereEquationTexts texts;
        const char* message;
    } cases[] = {
        {{"abc", "0", "0", "1"}, "Mittelpunkt (x) muss eine Zahl sein!"},
        {{"1,2,3", "0", "0", "1"}, "Mittelpunkt (x) muss eine Zahl sein!"},
        {{"", "0", "0", "1"}, "Mittelpunkt (x) muss eine Zahl sein!"},
        {{"0", "nan", "0", "1"}, "Mittelpunkt (y) muss eine Zahl sein!"},
        {{"0", "2.5x", "inf", "1"}, "Mittelpunkt (y) muss eine Zahl sein!"},
        {{"0", "0", "inf", "1"}, "Mittelpunkt (z) muss eine Zahl sein!"},
        {{"0x10", "0", "0", "1"}, "Mittelpunkt (x) muss eine Zahl sein!"},
        {{"1.2.3", "0", "0", "1"}, "Mittelpunkt (x) muss eine Zahl sein!"},
        {{"0", "0", "0", "2-"}, "Radius muss eine Zahl sein!"},
        {{"0", "0", "0", "1e39"}, "Diese Zahl ist zu gross fuer Radius!"},
        // Each a number, but the point at the radius lies beyond what the file holds.
        {{"3e38", "0", "0", "3e38"}, "Fehlerhafte Eingabe!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.centreX + " " + c.texts.radius);
        // The prompter collects messages over the whole test, so it is emptied to let the check
        // below demand exactly one for this case.
        prompter.messages.clear();
        EXPECT_EQ(BuildSphereFromEquation(document, c.texts).outcome, FormulaOutcome::FaultyInput);
        EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
    }
    // The document is not cleared between the cases, so an object or undo step left by any of them
    // would show here.
    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_TRUE(document.GetUndoStack().empty());
}

// The range reads as typed numbers: a decimal comma is the point, a text that is no number is
// named, not read by its leading number.
TEST_F(FormulaCommandsTest, ACurvesRangeTakesADecimalCommaAndRefusesWhatIsNoNumber) {
    // An empty message marks a row that must build; min and max count only there. The value -1e308
    // fits a double and is refused all the same, because the limit is that of a float.
    const struct {
        const char *from, *to;
        double min, max;
        const char* message;
    } cases[] = {
        {"0", "6,28", 0, 6.28, ""},
        {"-1,5", "2.5", -1.5, 2.5, ""},
        {"", "1", 0, 0, "Definitionsbereich von muss eine Zahl sein!"},
        {"0", "6.28x", 0, 0, "Definitionsbereich bis muss eine Zahl sein!"},
        {"0", "1,2,3", 0, 0, "Definitionsbereich bis muss eine Zahl sein!"},
        {"0", "1e39", 0, 0, "Diese Zahl ist zu gross fuer Definitionsbereich bis!"},
        {"-1e308", "0", 0, 0, "Diese Zahl ist zu gross fuer Definitionsbereich von!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.from) + " " + c.to);
        document.Clear();
        prompter.messages.clear();
        const FormulaResult result =
            BuildParametricCurve(document, {"cos(t)", "sin(t)", "0", "t", c.from, c.to});
        // The first character of an empty text is the terminating zero, so this is true just for
        // rows that expect a message.
        if (c.message[0]) {
            EXPECT_EQ(result.outcome, FormulaOutcome::FaultyInput);
            EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
            EXPECT_TRUE(document.GetObjects().empty());
            EXPECT_TRUE(document.GetUndoStack().empty());
            continue;
        }
        ASSERT_EQ(result.outcome, FormulaOutcome::Built);
        EXPECT_TRUE(prompter.messages.empty());
        // The limits read from the texts end up on the slider named after the parameter, so "6,28"
        // must arrive there as 6.28 and not as 6.
        EXPECT_DOUBLE_EQ(Named<KynSchieberegler>("t").GetMin(), c.min);
        EXPECT_DOUBLE_EQ(Named<KynSchieberegler>("t").GetMax(), c.max);
    }
}

// An expression field keeps the term language, where a comma separates arguments: one that does
// not parse is named and nothing is built.
TEST_F(FormulaCommandsTest, AnExpressionThatDoesNotParseBuildsNothing) {
    // Each of the three helpers fixes all fields but those under test, so a failure can only come
    // from the term passed in.
    const auto curve = [&](const wxString& x, const wxString& z) {
        // The range uses a decimal comma on purpose. It is valid there, while the same comma in
        // the term "1,5" of the surface below is an error.
        return BuildParametricCurve(document, {x, "sin(t)", z, "t", "0", "6,28"});
    };
    const auto height = [&](const wxString& f) {
        return BuildHeightFunction(document, {f, "", "", "-5", "5", "-5", "5", "40", "x", "y"});
    };
    const auto surface = [&](const wxString& y) {
        return BuildParametricSurface(document,
                                      {"t", y, "u", "-5", "5", "-5", "5", "40", "t", "u"});
    };
    const struct {
        // Wrapped in a function so that the build runs inside the loop, after the messages are
        // cleared, and not while the table is being set up.
        std::function<FormulaResult()> build;
        const char* message;
    } cases[] = {
        {[&] { return curve("cos(t", "t"); }, "Der Term \"cos(t\" ist fehlerhaft!"},
        {[&] { return curve("cos(t)", ""); }, "Der Term \"\" ist fehlerhaft!"},
        {[&] { return height("x*"); }, "Der Term \"x*\" ist fehlerhaft!"},
        {[&] { return surface("1,5"); }, "Der Term \"1,5\" ist fehlerhaft!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.messages.clear();
        EXPECT_EQ(c.build().outcome, FormulaOutcome::FaultyInput);
        EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
        EXPECT_TRUE(document.GetObjects().empty());
        EXPECT_TRUE(document.GetUndoStack().empty());
    }
    // The same helper with two good terms builds, which shows that the refusals came from the
    // terms and that the failed attempts left nothing in the way.
    EXPECT_EQ(curve("cos(t)", "t/2").outcome, FormulaOutcome::Built);
}

// The slider is made once and shared. The second curve finds it by its name, changes its range and
// adds only a term, a point and a locus of its own.
TEST_F(FormulaCommandsTest, ACurveTracesItsTermAndASecondOneReusesTheSliderUntilUndo) {
    const FormulaResult circle =
        BuildParametricCurve(document, {"cos(t)", "sin(t)", "0", "t", "0", "6.283185307179586"});
    ASSERT_EQ(circle.outcome, FormulaOutcome::Built);
    EXPECT_EQ(Names(circle), (std::vector<wxString>{"t", "phi", "P", "Graph_phi"}));
    // This reference is used until the first undo. After that the slider is looked up by name
    // again.
    auto& slider = Named<KynSchieberegler>("t");
    EXPECT_EQ(slider.GetMin(), 0);
    // The upper limit was given with 16 digits and comes back rounded to six significant ones.
    EXPECT_EQ(slider.GetMax(), 6.28319); // as the construction file holds it
    auto& term = Named<KynTerm>("phi");
    // The three texts are joined into a single vector term, whose only parameter is the slider's
    // name.
    EXPECT_EQ(term.GetTermString(), "vec(cos(t),sin(t),0)");
    EXPECT_EQ(term.GetParameterNames(), std::vector<wxString>{"t"});
    auto& locus = Named<KynLocus>("Graph_phi");
    ASSERT_TRUE(locus.IsDefined());
    // Makes sure that there are samples to look at; with an empty line the loop below would pass
    // without testing anything.
    ASSERT_GT(locus.GetCentreLine().size(), 10u);
    // The locus runs round the whole circle as soon as it is made.
    float lowestX = 1;
    for (const osg::Vec3f& sample : locus.GetCentreLine()) {
        EXPECT_NEAR(sample.length(), 1, 1e-4);
        EXPECT_NEAR(sample.z(), 0, 1e-6);
        lowestX = std::min(lowestX, sample.x());
    }
    // Samples of length 1 alone could all lie close together. Reaching x near -1, opposite the
    // start at (1, 0, 0), shows that the line goes round.
    EXPECT_LT(lowestX, -0.99f);
    // The new slider holds, shows and saves the value 1, as near as the file's knob position
    // gives it back: its point stands at t = 1.
    EXPECT_NEAR(slider.GetValue().GetNumber(), 1.0, 1e-5);
    EXPECT_EQ(slider.KnobValue(), slider.GetValue().GetNumber());
    EXPECT_EQ(slider.GetDisplayText(), "   1.000");
    // At t = 1 the point's x is cos(1), about 0.5403, so the point follows the slider's value and
    // not the start of its range.
    EXPECT_NEAR(PositionOf(document.FindObjectByName("P")).x(), std::cos(1.0), 1e-6);

    const FormulaResult second = BuildParametricCurve(document, {"t", "t*t", "1", "t", "-2", "2"});
    // No slider is listed since none was made, and the names already taken get a 2 at the end.
    EXPECT_EQ(Names(second), (std::vector<wxString>{"phi2", "P2", "Graph_phi2"}));
    EXPECT_EQ(slider.GetMin(), -2);
    EXPECT_EQ(slider.GetMax(), 2);
    // The new range is part of the curve's step: undo gives the old one back.
    Undo();
    EXPECT_EQ(document.GetObjectNames(), (std::vector<wxString>{"t", "phi", "P", "Graph_phi"}));
    EXPECT_EQ(Named<KynSchieberegler>("t").GetMin(), 0);
    // Compared with a tolerance because of the rounding: 6.28319 and 6.2831853 differ by about
    // 0.000005.
    EXPECT_NEAR(Named<KynSchieberegler>("t").GetMax(), 6.2831853, 1e-5);
    // The slider was made in the first curve's step, so this second undo takes it away together
    // with the curve.
    Undo();
    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_TRUE(prompter.messages.empty());
}

// The graph is drawn from a point at vec(x,y,f(x,y)). That term calls f by name and does not
// repeat its text, so f stays the one place where the function is written.
TEST_F(FormulaCommandsTest, AHeightFunctionIsAFunctionTermAHiddenPointTermAndASurface) {
    const FormulaResult result = BuildHeightFunction(document, HeightDefaults);
    ASSERT_EQ(result.outcome, FormulaOutcome::Built);
    EXPECT_EQ(Names(result), (std::vector<wxString>{"x", "y", "f", "f_p", "P", "Graph_f"}));
    for (const char* name : {"x", "y"}) {
        EXPECT_EQ(Named<KynSchieberegler>(name).GetMin(), -5);
        EXPECT_EQ(Named<KynSchieberegler>(name).GetMax(), 5);
    }
    EXPECT_EQ(Named<KynTerm>("f").GetParameterNames(), (std::vector<wxString>{"x", "y"}));
    auto& place = Named<KynTerm>("f_p");
    EXPECT_EQ(place.GetTermString(), "vec(x,y,f(x,y))");
    // The helper term is hidden and marked as auxiliary, while f itself stays visible because it
    // is what the user entered.
    EXPECT_TRUE(place.IsHidden());
    EXPECT_TRUE(place.IsAuxiliary());
    EXPECT_FALSE(Named<KynTerm>("f").IsHidden());
    auto& surface = Named<KynLocus>("Graph_f");
    // The text "40" arrives here as the number of sample rows.
    EXPECT_EQ(surface.GetSampleRows(), 40);
    EXPECT_FALSE(surface.IsCurve());
    Undo();
    EXPECT_TRUE(document.GetObjects().empty());
}

// The parameter names are checked first, then the ranges, then the sample count. So "abc" as a
// range end is reported before 4.5 samples, and a name held by Q before either. The counts 4 and
// 501 lie just outside the accepted 5 to 500.
TEST_F(FormulaCommandsTest, SurfaceNumbersAndParameterNamesAreCheckedBeforeAnythingIsBuilt) {
    const struct {
        SurfaceFormulaTexts texts;
        FormulaOutcome outcome;
        const char* message;
    } cases[] = {
        {{"t", "u", "0", "-5", "5", "-5", "5", "4.5", "t", "u"},
         FormulaOutcome::FaultyInput,
         "Stuetzpunkte muss eine ganze Zahl von 5 bis 500 sein!"},
        {{"t", "u", "0", "-5", "5", "-5", "5", "-3", "t", "u"},
         FormulaOutcome::FaultyInput,
         "Stuetzpunkte muss eine ganze Zahl von 5 bis 500 sein!"},
        {{"t", "u", "0", "-5", "5", "-5", "5", "4", "t", "u"},
         FormulaOutcome::FaultyInput,
         "Stuetzpunkte muss eine ganze Zahl von 5 bis 500 sein!"},
        {{"t", "u", "0", "-5", "5", "-5", "5", "501", "t", "u"},
         FormulaOutcome::FaultyInput,
         "Stuetzpunkte muss eine ganze Zahl von 5 bis 500 sein!"},
        {{"t", "u", "0", "-5", "5", "-5", "5", "", "t", "u"},
         FormulaOutcome::FaultyInput,
         "Stuetzpunkte muss eine Zahl sein!"},
        {{"t", "u", "0", "-5", "5", "-5", "5", "1e39", "t", "u"},
         FormulaOutcome::FaultyInput,
         "Diese Zahl ist zu gross fuer Stuetzpunkte!"},
        {{"t", "u", "0", "-5", "5", "1,2,3", "5", "40", "t", "u"},
         FormulaOutcome::FaultyInput,
         "u von muss eine Zahl sein!"},
        {{"t", "u", "0", "-5", "abc", "-5", "5", "4.5", "t", "u"},
         FormulaOutcome::FaultyInput,
         "t bis muss eine Zahl sein!"},
        {{"t", "u", "0", "-5", "5", "-5", "5x", "40", "t", "u"},
         FormulaOutcome::FaultyInput,
         "u bis muss eine Zahl sein!"},
        // The name conflict wins over a faulty number.
        {{"t", "u", "0", "-5", "5", "-5", "5", "4.5", "t", "Q"},
         FormulaOutcome::Refused,
         "Es existiert bereits ein Objekt Q, das aber kein Schieberegler ist! Bitte benennen Sie "
         "dieses um, bevor Sie weitermachen!"},
        // One slider cannot drive the surface in both directions.
        {{"t", "u", "0", "-5", "5", "-5", "5", "40", "t", " t"},
         FormulaOutcome::Refused,
         "Das Objekt konnte nicht erzeugt werden: t kommt mehrfach vor, die Konstruktion braucht "
         "aber verschiedene Objekte!"},
    };
    DocumentSteps steps(document);
    // Q is a point, so it holds a name that a slider would need. Asking for a parameter "Q" must
    // be refused and must not replace or rename it.
    document.RenameObject(steps.Point(1, 2, 3), "Q");
    // Counted after Q is made and renamed, so that any further step could only come from the
    // refused builds below.
    const size_t undoSteps = document.GetUndoStack().size();
    for (const auto& c : cases) {
        prompter.messages.clear();
        EXPECT_EQ(BuildParametricSurface(document, c.texts).outcome, c.outcome);
        EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
    }
    SurfaceFormulaTexts height = HeightDefaults;
    // The height function has to apply the same two name rules: first a name held by an object
    // that is no slider, then, below, "y" given for both parameters.
    height.parameter1 = "Q";
    prompter.messages.clear();
    EXPECT_EQ(BuildHeightFunction(document, height).outcome, FormulaOutcome::Refused);
    EXPECT_EQ(prompter.messages.size(), 1u);
    height.parameter1 = height.parameter2;
    prompter.messages.clear();
    EXPECT_EQ(BuildHeightFunction(document, height).outcome, FormulaOutcome::Refused);
    EXPECT_EQ(prompter.messages.size(), 1u);
    // One check for all refusals above: neither a slider made early nor any other leftover may
    // remain beside Q.
    EXPECT_EQ(document.GetObjectNames(), std::vector<wxString>{"Q"});
    EXPECT_EQ(document.GetUndoStack().size(), undoSteps);

    const FormulaResult surface = BuildParametricSurface(
        document, {"cos(t)", "sin(t)", "u", "0", "6.28", "-1", "1", "7", "t", "u"});
    // Valid input builds at once after all the refusals, with both sliders ahead of the term that
    // depends on them.
    EXPECT_EQ(Names(surface), (std::vector<wxString>{"t", "u", "phi", "P", "Graph_phi"}));
    EXPECT_EQ(Named<KynLocus>("Graph_phi").GetSampleRows(), 7);
}

// The height function's fields are named by their labels, "bis" by its variable; its numbers
// take a decimal comma, its sample count any whole number a locus takes, written as it may be.
TEST_F(FormulaCommandsTest, AHeightFunctionsNumbersAreNamedByTheirLabels) {
    // Rows without a message must build. Their counts "5", "4e1" and "40,0" are all whole numbers,
    // whatever their spelling, and 5 is the lowest accepted. "-5,0," has two commas and is no
    // number, and 4e38 is beyond a float.
    const struct {
        SurfaceFormulaTexts texts;
        const char* message;
        // One limit from each range, the lower of x and the upper of y, is enough to show that the
        // two ranges are not mixed up. Rows with a message do not use these values.
        double xMin, yMax;
        int samples;
    } cases[] = {
        {{"x*y", "", "", "-1,5", "5", "-5", "2,5", "5", "x", "y"}, "", -1.5, 2.5, 5},
        {{"x*y", "", "", "-5", "5", "-5", "5", "4e1", "x", "y"}, "", -5, 5, 40},
        {{"x*y", "", "", "-5", "5", "-5", "5", "40,0", "x", "y"}, "", -5, 5, 40},
        {{"x*y", "", "", "a", "5", "-5", "5", "40", "x", "y"},
         "x von muss eine Zahl sein!",
         0,
         0,
         0},
        {{"x*y", "", "", "-5", "", "-5", "5", "40", "x", "y"},
         "x bis muss eine Zahl sein!",
         0,
         0,
         0},
        {{"x*y", "", "", "-5", "5", "-5,0,", "5", "40", "x", "y"},
         "y von muss eine Zahl sein!",
         0,
         0,
         0},
        {{"x*y", "", "", "-5", "5", "-5", "4e38", "40", "x", "y"},
         "Diese Zahl ist zu gross fuer y bis!",
         0,
         0,
         0},
        {{"x*y", "", "", "-5", "5", "-5", "5", "0", "x", "y"},
         "Stuetzpunkte muss eine ganze Zahl von 5 bis 500 sein!",
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The sliders of the case before must go, or the next one would find and reuse them and a
        // faulty one would not leave an empty document.
        document.Clear();
        prompter.messages.clear();
        const FormulaResult result = BuildHeightFunction(document, c.texts);
        if (c.message[0]) {
            EXPECT_EQ(result.outcome, FormulaOutcome::FaultyInput);
            EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
            EXPECT_TRUE(document.GetObjects().empty());
            continue;
        }
        ASSERT_EQ(result.outcome, FormulaOutcome::Built);
        EXPECT_TRUE(prompter.messages.empty());
        EXPECT_DOUBLE_EQ(Named<KynSchieberegler>("x").GetMin(), c.xMin);
        EXPECT_DOUBLE_EQ(Named<KynSchieberegler>("y").GetMax(), c.yMax);
        // The count is read back from the locus, so "4e1" has to arrive as 40 and not as the 4 it
        // begins with.
        EXPECT_EQ(Named<KynLocus>("Graph_f").GetSampleRows(), c.samples);
    }
}
