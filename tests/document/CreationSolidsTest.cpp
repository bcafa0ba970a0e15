// Solids beyond the table: the sphere and circle whose radius term the user chooses (made by
// commands of their own, undone after the solid), shadows of three objects or more, and models.
#include <vector>

#include "support/CreationFixture.h"

#include "objects/TaggedText.h"

#include "objects/KynModel.h"
#include "terms/KynLight.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"

namespace {

// The labels of all undo records, oldest first, so the last one belongs to the step that the next
// undo takes back.
std::vector<wxString> UndoLabels(const Konstruktion& document) {
    std::vector<wxString> labels;
    for (const UndoEvent& record : document.GetUndoStack())
        labels.push_back(record.label);
    return labels;
}

// Builds what the user would enter in the radius dialog. The value stays text, as typed, because
// reading it is part of what the tests below check.
RadiusAnswer Answer(RadiusAnswer::Choice choice, const char* value, const char* name) {
    RadiusAnswer answer;
    answer.choice = choice;
    answer.value = value;
    answer.name = name;
    return answer;
}

} // namespace

// With the radius term among the parents there is nothing to ask: no dialog opens, and the sphere
// is the only step recorded.
TEST_F(CreationTest, SphereGivenItsRadiusTermMakesOneStep) {
    KynSphere* sphere = document.CreateSphereWithRadiusTerm(Positions({"D", "r"}));
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->GetParents(), (KynObjectList{D, Named("r")}));
    EXPECT_EQ(UndoLabels(document), std::vector<wxString>{"Kugel erstellen"});
    EXPECT_TRUE(prompter.radiusCaptions.empty());
}

// With only a centre given the user is asked, and no answer is prepared here, so the prompter's
// preset one applies. It leads to three steps of their own: the slider, its new name and the
// sphere.
TEST_F(CreationTest, PresetRadiusIsANewSliderUndoneAfterTheSolid) {
    const size_t objects = document.GetObjects().size();
    KynSphere* sphere = document.CreateSphereWithRadiusTerm(Positions({"D"}));
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(prompter.radiusCaptions, std::vector<wxString>{"Radius"});
    auto* slider = dynamic_cast<KynSchieberegler*>(sphere->GetParents().back());
    ASSERT_NE(slider, nullptr);
    // The triangles t and t2 bear the name asked for.
    EXPECT_EQ(slider->GetName(), "t3");
    EXPECT_EQ(slider->GetMin(), 0.0);
    EXPECT_EQ(slider->GetMax(), 2.0);
    EXPECT_DOUBLE_EQ(slider->KnobValue(), 1.0);
    EXPECT_EQ(sphere->GetName(), "KU");
    EXPECT_EQ(sphere->GetParents(), (KynObjectList{D, slider}));
    // Two more objects, the slider and the sphere; the rename adds none.
    EXPECT_EQ(document.GetObjects().size(), objects + 2);
    EXPECT_EQ(UndoLabels(document), (std::vector<wxString>{"Schieberegler erstellen",
                                                           "Name aendern", "Kugel erstellen"}));
    // The solid's own record saved its centre and added only the solid.
    const UndoEvent& solidRecord = document.GetUndoStack().back();
    // The slider is a parent of the sphere too, yet only D is saved in this record.
    ASSERT_EQ(solidRecord.changedObjects.size(), 1u);
    EXPECT_EQ(GetTagValue("Name", solidRecord.changedObjects[0]), "D");
    EXPECT_EQ(solidRecord.addedObjects, std::vector<wxString>{"KU"});

    ObjectIndexList removed;
    std::vector<TreeItemId> items;
    // The three undos run backwards through the steps. The first removes the sphere alone; the
    // slider stays, still the same object under its new name.
    document.Undo(removed, items);
    EXPECT_EQ(document.FindObjectByName("KU"), nullptr);
    EXPECT_EQ(document.FindObjectByName("t3"), slider);
    document.Undo(removed, items);
    EXPECT_EQ(document.FindObjectByName("t3"), nullptr) << "the rename is taken back";
    // The second undo touches only the name: t3 is gone, but the slider is still the last object
    // in the list. The third then removes the slider itself.
    EXPECT_EQ(document.GetObjects().back(), slider);
    document.Undo(removed, items);
    EXPECT_EQ(document.GetObjects().size(), objects);
}

