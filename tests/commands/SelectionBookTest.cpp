// The selection's signature and merge order, and the step rules of a construction mode's list
// picks.
#include <gtest/gtest.h>

#include "support/RunningMode.h"
#include "commands/ConstructionSteps.h"
#include "commands/SelectionBook.h"

TEST(SelectionBook, SignatureWeighsTypesByPickOrder) {
    const struct {
        std::vector<int> types;
        std::uint64_t signature;
    } cases[] = {
        {{}, 0},
        {{1, 1}, 21},
        {{1, 1, 1}, 421},
        {{6, 6}, 126},
        {{1, 10}, 201},
        {{10, 1}, 30},
        {{14, 3, 2}, 14 + 3 * 20 + 2 * 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionSignatureOf(c.types), c.signature) << ::testing::PrintToString(c.types);
}

static_assert(PicksOf({KYN_POINT, KYN_POINT, KYN_POINT}) == 421);
static_assert(PicksOf({KYN_POINT, KYN_VECTOR, KYN_VECTOR}) == 2521);

TEST(SelectionBook, SignatureWrapsFromTheFifteenthObject) {
    // 14 * 20^15 passes 2^64; the sum wraps as 64-bit arithmetic does, without a trap.
    std::uint64_t expected = 0, weight = 1;
    for (int i = 0; i < 20; ++i, weight *= 20)
        expected += 14 * weight;
    EXPECT_EQ(SelectionSignatureOf(std::vector<int>(20, 14)), expected);
}

TEST(SelectionBook, MergeKeepsPickOrderAndAppendsNewOnesInListOrder) {
    const struct {
        ObjectIndexList before, chosen, after, removed;
    } cases[] = {
        {{}, {0, 2, 5}, {0, 2, 5}, {}},            // a Shift range: list order
        {{4}, {1, 4}, {4, 1}, {}},                 // Ctrl-click after: pick order kept
        {{5, 1, 3}, {1, 5}, {5, 1}, {3}},          // one deselected, the others keep order
        {{5, 1, 3}, {0, 3, 7}, {3, 0, 7}, {5, 1}}, // removals in selection order
        {{2, 0}, {}, {}, {2, 0}},                  // all deselected
    };
    for (const auto& c : cases) {
        ObjectIndexList selection = c.before;
        EXPECT_EQ(MergeSelection(selection, c.chosen), c.removed);
        EXPECT_EQ(selection, c.after);
    }
}

// A pick from the object list: the step's plain type decides.
ConstructionSteps::Outcome ListPick(ConstructionSteps& steps, int type, bool alreadyPicked) {
    return steps.TakeStep(steps.StepExpects(steps.Mode.CurrentStep, type), type, alreadyPicked);
}

TEST(ConstructionSteps, ListPicksAdvanceStepBackAndFinish) {
    using Outcome = ConstructionSteps::Outcome;
    ConstructionSteps steps;
    steps.Mode = RunningMode({1, 1, 3}, {"erster Punkt", "zweiter Punkt", "Ebene"});
    EXPECT_EQ(ListPick(steps, 3, false), Outcome::Ignored); // a plane first: not this step
    EXPECT_EQ(ListPick(steps, 1, false), Outcome::Advanced);
    EXPECT_EQ(steps.CurrentPrompt(), "zweiter Punkt");
    EXPECT_EQ(ListPick(steps, 1, true), Outcome::SteppedBack); // the first point again
    EXPECT_EQ(steps.Mode.CurrentStep, 0);
    EXPECT_EQ(ListPick(steps, 1, true), Outcome::Deselected); // no step before the first
    EXPECT_EQ(steps.Mode.CurrentStep, 0);
    EXPECT_EQ(ListPick(steps, 1, false), Outcome::Advanced);
    EXPECT_EQ(ListPick(steps, 1, false), Outcome::Advanced);
    EXPECT_EQ(ListPick(steps, 3, true), Outcome::Deselected); // step before expects a point
    EXPECT_EQ(steps.Mode.CurrentStep, 2);
    EXPECT_EQ(ListPick(steps, 3, false), Outcome::Finished);
    EXPECT_FALSE(steps.Mode.IsConstructing);
    EXPECT_EQ(ListPick(steps, 1, false), Outcome::Ignored); // no mode, no step
}

TEST(ConstructionSteps, RepeatStartsOverAndFilterKindsNeverMatchFromTheList) {
    using Outcome = ConstructionSteps::Outcome;
    ConstructionSteps steps;
    steps.Mode = RunningMode({6, 6}, {"v1", "v2"}, true);
    EXPECT_EQ(ListPick(steps, 6, false), Outcome::Advanced);
    EXPECT_EQ(ListPick(steps, 6, false), Outcome::Finished);
    EXPECT_TRUE(steps.Mode.IsConstructing);
    EXPECT_EQ(steps.Mode.CurrentStep, 0);
    EXPECT_EQ(steps.CurrentPrompt(), "v1");

    // A step that expects a pick filter (a kind of 15 and above) takes no plain type.
    steps.Mode = RunningMode({16}, {"Linie"});
    for (int type = 1; type <= 14; ++type)
        EXPECT_EQ(ListPick(steps, type, false), Outcome::Ignored) << type;
}
