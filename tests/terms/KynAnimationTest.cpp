// Animations: stepping a point along a curve, returning to the start past the end, the object
// text, and animations whose parents are no point and curve.
#include <cmath>

#include <gtest/gtest.h>

#include "objects/Globals.h"
#include "objects/TaggedText.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"
#include "support/TestCarriers.h"
#include "support/Tolerance.h"
#include "terms/KynAnimation.h"

namespace {

// A point P on whatever curve a test gives, a dependent D of P, and the animation of P.
struct AnimationFixture : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so the tree outlives the document and
    // the objects in it. The document must also stand before point and dependent, whose
    // initialisers add to it.
    FakeObjectTree tree;
    FakeDocument document;
    KynPoint* point = document.Add(std::make_unique<KynPoint>(), "P");
    ProbeObject* dependent = document.Add(MakeProbe(), "D", {point});
    KynAnimation* animation = nullptr;

    // Wires the animation by hand: it becomes a child of both parents before Realize. Another call
    // adds another animation to the same point, and the member animation then refers to the newest
    // one.
    KynAnimation* Animate(KynObject* curve) {
        animation = document.Add(std::make_unique<KynAnimation>(), "Animation1");
        animation->DefineByPointAndPath(point, curve);
        point->AddChild(animation);
        curve->AddChild(animation);
        animation->Realize();
        return animation;
    }
};

// The two lists must have the same length, because the loop runs over positions and uses the same
// index for parameters.
struct StepCase {
    const char* name;
    bool circle;
    double start, step, end;
    bool rewind;
    std::vector<osg::Vec3f> positions; // after each step
    std::vector<double> parameters;    // after each step
};

} // namespace

// Past the end the point is still placed, and only then does the parameter return. In the first
// case the third step puts the point at 1.5 while the parameter already reads 0, so the fourth
// step leads to 0.5. Reaching 1.0 exactly does not count as past. With a negative step, past means
// below the end: -0.5 lies beyond -0.2, and the parameter goes back to 1. On the circle 4q is
// about 6.28, beyond 5, so the point lands on (2, 0, 0) and the parameter is 0 again.
TEST_F(AnimationFixture, StepsAlongTheCurveAndReturnsToTheStartPastTheEnd) {
    const double q = M_PI / 2;
    const StepCase cases[] = {
        {"forward; the end itself does not return",
         false,
         0.0,
         0.5,
         1.0,
         false,
         {{0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {0.5f, 0, 0}},
         {0.5, 1.0, 0.0, 0.5}},
        {"backwards from the start",
         false,
         1.0,
         -0.5,
         -0.2,
         true,
         {{0.5f, 0, 0}, {0, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}},
         {0.5, 0.0, 1.0, 0.5}},
        {"around a circle",
         true,
         0.0,
         q,
         5.0,
         false,
         {{0, 2, 0}, {-2, 0, 0}, {0, -2, 0}, {2, 0, 0}, {0, 2, 0}},
         {q, 2 * q, 3 * q, 0.0, q}},
        {"a step of 0 stays and never returns",
         false,
         3.0,
         0.0,
         1.0,
         false,
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {0.0, 0.0, 0.0}},
    };
    TestLine line;
    TestCircle circle({0, 0, 0}, 2.0f);
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        KynObject* curve = c.circle ? static_cast<KynObject*>(&circle) : &line;
        Animate(curve);
        // Setting the start does not move the parameter: the last case has the start 3, yet its
        // parameter stays 0 because nothing rewinds it.
        animation->SetStart(c.start);
        animation->SetStep(c.step);
        animation->SetEnd(c.end);
        // Without this the backwards case would begin at the parameter 0 and its first step would
        // give -0.5 instead of 0.5.
        if (c.rewind)
            animation->Rewind();
        // The dependent is shared by all cases and keeps counting, so only the difference belongs
        // to this case.
        const int updatesBefore = dependent->updates;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            animation->Step();
            ExpectNear(point->GetPosition(), c.positions[i]);
            EXPECT_NEAR(animation->GetParameter(), c.parameters[i], 1e-12) << "step " << i + 1;
        }
        // The case with the step 0 is counted too: its three steps leave the point in place but
        // still update the dependent three times.
        EXPECT_EQ(dependent->updates - updatesBefore, static_cast<int>(c.positions.size()))
            << "every step updates what depends on the point";
    }
}

