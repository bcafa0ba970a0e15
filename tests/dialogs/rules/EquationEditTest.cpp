// Changing an equation's line or plane without its dialog: the texts it opens with, what the
// check lets through, the points moved or terms rewritten, a plane's change undone in one step,
// and what a constructed object or an old term equation answers.
#include <gtest/gtest.h>

#include "dialogs/rules/EquationEdit.h"
#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "terms/KynTerm.h"

namespace {

struct EquationEditTest : DocumentTest {
    // Messages pile up here across checks, so a test that expects just one clears the list first.
    FakePrompter prompter;

    // Auxiliaries are always shown and the reported names dropped, since these tests reach the
    // points through the result's parents.
    KynObject* Build(EquationForm form, std::vector<wxString> texts, bool termMode = false) {
        return BuildFromEquation(document, {form, std::move(texts), termMode, true},
                                 [](const wxString&) {});
    }
    void UndoLastStep() {
        ObjectIndexList removed;
        std::vector<TreeItemId> removedItems;
        document.Undo(removed, removedItems);
    }
};

// The parent at this index must be a point: for any other type the cast gives null, which is
// dereferenced at once. Parent 0 is the support point, the later ones are the tips at support plus
// direction.
osg::Vec3f PointOf(KynObject* object, size_t parent) {
    return dynamic_cast<KynPoint*>(object->ParentList()[parent])->GetPosition();
}

} // namespace

TEST_F(EquationEditTest, APlanesNumbersAreCheckedThenItsPointsMovedInOneUndoStep) {
    KynObject* plane =
        Build(EquationForm::PlaneParametric, {"1", "0", "0", "0", "1", "0", "0", "0", "2"});
    ASSERT_NE(plane, nullptr);
    std::optional<EquationEdit> edit = EquationEdit::Of(*plane);
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->TermMode());
    EXPECT_TRUE(edit->Refusal().empty());
    // Nine texts, three each for the support point and the two directions. The last is the second
    // direction's z, 2, and not a coordinate of its tip.
    const std::vector<wxString> shown = edit->Shown();
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[0], "1.00");
    EXPECT_EQ(shown[8], "2.00");
    // Taken after the build, so the undo below must take back the edit alone and leave the plane
    // standing.
    const Texts before = Snapshot();

    // Handing back the very texts that were shown is neither an error nor a change, and it adds no
    // message to the list compared below.
    EXPECT_EQ(edit->Check(document, shown), EquationEdit::Verdict::Unchanged);
    std::vector<wxString> typed = shown;
    typed[1] = "zwei";
    EXPECT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Faulty);
    typed[1] = "1e39"; // beyond what the file holds
    EXPECT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Faulty);
    // 3e38 still fits a float, whose limit is about 3.4e38, but support y plus direction y makes
    // 6e38 for the first tip, which does not. The fault therefore belongs to no single field and
    // gets the general message.
    typed[1] = "3e38"; // a number it holds, but a direction tip beyond
    typed[4] = "3e38";
    EXPECT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Faulty);
    EXPECT_EQ(prompter.messages,
              (std::vector<wxString>{"Stuetzvektor (y) muss eine Zahl sein!",
                                     "Diese Zahl ist zu gross fuer Stuetzvektor (y)!",
                                     "Fehlerhafte Eingabe!"}));
    // Index 4 is the first direction's y, put back to its built value so that only the support's y
    // differs from the shown texts.
    typed[4] = "1";
    typed[1] = "5";
    ASSERT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Valid);
    edit->Apply(document, typed);
    // Only the support's y was typed, yet the tips move with it: the second is (1,5,0) + (0,0,2) =
    // (1,5,2).
    EXPECT_EQ(PointOf(plane, 0), osg::Vec3f(1, 5, 0));
    EXPECT_EQ(PointOf(plane, 2), osg::Vec3f(1, 5, 2)); // the offsets keep their support point
    EXPECT_TRUE(document.IsModified());

    // The edit moved three points, and a single undo has to bring all of them back.
    UndoLastStep();
    EXPECT_EQ(Snapshot(), before);
}

