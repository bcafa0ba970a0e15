// The real-valued spin control's number: range, printed form, typed text, arrows and keys.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/rules/SpinValue.h"

TEST(SpinValue, ArrowsStopAtTheRangeWhileKeysStillReport) {
    SpinValue spin(0, 10, 9.5, 1);
    EXPECT_FALSE(spin.Step(true)); // 10.5 is out: no move, no event
    EXPECT_EQ(spin.Value(), 9.5);
    EXPECT_TRUE(spin.Step(false));
    EXPECT_EQ(spin.Value(), 8.5);
    spin.KeyStep(10); // a page up past the maximum: the value stays
    EXPECT_EQ(spin.Value(), 8.5);

    SpinValue half(0, 100, 10, 0.5);
    half.KeyStep(SpinValue::KeyMultiplier(true, false, false)); // Shift+Up adds 1
    EXPECT_EQ(half.Value(), 11);
    half.KeyStep(-10 * SpinValue::KeyMultiplier(false, true, false)); // Ctrl+Page Down
    EXPECT_EQ(half.Value(), 11);                                      // 11 - 50 is below the range
    EXPECT_EQ(SpinValue::KeyMultiplier(true, true, true), 2000);
}

TEST(SpinValue, TypedTextAppliesOnceClampsAndRefusesWhatIsNoNumber) {
    const struct {
        const char* text;
        bool forceValid;
        bool changes;
        double value;
    } cases[] = {
        {"2.5", true, true, 2.5},   {"2.5", false, true, 2.5}, {"75", true, true, 75},
        {"150", true, true, 100},   {"150", false, false, 50}, {"1,5", true, true, 1.5},
        {"abc", true, false, 50},   {"", true, false, 50},     {"1e2", true, true, 100},
        {"50", true, false, 50},    {"-3", true, true, 0},     {"2.5x", true, false, 50},
        {"1,2,3", true, false, 50}, {"1e40", true, false, 50},
    };
    for (const auto& c : cases) {
        SpinValue spin(0, 100, 50, 1);
        EXPECT_EQ(spin.ApplyTyped(c.text, c.forceValid), c.changes) << c.text;
        EXPECT_EQ(spin.Value(), c.value) << c.text;
    }
}

TEST(SpinValue, TheStoredValueIsTheOneShown) {
    SpinValue spin;
    ASSERT_TRUE(spin.SetValue(1.0 / 3));
    EXPECT_EQ(spin.Text(), "0.333333");
    EXPECT_EQ(spin.Value(), 0.333333);
    EXPECT_FALSE(spin.SetValue(101)); // beyond the default range 0..100: nothing stored
    EXPECT_EQ(spin.Text(), "0.333333");
    EXPECT_EQ(spin.Print(1e9), "1e+09");

    // Minimum above maximum: no valid range, every value goes.
    SpinValue open(5, 1, 0, 1);
    EXPECT_FALSE(open.HasValidRange());
    EXPECT_TRUE(open.SetValue(-1e6));
    // A range that shrinks past the value pulls it in.
    SpinValue shrinking(0, 100, 80, 1);
    shrinking.SetRange(0, 10);
    EXPECT_EQ(shrinking.Value(), 10);
}

TEST(SpinValue, DigitsSnappingAndTheEventInteger) {
    SpinValue spin(0, 100, 1.23456789, 0.25);
    spin.SetDigits(2, SpinValue::FormatFixed);
    EXPECT_EQ(spin.Text(), "1.23");
    spin.SetDigits(-2, SpinValue::FormatExponential); // ignored
    EXPECT_EQ(spin.FormatText(), "%.2lf");
    spin.SetDigits(-1, SpinValue::FormatGeneral);
    EXPECT_EQ(spin.FormatText(), "%lg");

    SpinValue snapping(0, 100, 1, 0.5);
    snapping.SetSnapToIncrement(true);
    ASSERT_TRUE(snapping.SetValue(2.25)); // an exact half goes up
    EXPECT_EQ(snapping.Value(), 2.5);
    ASSERT_TRUE(snapping.SetValue(2.2));
    EXPECT_EQ(snapping.Value(), 2.0);

    const std::pair<double, int> events[] = {
        {2.5, 3}, {-2.5, -2}, {0.4, 0}, {1e300, 2147483647}, {std::nan(""), 0}};
    for (const auto& [value, integer] : events)
        EXPECT_EQ(SpinValue::EventInteger(value), integer) << value;
}
