// Every starter of the command records: the mode it sets up once started, and the kinds of its
// steps against the creation its code ends in.
#include <algorithm>

#include <gtest/gtest.h>

#include "commands/CommandIds.h"
#include "commands/CommandRecords.h"
#include "commands/ConstructionCodes.h"
#include "commands/ConstructionKinds.h"
#include "commands/ConstructionStarters.h"
#include "document/CreationRow.h"
#include "support/ConstructionModeFixture.h"

TEST_F(ConstructionModeTest, EveryStarterSetsUpItsModeAndShowsItsFirstPrompt) {
    int starters = 0;
    for (const CommandRecord& record : CommandRecords()) {
        const ConstructionStarter& starter = record.starter;
        if (starter.code == NoStarterCode)
            continue;
        SCOPED_TRACE(::testing::Message() << record.id << " " << record.label);
        ++starters;
        EXPECT_EQ(FindConstructionStarter(record.id), &starter);
        ASSERT_FALSE(starter.kinds.empty());
        ASSERT_EQ(starter.prompts.size(), starter.kinds.size());
        Pick("A"); // a selection the start drops
        modes.Start(starter);
        EXPECT_TRUE(mode.IsConstructing);
        EXPECT_EQ(mode.CurrentStep, 0);
        EXPECT_EQ(mode.Code, starter.code);
        EXPECT_EQ(mode.ExpectedTypes, starter.kinds);
        EXPECT_EQ(mode.CheckSubtypes, !starter.subtypes.empty());
        if (mode.CheckSubtypes) {
            EXPECT_EQ(mode.Subtypes, starter.subtypes);
        }
        EXPECT_EQ(mode.StepPrompts,
                  std::vector<wxString>(starter.prompts.begin(), starter.prompts.end()));
        EXPECT_EQ(host.status, starter.prompts.front());
        EXPECT_EQ(host.view, wxString(starter.prompts.front()) + " (Abbruch mit ESC)");
        EXPECT_TRUE(host.selection.empty());
        EXPECT_TRUE(host.blinking);
        modes.Cancel();
    }
    EXPECT_EQ(starters, 69);
    EXPECT_EQ(FindConstructionStarter(PointSubmenuId), nullptr);
}

TEST(ConstructionStarters, EachStepTakesWhatTheCreationItEndsInTakesAtThatPlace) {
    // A starter whose code builds by a creation command asks for as many objects as that
    // command's kind takes, each step of a plain type one its parent class at that place takes
    // (either order where the row allows it). Filter kinds are met by several classes and are
    // left to the creation's own check.
    int checked = 0;
    for (const CommandRecord& record : CommandRecords()) {
        const ConstructionStarter& starter = record.starter;
        const ConstructionCode* code = FindConstructionCode(starter.code);
        if (!code || code->action != ConstructionCode::Action::Create)
            continue;
        for (CreationCommand command : {code->command, code->second}) {
            if (command == CreationCommand::Count)
                continue;
            const CreationRow& row = CreationRowOf(command);
            if (row.parents.count == KindParents::AnyCount)
                continue;
            SCOPED_TRACE(::testing::Message()
                         << "starter " << record.id << ", command " << static_cast<int>(command));
            if (row.count == CreationRow::Count::Exact)
                EXPECT_EQ(starter.kinds.size(), static_cast<size_t>(row.parents.count));
            else
                EXPECT_GE(starter.kinds.size(), static_cast<size_t>(row.parents.count));
            const size_t places =
                std::min(starter.kinds.size(), static_cast<size_t>(row.parents.count));
            auto fits = [&](size_t step, size_t place) {
                const int kind = starter.kinds[step];
                return IsFilterKind(kind) || row.parents.Accepts(place, kind);
            };
            bool inOrder = true, swapped = places == 2 && row.eitherOrder;
            for (size_t step = 0; step < places; ++step) {
                inOrder = inOrder && fits(step, step);
                swapped = swapped && fits(step, 1 - step);
            }
            EXPECT_TRUE(inOrder || swapped);
            ++checked;
        }
    }
    EXPECT_GE(checked, 40); // the walk reaches the rows, not a few of them
}

TEST(ConstructionStarters, ACreationGivesItsStepsTheTypeOfEachParentPlace) {
    const struct {
        const char* what;
        int code;
        std::vector<int> kinds;
    } cases[] = {
        {"midpoint: two points", 11, {1, 1}},
        {"vector sum: two vectors, further parents ignored", 37, {6, 6}},
        {"rotation by a term: a line, then a term", 44, {2, 10}},
        {"perpendicular line: the second place takes several types", 15, {}},
        {"normal: the creation depends on the second pick", 64, {}},
        {"binding a point: no creation", 67, {}},
        {"no code", NoStarterCode, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepKindsOfCreation(c.code), c.kinds) << c.what;
}