// The rows share one document, so the terms of earlier rows remain and each row that makes a term
// needs a name of its own. In the third row A is a point, not a term, so a new term is made from
// the value 2 and is named A2 because A is taken.
TEST_F(CreationTest, RadiusChoicesMakeOrReuseTheRadiusTerm) {
    using R = RadiusAnswer;
    const struct {
        RadiusAnswer answer;
        const char* radius;
        std::vector<wxString> labels;
    } cases[] = {
        {Answer(R::ExistingTerm, "", "r"), "r", {"Kreis erstellen"}},
        {Answer(R::ExistingTerm, "", "r2"), "r2", {"Kreis erstellen"}},
        // A name that no term bears asks for a new expression of the value.
        {Answer(R::ExistingTerm, "2", "A"),
         "A2",
         {"Term erstellen", "Name aendern", "Kreis erstellen"}},
        {Answer(R::ExistingTerm, "3", "nowhere"),
         "nowhere",
         {"Term erstellen", "Name aendern", "Kreis erstellen"}},
        {Answer(R::NewExpression, "2*r", "rad"),
         "rad",
         {"Term erstellen", "Name aendern", "Kreis erstellen"}},
        {Answer(R::NewSlider, "4", "size"),
         "size",
         {"Schieberegler erstellen", "Name aendern", "Kreis erstellen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        // The history grows from row to row. Remembering its length lets the check below compare
        // only the labels that this row added.
        const size_t records = document.GetUndoStack().size();
        prompter.radiusAnswers.push_back(c.answer);
        KynCircle* circle = document.CreateCircleWithRadiusTerm(Positions({"D", "e"}));
        ASSERT_NE(circle, nullptr);
        KynObject* radius = Named(c.radius);
        ASSERT_NE(radius, nullptr);
        // Guards the rows that name something other than a term: the radius must be a term, not
        // the object that bears the name asked for.
        ASSERT_NE(radius->AsTerm(), nullptr);
        EXPECT_EQ(circle->GetParents(), (KynObjectList{D, Named("e"), radius}));
        const std::vector<wxString> labels = UndoLabels(document);
        EXPECT_EQ(std::vector<wxString>(labels.begin() + long(records), labels.end()), c.labels);
    }
    // The term keeps the expression as typed and not its value, so it still depends on r.
    EXPECT_EQ(dynamic_cast<KynTerm*>(Named("rad"))->GetTermString(), "2*r");
}

// The range runs from 0 to twice the value, on whichever side of 0 that lies: 2.5 gives 0 to 5,
// and -2 gives -4 to 0. A value of 0 would leave no width, so it gets -1 to 1. Empty text counts
// as 1, a decimal comma is read like a point, and blanks around the number are ignored.
TEST_F(CreationTest, NewSliderRangeHoldsItsValueWhateverTheValue) {
    const struct {
        const char* value;
        double x, min, max;
    } cases[] = {{"", 1, 0, 2},     {"2.5", 2.5, 0, 5}, {"0", 0, -1, 1},
                 {"-2", -2, -4, 0}, {"1,5", 1.5, 0, 3}, {" -0,5 ", -0.5, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        prompter.radiusAnswers.push_back(Answer(RadiusAnswer::NewSlider, c.value, ""));
        KynSphere* sphere = document.CreateSphereWithRadiusTerm(Positions({"D"}));
        ASSERT_NE(sphere, nullptr);
        auto* slider = dynamic_cast<KynSchieberegler*>(sphere->GetParents().back());
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->GetMin(), c.min);
        EXPECT_EQ(slider->GetMax(), c.max);
        EXPECT_DOUBLE_EQ(slider->KnobValue(), c.x);
    }
}

// A radius that does not read makes no slider, term or solid: one message says why.
TEST_F(CreationTest, RadiusThatDoesNotReadMakesNothing) {
    using R = RadiusAnswer;
    // Counted once before all rows, so that the checks after the loop notice a slider or term left
    // behind by any of them.
    const size_t objects = document.GetObjects().size();
    // Used for values that fit a float themselves while twice the value, the far end of the range,
    // does not: 2e38 would need a bound of 4e38, above the float limit of about 3.4e38. 1e39 is
    // already too large itself and gets the other message.
    const wxString tooWide = "Der Wert ist zu gross fuer einen Schieberegler: ";
    const struct {
        RadiusAnswer answer;
        wxString message;
    } cases[] = {
        {Answer(R::NewSlider, "abc", ""), "Value muss eine Zahl sein!"},
        {Answer(R::NewSlider, "2.5x", ""), "Value muss eine Zahl sein!"},
        {Answer(R::NewSlider, "1,2,3", "s"), "Value muss eine Zahl sein!"},
        {Answer(R::NewSlider, "inf", ""), "Value muss eine Zahl sein!"},
        // A file keeps a slider's bounds as floats and reads bounds beyond them as 0.
        {Answer(R::NewSlider, "1e39", ""), "Diese Zahl ist zu gross fuer Value!"},
        {Answer(R::NewSlider, "2e38", ""), tooWide + "2e38"},
        {Answer(R::NewSlider, "-3e38", ""), tooWide + "-3e38"},
        // In a term a comma separates arguments.
        {Answer(R::NewExpression, "1,5", "rad"), "Der Term \"1,5\" ist fehlerhaft!"},
        {Answer(R::NewExpression, "2 $", "rad"), "Der Term \"2 $\" ist fehlerhaft!"},
        {Answer(R::ExistingTerm, "(1", "nowhere"), "Der Term \"(1\" ist fehlerhaft!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value);
        // Cleared for each row, so that the comparison below proves exactly one message per
        // refused radius.
        prompter.messages.clear();
        prompter.radiusAnswers.push_back(c.answer);
        EXPECT_EQ(document.CreateSphereWithRadiusTerm(Positions({"D"})), nullptr);
        EXPECT_EQ(prompter.messages, std::vector<wxString>{c.message});
    }
    EXPECT_EQ(document.GetObjects().size(), objects);
    // An empty history and an unmodified document show that the radius is refused before any step
    // is begun, not made and then taken back.
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_FALSE(document.IsModified());

    // The widest range that still fits.
    prompter.radiusAnswers.push_back(Answer(RadiusAnswer::NewSlider, "1.7e38", ""));
    // Twice 1.7e38 is 3.4e38, just below the float limit, so this slider is made.
    KynSphere* sphere = document.CreateSphereWithRadiusTerm(Positions({"D"}));
    ASSERT_NE(sphere, nullptr);
    auto* slider = dynamic_cast<KynSchieberegler*>(sphere->GetParents().back());
    ASSERT_NE(slider, nullptr);
    // The upper bound must survive being written as text and read back, without falling to 0 or
    // losing digits.
    EXPECT_EQ(TextToDouble(DoubleToText(slider->GetMax())), slider->GetMax());
}

// A term's value is a double: a radius beyond the float range is no sphere to draw.
TEST_F(CreationTest, RadiusTermBeyondTheFloatRangeLeavesSphereAndItsPointsUndefined) {
    // The same 1e39 that a slider refuses is accepted as an expression, since it parses. The
    // sphere is therefore made and kept, but undefined.
    prompter.radiusAnswers.push_back(Answer(RadiusAnswer::NewExpression, "1e39", "huge"));
    KynSphere* sphere = document.CreateSphereWithRadiusTerm(Positions({"D"}));
    ASSERT_NE(sphere, nullptr);
    EXPECT_FALSE(sphere->IsDefined());
    auto* point = dynamic_cast<KynPoint*>(
        document.Create(CreationCommand::CreatePointOnSphere, {document.PositionOf(sphere)}));
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->IsDefined());
    // An update computes the point anew and must not turn it into a defined one while its sphere
    // is undefined.
    point->Update();
    EXPECT_FALSE(point->IsDefined());
}

// Each call has one parent that does not fit: a line as the centre, a point where the circle needs
// its plane, and a point where the sphere needs its radius term. They are refused before the user
// is asked for a radius, and nothing is recorded.
TEST_F(CreationTest, RadiusTermCommandsRefuseCentresOfAnotherClass) {
    const size_t objects = document.GetObjects().size();
    EXPECT_EQ(document.CreateSphereWithRadiusTerm(Positions({"g"})), nullptr);
    EXPECT_EQ(document.CreateCircleWithRadiusTerm(Positions({"D", "A"})), nullptr);
    EXPECT_EQ(document.CreateSphereWithRadiusTerm(Positions({"D", "A"})), nullptr);
    EXPECT_TRUE(prompter.radiusCaptions.empty());
    EXPECT_EQ(document.GetObjects().size(), objects);
    EXPECT_TRUE(document.GetUndoStack().empty());
}

TEST_F(CreationTest, ShadowTakesALightCastersAndAReceiverAndNeedsThree) {
    // No parents at all and two parents, one short of the least number.
    for (const ObjectIndexList& tooFew : {Positions({}), Positions({"s", "k"})})
        EXPECT_EQ(document.CreateShadow(tooFew), nullptr);
    EXPECT_TRUE(document.GetUndoStack().empty());
    EXPECT_FALSE(document.IsModified()) << "no step is begun";

    KynLight* light = document.CreateLight();
    ObjectIndexList parents = Positions({"s", "k"});
    // The light goes to the front because the order carries meaning: the light first, then what
    // casts the shadow, and the receiver last.
    parents.insert(parents.begin(), document.PositionOf(light));
    KynShadow* shadow = document.CreateShadow(parents);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetName(), "Schatten");
    EXPECT_EQ(shadow->GetParents(), (KynObjectList{light, Named("s"), Named("k")}));
    EXPECT_EQ(Named("k")->ChildList().back(), shadow);
    EXPECT_EQ(document.GetObjects().back(), shadow);
    EXPECT_EQ(document.GetUndoStack().back().label, "Schatten erstellen");
    // All three parents are saved, the light included, although it was made in the step just
    // before.
    EXPECT_EQ(document.GetUndoStack().back().changedObjects.size(), 3u);
}

// A file that cannot be read gives one message but still a model in the document, with its name,
// its file name as given and an undo record, so a single undo empties the document again.
TEST_F(DocumentTest, ModelThatCannotBeReadIsInsertedAndCanBeUndone) {
    FakePrompter prompter;
    KynModel* model = document.CreateModel("no such model.osg");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetName(), "MOD");
    EXPECT_EQ(model->GetFileName(), "no such model.osg");
    EXPECT_EQ(document.GetUndoStack().back().label, "Modell einfuegen");
    EXPECT_EQ(prompter.messages, std::vector<wxString>{"Modell konnte nicht geladen werden!"});
    ObjectIndexList removed;
    std::vector<TreeItemId> items;
    document.Undo(removed, items);
    EXPECT_TRUE(document.GetObjects().empty());
}
