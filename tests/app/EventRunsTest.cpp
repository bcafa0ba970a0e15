// The tests' waits for events, nested as a dialog's script nests them in the test's own wait.
#include <gtest/gtest.h>
#include <wx/app.h>

#include "support/gui/GuiEnvironment.h"

TEST(EventRuns, AWaitWhoseTimeRunsOutDuringAnInnerOneEndsAfterIt) {
    bool innerEnded = false;
    wxTheApp->CallAfter([&] {
        RunEventsFor(200);
        innerEnded = true;
    });
    RunEventsFor(20);
    EXPECT_TRUE(innerEnded);
}