// A hundred additions of 0.1 in double give slightly less than 10, and even 10 itself would not be
// past the end. So it is step 101 that reaches 10.1 and sends the parameter back.
TEST_F(AnimationFixture, OnePassWithTheInitialValuesHas101Positions) {
    TestLine line;
    Animate(&line);
    int steps = 0;
    // The parameter is 0 before the first step as well, so the condition can only be tested after
    // stepping. Comparing exactly with 0.0 works because the return assigns the start instead of
    // computing it. The limit of 1000 ends the loop if the parameter never returns.
    do {
        animation->Step();
        ++steps;
    } while (animation->GetParameter() != 0.0 && steps < 1000);
    EXPECT_EQ(steps, 101);
    ExpectNear(point->GetPosition(), {10.1f, 0, 0});
    animation->Step();
    ExpectNear(point->GetPosition(), {0.1f, 0, 0});
}

TEST_F(AnimationFixture, RealizedItHasAnEmptyNodeAndItsItemUnderObjects) {
    TestLine line;
    // Here the parents come in through the document's list instead of DefineByPointAndPath. The
    // animation is marked auxiliary, and its item is still expected under objectsRoot.
    animation = document.Add(std::make_unique<KynAnimation>(), "Animation1", {point, &line});
    animation->SetAuxiliary(true);
    animation->Realize();
    EXPECT_EQ(animation->GetType(), 13);
    EXPECT_EQ(animation->GetSceneNode(), animation->GetRootGroup());
    EXPECT_EQ(animation->GetRootGroup()->getNumChildren(), 0u);
    EXPECT_EQ(tree.ParentOf(animation->GetTreeItem()), tree.objectsRoot);
    EXPECT_EQ(tree.GetItemText(animation->GetTreeItem()), "Animation1");
}

TEST_F(AnimationFixture, TextHoldsStartEndAndStepButNotTheParameter) {
    TestLine line;
    Animate(&line);
    // The step makes the parameter 0.1, so a text that stored it would differ from the expected
    // one.
    animation->Step();
    const wxString text = animation->Save();
    // Comparing everything from the type tag to the end also catches additional tags, which
    // searching for single tags would not.
    EXPECT_EQ(text.Mid(text.Find("<objekttyp>")),
              WriteTag("objekttyp", "Animation") + WriteTag("AnimationStart", "0") +
                  WriteTag("AnimationEnd", "10") + WriteTag("AnimationStep", "0.1"));

    // The start is 10 but the parameter stays 0: loading does not rewind.
    KynAnimation loaded;
    ASSERT_TRUE(loaded.Load(WriteTag("Name", "A") + WriteTag("AnimationStart", "10") +
                            WriteTag("AnimationEnd", "0") + WriteTag("AnimationStep", "-0.1")));
    EXPECT_EQ(loaded.GetStart(), 10.0);
    EXPECT_EQ(loaded.GetEnd(), 0.0);
    EXPECT_EQ(loaded.GetStep(), -0.1);
    EXPECT_EQ(loaded.GetParameter(), 0.0);
    EXPECT_TRUE(loaded.IsChanged());

    // A missing tag gives 0 and not the initial step of 0.1, so such an animation would stand
    // still.
    KynAnimation withoutStep;
    withoutStep.Load(WriteTag("AnimationStart", "1") + WriteTag("AnimationEnd", "2"));
    EXPECT_EQ(withoutStep.GetStep(), 0.0);
}

TEST_F(AnimationFixture, ParentsThatAreNoPointAndCurveMakeStepsDoNothing) {
    TestLine line;
    ProbeObject other;
    const std::vector<std::pair<const char*, KynObjectList>> cases = {
        {"no parents", {}},
        {"only a point", {point}},
        {"curve and point swapped", {&line, point}},
        {"the second is no curve", {point, &other}},
        {"the first is no point", {&other, &line}},
        {"a missing parent", {point, nullptr}},
    };
    // This position is off the line, so a step that moved the point by mistake would show.
    point->SetPosition({1, 2, 3});
    for (const auto& [name, parents] : cases) {
        SCOPED_TRACE(name);
        // This local animation hides the fixture's member of the same name and never enters the
        // document.
        KynAnimation animation;
        animation.SetParents(parents);
        animation.Realize();
        animation.Step();
        EXPECT_EQ(point->GetPosition(), osg::Vec3f(1, 2, 3));
        EXPECT_EQ(animation.GetParameter(), 0.0);
        EXPECT_EQ(animation.GetSceneNode(), animation.GetRootGroup());
    }
}
