// Lines and planes from equations on a real document: for each form in number mode the points'
// places, the list order, the result's form and the hidden auxiliaries; the origin "O" reused,
// replaced or made; one undo for all; the numbers a form refuses; term mode's texts.
#include <gtest/gtest.h>

#include "dialogs/rules/EquationConstruction.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "terms/KynTerm.h"

namespace {

struct EquationConstructionTest : DocumentTest {
    FakePrompter prompter;
    std::vector<wxString> appended;

    KynObject* Build(EquationForm form, std::vector<wxString> texts, bool termMode = false,
                     bool showAuxiliary = true) {
        appended.clear();
        return BuildFromEquation(document, {form, std::move(texts), termMode, showAuxiliary},
                                 [this](const wxString& name) { appended.push_back(name); });
    }
    // The objects made by the last build, in list order.
    std::vector<KynObject*> Made(size_t before) {
        const KynObjectList& objects = document.GetObjects();
        return {objects.begin() + before, objects.end()};
    }
    static osg::Vec3f At(KynObject* object) {
        return dynamic_cast<KynPoint*>(object)->GetPosition();
    }
    KynPoint* AddPointAt(const wxString& name, const osg::Vec3f& position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPositionQuiet(position);
        return Add(std::move(point), name);
    }
};

} // namespace

TEST_F(EquationConstructionTest, EachFormInNumbersPlacesItsPointsAndBuildsInOrder) {
    const struct {
        EquationForm form;
        std::vector<wxString> texts;
        std::vector<osg::Vec3f> points;
        // Types after the points: the origin, then the result and vectors in creation order.
        std::vector<int> types;
        int result;
        int constructedAs;
    } cases[] = {
        {EquationForm::LineParametric,
         {"1", "2", "3", "0", "0", "1"},
         {{1, 2, 3}, {1, 2, 4}},
         {KYN_POINT, KYN_LINE, KYN_VECTOR, KYN_VECTOR},
         1,
         1},
        {EquationForm::PlaneParametric,
         {"1", "0", "0", " 0", "1", "0", "0", "0", "-1.5"},
         {{1, 0, 0}, {1, 1, 0}, {1, 0, -1.5f}},
         {KYN_POINT, KYN_PLANE, KYN_VECTOR, KYN_VECTOR, KYN_VECTOR},
         1,
         1},
        {EquationForm::PlaneNormal,
         {"0", "0", "1", "0", "0", "2"},
         {{0, 0, 1}, {0, 0, 3}},
         {KYN_POINT, KYN_VECTOR, KYN_PLANE, KYN_VECTOR},
         2,
         2},
        {EquationForm::PlaneCoordinate,
         {"2", "0", "0", "4"},
         {{2, 0, 0}, {4, 0, 0}},
         {KYN_POINT, KYN_VECTOR, KYN_PLANE, KYN_VECTOR},
         2,
         3},
        {EquationForm::PlaneCoordinate,
         {"1", "1", "1", "3"},
         {{1, 1, 1}, {2, 2, 2}},
         {KYN_POINT, KYN_VECTOR, KYN_PLANE, KYN_VECTOR},
         2,
         3},
    };
    for (const auto& c : cases) {
        const size_t before = document.GetObjects().size();
        KynObject* result = Build(c.form, c.texts, false, false);
        ASSERT_NE(result, nullptr) << c.texts[0];
        const std::vector<KynObject*> made = Made(before);
        ASSERT_EQ(made.size(), c.points.size() + c.types.size()) << c.texts[0];
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(appended[i], made[i]->GetName()) << c.texts[0];
            if (i < c.points.size())
                EXPECT_EQ(At(made[i]), c.points[i]) << c.texts[0] << " point " << i;
            else
                EXPECT_EQ(made[i]->GetType(), c.types[i - c.points.size()]) << c.texts[0];
            // Everything but the line or plane is hidden, nothing marked auxiliary.
            EXPECT_EQ(made[i]->IsHidden(), made[i] != result) << c.texts[0] << " " << i;
            EXPECT_FALSE(made[i]->IsAuxiliary()) << c.texts[0];
        }
        EXPECT_EQ(made[c.points.size() + c.result], result) << c.texts[0];
        EXPECT_EQ(result->GetConstructedAs(), c.constructedAs) << c.texts[0];
        EXPECT_TRUE(result->GetTypicalInputTerms().empty());
        EXPECT_EQ(made[c.points.size()]->GetName(), "O") << c.texts[0];

        // One undo takes all of it back.
        ObjectIndexList removed;
        std::vector<TreeItemId> items;
        document.Undo(removed, items);
        EXPECT_EQ(document.GetObjects().size(), before) << c.texts[0];
    }
}

