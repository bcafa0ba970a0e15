// The switchable diagnostic trace.
#include "objects/Trace.h"

#include <gtest/gtest.h>

// Captures standard output around Trace to show that nothing comes out while it is off, and that
// texts come out unchanged, with no line break added, once it is on. The earlier setting is put
// back because OffByDefault reads the same switch.
TEST(Trace, SilentUntilSwitchedOnAndWritesTheTextAsGiven) {
    const bool before = IsTraceEnabled();
    SetTraceEnabled(false);
    testing::internal::CaptureStdout();
    Trace("Kreise nicht in einer Ebene\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    SetTraceEnabled(true);
    testing::internal::CaptureStdout();
    Trace("Kreisebene geschnitten, Kreis passt nicht");
    Trace(wxString::FromUTF8("|ä|\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Kreisebene geschnitten, Kreis passt nicht|\xC3\xA4|\n");
    SetTraceEnabled(before);
}

TEST(Trace, OffByDefault) { EXPECT_FALSE(IsTraceEnabled()); }
