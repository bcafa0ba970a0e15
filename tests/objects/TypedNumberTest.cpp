// Typed numbers: the strict "C" reading of term texts and the command line, and the reading of
// dialog fields with its decimal comma and its refusals.
#include "objects/TypedNumber.h"

#include <gtest/gtest.h>

// Runs tables of texts through two number readers with different manners of refusal.
// ReadStrictNumber answers with an optional and accepts no comma at all, while ReadTypedNumber
// accepts a single decimal comma and returns a fault that tells empty, malformed and too large
// input apart. TypedNumberRefusal then turns such a fault and a field name into the message for
// the user.
TEST(TypedNumber, StrictReaderTakesOnlyAWholeDecimalNumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"2", 2.0},
        {"-2.5", -2.5},
        {" 1.00 ", 1.0},
        {"+.5", 0.5},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"2x", std::nullopt},
        {"1+1", std::nullopt},
        {"1.5.2", std::nullopt},
        {".", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"0x1p3", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadStrictNumber(c.text), c.value) << c.text;
}

// A comma counts as the decimal point only when it is the sole separator: 1,5e2 gives 150, but
// 1,2,3 and 1.2,3 are no numbers. The limit is that of a float, so 1e40 is too large although a
// double could hold it, while -3e38 still passes.
TEST(TypedNumber, AFieldReadsOneWholeNumberWithAPointOrOneDecimalComma) {
    using F = TypedNumberFault;
    const struct {
        const char* text;
        double value;
        TypedNumberFault fault;
    } cases[] = {
        {"1,5", 1.5, F::None},     {"1.5", 1.5, F::None},     {" 2 ", 2.0, F::None},
        {"-0,5", -0.5, F::None},   {"1,", 1.0, F::None},      {",5", 0.5, F::None},
        {"1e3", 1000.0, F::None},  {"1,5e2", 150.0, F::None}, {"-3e38", -3e38, F::None},
        {"", 0, F::Empty},         {"  ", 0, F::Empty},       {"1,2,3", 0, F::NoNumber},
        {"1.2,3", 0, F::NoNumber}, {"2.5x", 0, F::NoNumber},  {"abc", 0, F::NoNumber},
        {"-", 0, F::NoNumber},     {",", 0, F::NoNumber},     {"nan", 0, F::NoNumber},
        {"inf", 0, F::NoNumber},   {"0x10", 0, F::NoNumber},  {"1 000", 0, F::NoNumber},
        {"1e40", 0, F::TooLarge},  {"-1e40", 0, F::TooLarge}, {"1e400", 0, F::TooLarge},
    };
    for (const auto& c : cases) {
        const TypedNumber number = ReadTypedNumber(c.text);
        EXPECT_EQ(number.fault, c.fault) << c.text;
        EXPECT_EQ(bool(number), c.fault == F::None) << c.text;
        // The 0 in the refused rows is only a filler; the value is compared for accepted texts
        // alone.
        if (number) {
            EXPECT_DOUBLE_EQ(number.value, c.value) << c.text;
        }
    }
}

// Empty and malformed input share one sentence; only a number out of range gets its own, with the
// field name at the end.
TEST(TypedNumber, ARefusalNamesTheField) {
    EXPECT_EQ(TypedNumberRefusal(TypedNumberFault::NoNumber, "Start"),
              "Start muss eine Zahl sein!");
    EXPECT_EQ(TypedNumberRefusal(TypedNumberFault::Empty, "X"), "X muss eine Zahl sein!");
    EXPECT_EQ(TypedNumberRefusal(TypedNumberFault::TooLarge, "X"),
              "Diese Zahl ist zu gross fuer X!");
}