TEST_F(EquationConstructionTest, TheOriginIsReusedOnlyWhenItIsAPointAtTheOrigin) {
    const std::vector<wxString> line = {"1", "2", "3", "0", "0", "1"};
    // A point "O" elsewhere stays as it is; a fresh point at the origin keeps its default name.
    KynPoint* elsewhere = AddPointAt("O", {1, 0, 0});
    size_t before = document.GetObjects().size();
    Build(EquationForm::LineParametric, line, false, false);
    std::vector<KynObject*> made = Made(before);
    ASSERT_EQ(made.size(), 6u);
    EXPECT_NE(made[2]->GetName(), "O");
    EXPECT_EQ(At(made[2]), osg::Vec3f());
    EXPECT_EQ(made[5]->GetParents().front(), made[2]);
    EXPECT_EQ(elsewhere->GetPosition(), osg::Vec3f(1, 0, 0));
    EXPECT_FALSE(elsewhere->IsHidden());

    // A point "O" at the origin is used, and hidden with the auxiliaries.
    elsewhere->SetPosition({0, 0, 0});
    before = document.GetObjects().size();
    Build(EquationForm::LineParametric, line, false, false);
    made = Made(before);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[4]->GetParents().front(), elsewhere);
    EXPECT_TRUE(elsewhere->IsHidden());
}

