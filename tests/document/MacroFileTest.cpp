// The work an application of a macro means, counted before it starts so that no depth and no
// number of recursions can keep the program busy without end.
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "document/MacroFile.h"

namespace {

MacroFile Macro(size_t givens, size_t others, size_t recursions) {
    MacroFile macro;
    for (size_t i = 0; i < givens; ++i)
        macro.objects.push_back({"", wxString::Format("G%d", int(i)), int(i + 1)});
    for (size_t i = 0; i < others; ++i)
        macro.objects.push_back({"", wxString::Format("O%d", int(i))});
    macro.recursions.resize(recursions);
    return macro;
}

struct WorkCase {
    size_t givens, others, recursions, inputs;
    long depth;
    std::uint64_t work;
};

} // namespace

TEST(MacroWork, GrowsWithEveryLevelAndSaturates) {
    const std::uint64_t saturated = UINT64_MAX;
    const std::vector<WorkCase> cases = {
        {2, 3, 0, 2, 0, 3},
        {2, 3, 0, 2, 50, 3},
        {2, 3, 1, 2, 3, 12},
        {2, 2, 2, 2, 2, 14},
        // Cancelled: one application.
        {2, 2, 2, 2, -1, 2},
        // Without inputs the given objects are added too.
        {2, 2, 0, 0, 0, 4},
        // Nothing to add still takes its turn.
        {2, 0, 3, 2, 2, 13},
        {2, 1, 1, 2, LONG_MAX, std::uint64_t(LONG_MAX) + 1},
        {2, 3, 1, 2, LONG_MAX, saturated},
        {2, 1, 2, 2, 63, saturated},
        {2, 1, 10, 2, 100, saturated},
        {2, 1, 10, 2, LONG_MAX, saturated},
    };
    for (const WorkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recursions << " recursions, depth " << c.depth);
        EXPECT_EQ(CountMacroWork(Macro(c.givens, c.others, c.recursions), c.inputs, c.depth),
                  c.work);
    }
}