// The editor refuses what a new equation of the form refuses, with the same one message; a field
// left as shown keeps its exact value beside a changed one.
TEST_F(EquationEditTest, NumbersAreReadAndRefusedAsANewEquationReadsThem) {
    using F = EquationForm;
    // The typed texts overwrite only the first fields; the rest stay as shown. In the first row
    // support x becomes 1.5 and direction x stays 1, so the tip lands at 2.5. In the valid normal
    // row the fifth text sets the normal's y to 1.5 while its z stays 1, giving (0, 1.5, 1).
    const struct {
        EquationForm form;
        std::vector<wxString> built;
        // Texts replacing the shown ones from the first; the message, empty when valid.
        std::vector<wxString> typed;
        const char* message;
        // Where the valid texts put the second defining point.
        osg::Vec3f second;
    } cases[] = {
        {F::LineParametric, {"0", "0", "0", "1", "0", "0"}, {"1,5"}, "", {2.5f, 0, 0}},
        {F::LineParametric,
         {"0", "0", "0", "1", "0", "0"},
         {"0", "0", "0", "0"},
         "Der Richtungsvektor darf nicht der Nullvektor sein!",
         {}},
        {F::LineParametric,
         {"0", "0", "0", "1", "0", "0"},
         {"0", "0", "abc"},
         "Stuetzvektor (z) muss eine Zahl sein!",
         {}},
        {F::PlaneParametric,
         {"0", "0", "0", "1", "0", "0", "0", "1", "0"},
         {"0", "0", "0", "1", "2", "3", "2", "4", "6"},
         "Die Richtungsvektoren spannen keine Ebene auf!",
         {}},
        {F::PlaneParametric,
         {"0", "0", "0", "1", "0", "0", "0", "1", "0"},
         {"0", "0", "0", "1", "0", "0", "0", "0", "0"},
         "Der 2. Richtungsvektor darf nicht der Nullvektor sein!",
         {}},
        {F::PlaneNormal,
         {"0", "0", "0", "0", "0", "1"},
         {"1", "1", "1", "0", "0", "0"},
         "Der Normalenvektor darf nicht der Nullvektor sein!",
         {}},
        {F::PlaneNormal,
         {"0", "0", "0", "0", "0", "1"},
         {"0", "0", "0", "0", "1,5"},
         "",
         {0, 1.5f, 1}},
        {F::PlaneCoordinate, {"0", "0", "1", "3"}, {"0", "0", "0"}, "Fehlerhafte Eingabe!", {}},
        {F::PlaneCoordinate,
         {"0", "0", "1", "3"},
         {"a"},
         "Koeffizient von x muss eine Zahl sein!",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each row starts from an empty document, so no row's objects or points carry over into
        // the next.
        document.Clear();
        KynObject* object = Build(c.form, c.built);
        ASSERT_NE(object, nullptr);
        std::optional<EquationEdit> edit = EquationEdit::Of(*object);
        ASSERT_TRUE(edit);
        std::vector<wxString> typed = edit->Shown();
        // Relies on a row never having more typed texts than the form has fields; a longer one
        // would write past the end.
        std::copy(c.typed.begin(), c.typed.end(), typed.begin());
        const Texts before = Snapshot();
        prompter.messages.clear();
        // An empty message marks a valid row. A refused one must give exactly one message and
        // leave the document as it was, and Apply is not called for it.
        if (c.message[0]) {
            EXPECT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Faulty);
            EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        ASSERT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Valid);
        EXPECT_TRUE(prompter.messages.empty());
        edit->Apply(document, typed);
        // In the normal form the tip sits one level deeper: the plane's second parent has it as
        // its own second parent. In the line form the result holds the tip directly.
        const KynObject* carrier = c.form == F::PlaneNormal ? object->ParentList()[1] : object;
        EXPECT_EQ(PointOf(const_cast<KynObject*>(carrier), 1), c.second);
    }
}