// Each field reads as a typed number; the first that does not is named. Numbers that give the
// built line or plane no direction or normal, as it computes them from float points, are refused
// with a word why.
TEST_F(EquationConstructionTest, NumbersModeTakesADecimalCommaAndRefusesWithOneMessage) {
    using F = EquationForm;
    const struct {
        EquationForm form;
        std::vector<wxString> texts;
        // The numbers read, or the one message.
        std::vector<double> values;
        const char* message;
    } cases[] = {
        {F::LineParametric, {"1", "2", "1,5", "0", "0", "-0,5"}, {1, 2, 1.5, 0, 0, -0.5}, ""},
        {F::PlaneParametric,
         {"0", "0", "0", "1", "2", "3", "2", "4", "6,5"},
         {0, 0, 0, 1, 2, 3, 2, 4, 6.5},
         ""},
        {F::PlaneNormal, {" 1,25 ", "0", "0", "0", "0", "1e1"}, {1.25, 0, 0, 0, 0, 10}, ""},
        {F::PlaneCoordinate, {"0,5", "0", "0", "2"}, {0.5, 0, 0, 2}, ""},
        {F::LineParametric,
         {"1", "2", "abc", "0", "0", "1"},
         {},
         "Stuetzvektor (z) muss eine Zahl sein!"},
        {F::LineParametric,
         {"", "2", "3", "0", "0", "1"},
         {},
         "Stuetzvektor (x) muss eine Zahl sein!"},
        {F::LineParametric,
         {"1", "2", "3", "0", "2.5x", "1"},
         {},
         "Richtungsvektor (y) muss eine Zahl sein!"},
        {F::LineParametric,
         {"1", "2", "3", "1,2,3", "0", "1"},
         {},
         "Richtungsvektor (x) muss eine Zahl sein!"},
        {F::LineParametric,
         {"1e39", "2", "3", "0", "0", "1"},
         {},
         "Diese Zahl ist zu gross fuer Stuetzvektor (x)!"},
        {F::PlaneParametric,
         {"0", "0", "0", "1", "0", "0", "0", "0", "nan"},
         {},
         "2. Richtungsvektor (z) muss eine Zahl sein!"},
        {F::PlaneParametric,
         {"0", "0", "0", "1", "x", "0", "0", "0", "1"},
         {},
         "1. Richtungsvektor (y) muss eine Zahl sein!"},
        {F::PlaneNormal,
         {"1", "1", "1", "0", "0", "1+1"},
         {},
         "Normalenvektor (z) muss eine Zahl sein!"},
        {F::PlaneCoordinate, {"1", "0", "0", "4,5,6"}, {}, "Konstante muss eine Zahl sein!"},
        {F::PlaneCoordinate, {"1", "0", " ", "4"}, {}, "Koeffizient von z muss eine Zahl sein!"},
        // No line or plane.
        {F::LineParametric,
         {"1", "2", "3", "0", "0", "0"},
         {},
         "Der Richtungsvektor darf nicht der Nullvektor sein!"},
        // 1e8 + 1 is 1e8 as a float: the line's two points coincide.
        {F::LineParametric,
         {"1e8", "0", "0", "1", "0", "0"},
         {},
         "Der Richtungsvektor darf nicht der Nullvektor sein!"},
        {F::PlaneParametric,
         {"1", "1", "1", "1", "2", "3", "2", "4", "6"},
         {},
         "Die Richtungsvektoren spannen keine Ebene auf!"},
        {F::PlaneParametric,
         {"1", "1", "1", "0", "0", "0", "1", "0", "0"},
         {},
         "Der 1. Richtungsvektor darf nicht der Nullvektor sein!"},
        {F::PlaneParametric,
         {"1", "1", "1", "1", "0", "0", "0", "0", "0"},
         {},
         "Der 2. Richtungsvektor darf nicht der Nullvektor sein!"},
        {F::PlaneNormal,
         {"1", "2", "3", "0", "0", "0"},
         {},
         "Der Normalenvektor darf nicht der Nullvektor sein!"},
        {F::PlaneCoordinate, {"0", "0", "0", "4"}, {}, "Fehlerhafte Eingabe!"},
        {F::PlaneCoordinate, {"0", "0.0", "1e-60", "4"}, {}, "Fehlerhafte Eingabe!"},
        // Vectors not 0 in single precision that the line or plane cannot normalize there: too
        // long (the squared length overflows) or too short (it underflows).
        {F::LineParametric, {"0", "0", "0", "1e20", "0", "0"}, {}, "Fehlerhafte Eingabe!"},
        {F::PlaneNormal, {"0", "0", "0", "1e-30", "0", "0"}, {}, "Fehlerhafte Eingabe!"},
        {F::PlaneParametric,
         {"0", "0", "0", "1e20", "0", "0", "0", "1e20", "0"},
         {},
         "Fehlerhafte Eingabe!"},
        // A point beyond the float range.
        {F::LineParametric, {"3e38", "0", "0", "3e38", "0", "0"}, {}, "Fehlerhafte Eingabe!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(c.texts[0] + " " + c.texts[3]);
        const EquationNumbers numbers = ReadEquationNumbers(c.form, c.texts);
        EXPECT_EQ(numbers.refusal, c.message);
        if (numbers) {
            EXPECT_EQ(numbers.values, c.values);
        }
        prompter.messages.clear();
        const EquationInput input{c.form, c.texts, false, true};
        EXPECT_EQ(AcceptsEquationInput(document, input), c.message[0] == 0);
        if (c.message[0]) {
            EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
            EXPECT_EQ(Build(c.form, c.texts), nullptr);
            EXPECT_TRUE(document.GetObjects().empty());
            EXPECT_TRUE(document.GetUndoStack().empty());
        } else {
            EXPECT_TRUE(prompter.messages.empty());
        }
    }
}

TEST_F(EquationConstructionTest, EachFieldIsNamedInTheOrderOfTheDialog) {
    using F = EquationForm;
    const struct {
        EquationForm form;
        std::vector<wxString> names;
    } cases[] = {
        {F::LineParametric,
         {"Stuetzvektor (x)", "Stuetzvektor (y)", "Stuetzvektor (z)", "Richtungsvektor (x)",
          "Richtungsvektor (y)", "Richtungsvektor (z)"}},
        {F::PlaneParametric,
         {"Stuetzvektor (x)", "Stuetzvektor (y)", "Stuetzvektor (z)", "1. Richtungsvektor (x)",
          "1. Richtungsvektor (y)", "1. Richtungsvektor (z)", "2. Richtungsvektor (x)",
          "2. Richtungsvektor (y)", "2. Richtungsvektor (z)"}},
        {F::PlaneNormal,
         {"Stuetzvektor (x)", "Stuetzvektor (y)", "Stuetzvektor (z)", "Normalenvektor (x)",
          "Normalenvektor (y)", "Normalenvektor (z)"}},
        {F::PlaneCoordinate,
         {"Koeffizient von x", "Koeffizient von y", "Koeffizient von z", "Konstante"}},
    };
    for (const auto& c : cases) {
        std::vector<wxString> names;
        for (size_t i = 0; i < EquationFormRowOf(c.form).textCount; ++i)
            names.push_back(EquationFieldName(c.form, i));
        EXPECT_EQ(names, c.names);
    }
}

// What is refused is exactly what the built object would draw as nothing: a plane of directions
// only nearly parallel in single precision is built, and it has a normal.
TEST_F(EquationConstructionTest, DirectionsThatAreNotParallelInSinglePrecisionBuildAPlane) {
    KynObject* plane =
        Build(EquationForm::PlaneParametric, {"0", "0", "0", "1", "2", "3", "2", "4", "6.000001"});
    ASSERT_NE(plane, nullptr);
    EXPECT_GT(dynamic_cast<KynPlane*>(plane)->GetNormal().length2(), 0.0f);
}

// In term mode a comma separates a function's arguments: a text that does not parse is named, and
// the dialog comes back.
TEST_F(EquationConstructionTest, TermModeRefusesATermThatDoesNotParse) {
    const std::vector<wxString> normal = {"1", "2", "3", "0", "0", "1,5"};
    EXPECT_FALSE(AcceptsEquationInput(document, {EquationForm::PlaneNormal, normal, true, true}));
    EXPECT_EQ(prompter.messages, std::vector<wxString>{"Der Term \"1,5\" ist fehlerhaft!"});
    EXPECT_TRUE(document.GetObjects().empty());
    EXPECT_TRUE(AcceptsEquationInput(
        document, {EquationForm::PlaneNormal, {"1", "2", "3", "0", "0", "max(1,5)"}, true, true}));
}

TEST_F(EquationConstructionTest, TermModeWritesTermsAndKeepsTheTypedTexts) {
    const std::vector<wxString> plane = {"1", "a", "0", "0", "1", "0", "0", "0", "b"};
    KynObject* result = Build(EquationForm::PlaneParametric, plane, true, true);
    ASSERT_NE(result, nullptr);
    const std::vector<KynObject*> made = Made(0);
    ASSERT_GE(made.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(made[i]->AsTerm(), nullptr);
        EXPECT_TRUE(made[i]->IsHidden() && made[i]->IsAuxiliary());
        EXPECT_EQ(made[i + 3]->GetType(), KYN_POINT);
        EXPECT_FALSE(made[i + 3]->IsHidden());
    }
    const wxString t1 = made[0]->GetName();
    EXPECT_EQ(made[0]->AsTerm()->GetTermString(), "vec(1,a,0)");
    EXPECT_EQ(made[1]->AsTerm()->GetTermString(), t1 + "+vec(0,1,0)");
    EXPECT_EQ(made[2]->AsTerm()->GetTermString(), t1 + "+vec(0,0,b)");
    EXPECT_EQ(result->GetTypicalInputTerms(), plane);
    EXPECT_EQ(result->GetConstructedAs(), 1);

    // The coordinate form brackets each typed text an operator takes; each term is listed
    // right before its point.
    const size_t before = document.GetObjects().size();
    result = Build(EquationForm::PlaneCoordinate, {"1+1", "0", "0", "d-1"}, true, true);
    ASSERT_NE(result, nullptr);
    const std::vector<KynObject*> coordinate = Made(before);
    ASSERT_NE(coordinate[0]->AsTerm(), nullptr);
    EXPECT_EQ(coordinate[0]->AsTerm()->GetTermString(), "(d-1)*vec(1+1,0,0)/((1+1)^2+(0)^2+(0)^2)");
    EXPECT_EQ(coordinate[1]->GetType(), KYN_POINT);
    ASSERT_NE(coordinate[2]->AsTerm(), nullptr);
    EXPECT_EQ(coordinate[2]->AsTerm()->GetTermString(), "2*" + coordinate[0]->GetName());
    EXPECT_EQ(result->GetTypicalInputTerms(), (std::vector<wxString>{"1+1", "0", "0", "d-1"}));
    EXPECT_EQ(result->GetConstructedAs(), 3);
    for (size_t i = 0; i < coordinate.size(); ++i)
        EXPECT_EQ(appended[i], coordinate[i]->GetName());
}
