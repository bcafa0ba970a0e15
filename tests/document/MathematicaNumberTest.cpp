// Mathematica's numbers: the value of each written form, and where a text that is no whole number
// stops the reading.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "document/MathematicaNumber.h"

TEST(MathematicaNumber, ReadsEachFormAndStopsBehindIt) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const wchar_t* text;
        std::optional<double> value;
        // Where the reading stops: behind the number, or on the first character that does not
        // fit.
        std::size_t stop;
    } cases[] = {
        {L"2.5*^-3", 0.0025, 7},
        {L"6.123233995736766*^-17", 6.123233995736766e-17, 22},
        {L"-1.8369701987210297*^-16", -1.8369701987210297e-16, 24},
        {L"1.*^6", 1e6, 5},
        {L"1.*^2", 100, 5},
        {L"-2.5*^+1", -25, 8},
        {L"2.5`20.*^-3", 0.0025, 11},
        {L"3.12987`*^-16", 3.12987e-16, 13},
        {L"0.5``10", 0.5, 7},
        {L"1.5``", 1.5, 5},
        {L"1.5`16.5,", 1.5, 8},
        // Plain decimals and the "e" exponent read as ever.
        {L"-7.25e1", -72.5, 7},
        {L"2.5E-3}", 0.0025, 6},
        {L"+3.", 3, 3},
        {L".5", 0.5, 2},
        // Beyond the double range: infinite, which the import refuses.
        {L"1.*^400", infinity, 7},
        // A number with other text behind it: the reader of the corner decides.
        {L"1/2", 1, 1},
        {L"0x10", 0, 1},
        // No whole number.
        {L"a", std::nullopt, 0},
        {L"-x", std::nullopt, 1},
        {L".", std::nullopt, 1},
        {L"2.5e,", std::nullopt, 4},
        {L"1*x", std::nullopt, 2},
        {L"1.5*^", std::nullopt, 5},
        {L"1.5*^-", std::nullopt, 6},
    };
    for (const auto& c : cases) {
        std::size_t at = 0;
        const std::optional<double> value = ReadMathematicaNumber(c.text, at);
        EXPECT_EQ(value, c.value) << std::wstring(c.text);
        EXPECT_EQ(at, c.stop) << std::wstring(c.text);
    }
    // The reading starts where it is told.
    std::size_t at = 3;
    EXPECT_EQ(ReadMathematicaNumber(L"{1,2.5*^1}", at), 25.0);
    EXPECT_EQ(at, 9u);
}