// A field left as it was shown keeps the exact place behind its two decimals.
TEST_F(EquationEditTest, AnUnchangedFieldKeepsItsExactValueBesideAChangedOne) {
    KynObject* line = Build(EquationForm::LineParametric, {"0.123", "0", "0", "1", "0", "0"});
    ASSERT_NE(line, nullptr);
    std::optional<EquationEdit> edit = EquationEdit::Of(*line);
    ASSERT_TRUE(edit);
    // Field 0 goes back as "0.12". If that text were read as a number, the support point would
    // shift from 0.123 to 0.12 although nobody changed it.
    std::vector<wxString> typed = edit->Shown();
    EXPECT_EQ(typed[0], "0.12");
    // Index 4 is the direction's y, so the edit counts as a change while the support's fields stay
    // as shown.
    typed[4] = "2,5";
    ASSERT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Valid);
    edit->Apply(document, typed);
    EXPECT_EQ(PointOf(line, 0), osg::Vec3f(0.123f, 0, 0));
    // The tip builds on the exact support too: 0.123 + 1 = 1.123, not 1.12.
    EXPECT_EQ(PointOf(line, 1), osg::Vec3f(1.123f, 2.5f, 0));
}

TEST_F(EquationEditTest, ACoordinateEquationWithoutAPlaneIsFaulty) {
    KynObject* plane = Build(EquationForm::PlaneCoordinate, {"0", "0", "1", "3"});
    ASSERT_NE(plane, nullptr);
    std::optional<EquationEdit> edit = EquationEdit::Of(*plane);
    ASSERT_TRUE(edit);
    // With all three coefficients 0 there is no normal, whatever the constant is.
    EXPECT_EQ(edit->Check(document, {"0", "0", "0", "3"}), EquationEdit::Verdict::Faulty);
    ASSERT_EQ(edit->Check(document, {"0", "0", "1", "5"}), EquationEdit::Verdict::Valid);
    edit->Apply(document, {"0", "0", "1", "5"});
    // The plane z = 5 meets only the z axis, at 5 / 1, and that point becomes the support.
    EXPECT_FLOAT_EQ(PointOf(plane, 0).z(), 5);
}

TEST_F(EquationEditTest, TermEquationsRewriteTheirTermsAndRefuseTextsTheFileCannotHold) {
    KynObject* line = Build(EquationForm::LineParametric, {"a", "0", "0", "0", "1", "0"}, true);
    ASSERT_NE(line, nullptr);
    std::optional<EquationEdit> edit = EquationEdit::Of(*line);
    ASSERT_TRUE(edit);
    ASSERT_TRUE(edit->TermMode());
    // In term mode the typed texts come back word for word, not as numbers with two decimals.
    EXPECT_EQ(edit->Shown(), (std::vector<wxString>{"a", "0", "0", "0", "1", "0"}));
    // Refused is a verdict of its own, apart from Faulty: this text contains a closing tag.
    EXPECT_EQ(edit->Check(document, {"x</TermString>", "0", "0", "0", "1", "0"}),
              EquationEdit::Verdict::Refused);
    const std::vector<wxString> typed = {"2", "0", "0", "0", "1", "0"};
    ASSERT_EQ(edit->Check(document, typed), EquationEdit::Verdict::Valid);
    edit->Apply(document, typed);
    // Apply stores the new texts as well as moving the points, so the next edit opens with them.
    EXPECT_EQ(line->GetTypicalInputTerms(), typed);
    EXPECT_EQ(PointOf(line, 0), osg::Vec3f(2, 0, 0));

    // An equation whose typed terms were not kept (an older file) is not edited here.
    line->SetTypicalInputTerms({});
    // Of still gives an edit here; the obstacle shows only in Refusal, so a caller has to ask for
    // both.
    edit = EquationEdit::Of(*line);
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->Refusal().empty());
}

TEST_F(EquationEditTest, AConstructedLineHasNoEquationToEdit) {
    KynObject* line = Build(EquationForm::LineParametric, {"0", "0", "0", "1", "0", "0"});
    ASSERT_NE(line, nullptr);
    KynObject* support = line->ParentList()[0];
    EXPECT_FALSE(EquationEdit::Of(*support)); // a point
    // The build set this value to 1; with 0 the same line no longer counts as made from an
    // equation, though its points are unchanged.
    line->SetConstructedAs(0);
    EXPECT_FALSE(EquationEdit::Of(*line));
}
