// Built-in functions of term texts with their undefined cases, vector functions, and the switch
// between degrees and radians.
#include "terms/TermParser.h"

#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/ScopedGlobal.h"
#include "support/TermFakes.h"
#include "terms/AngleUnit.h"

namespace {

// Fixture for terms that belong to no construction. Values are compared as text, so the decimal
// places are held at 4 for the length of a test, and each test starts in radians whatever the
// setting was before.
struct BuiltinFunctions : ::testing::Test {
    ScopedGlobal<int> decimals{DecimalPlaces, 4};
    // Read while the fixture is constructed, which is before SetUp switches to radians, so
    // TearDown can put back the setting found at the start.
    bool degree = GlobalSettings().BoolValues["UseDegree"];
    TermErrorLog log;

    void SetUp() override { UseDegree(false); }
    void TearDown() override { UseDegree(degree); }
    // The stored setting and the unit the terms calculate with are two separate states. They are
    // set together here so that they cannot disagree during a test.
    void UseDegree(bool on) {
        GlobalSettings().BoolValues["UseDegree"] = on;
        SetAngleUnit(on);
    }
    // A new parser for each text, so no assigned name or recorded program carries over from one
    // case to the next.
    KynAlgObject Value(const char* text) {
        TermParser parser;
        parser.SetText(text);
        return parser.Compile();
    }
};

} // namespace

TEST_F(BuiltinFunctions, ValuesAndUndefinedCases) {
    // Halves round upwards, not away from zero: round(-2.5) is -2 and round(-0.5) is 0, printed
    // without a minus sign. 0.49999999999999994 is the double just below one half; adding 0.5 to
    // it gives exactly 1.0, so rounding by floor(x + 0.5) would wrongly yield 1. The cross product
    // is (2·1 - 3·0, 3·0 - 1·1, 0) = (2, -1, 0).
    const std::pair<const char*, const char*> cases[] = {
        {"floor(2.7)", "2.0000"},
        {"floor(-2.5)", "-3.0000"},
        {"ceil(2.1)", "3.0000"},
        {"ceil(-2.5)", "-2.0000"},
        {"round(2.5)", "3.0000"},
        {"round(-2.5)", "-2.0000"},
        {"round(0.5)", "1.0000"},
        {"round(-0.5)", "0.0000"},
        {"round(0.49999999999999994)", "0.0000"},
        {"round(-1.5000001)", "-2.0000"},
        {"sin(pi/2)", "1.0000"},
        {"cos(pi)", "-1.0000"},
        {"tan(pi/4)", "1.0000"},
        {"asin(1)", "1.5708"},
        {"acos(1)", "0.0000"},
        {"atan(1)", "0.7854"},
        {"sqrt(16)", "4.0000"},
        {"sqrt(0)", "0.0000"},
        {"sqrt(-1)", "Undefined"},
        {"wurzel(9)", "3.0000"},
        {"wurzel(-1)", "Undefined"},
        {"ln(e)", "1.0000"},
        {"ln(0)", "Undefined"},
        {"ln(-1)", "Undefined"},
        {"log(1000)", "3.0000"},
        {"log(0)", "Undefined"},
        {"log(-5)", "Undefined"},
        {"exp(1)", "2.7183"},
        {"abs(-3)", "3.0000"},
        {"abs(vec(3,4,0))", "5.0000"},
        {"x(vec(1,2,3))", "1.0000"},
        {"y(vec(1,2,3))", "2.0000"},
        {"z(vec(1,2,3))", "3.0000"},
        {"geq(2,2)", "1.0000"},
        {"geq(1,2)", "0.0000"},
        {"leq(2,2)", "1.0000"},
        {"leq(3,2)", "0.0000"},
        {"IsIn(5, 1, 10)", "1.0000"},
        {"IsIn(11, 1, 10)", "0.0000"},
        {"IsIn(1, 1, 10) + IsIn(10, 1, 10)", "2.0000"},
        {"vec(1, 2, 3)", "[1.0000| 2.0000| 3.0000]"},
        {"vec(geq(2,1), (2), 1+2)", "[1.0000| 2.0000| 3.0000]"},
        // Vector operators: dot and cross product, scaling.
        {"vec(1,2,3) * vec(4,5,6)", "32.0000"},
        {"vec(1,2,3) ^ vec(0,0,1)", "[2.0000| -1.0000| 0.0000]"},
        {"vec(2,4,6) / 2 - vec(1,1,1)", "[0.0000| 1.0000| 2.0000]"},
        {"2 * vec(1,0,0) + vec(0,1,0)", "[2.0000| 1.0000| 0.0000]"},
        // Wrong kinds, wrong counts, unknown names and undefined arguments.
        {"sin(vec(1,2,3))", "Undefined"},
        {"abs(q)", "Undefined"},
        {"x(2)", "Undefined"},
        {"geq(vec(1,1,1), 1)", "Undefined"},
        {"IsIn(1, 2)", "Undefined"},
        {"vec(1, 2)", "Undefined"},
        {"vec(1, 2, vec(1,1,1))", "Undefined"},
        {"floor(1, 2)", "Undefined"},
        {"Floor(1)", "Undefined"},
        {"nothing(1)", "Undefined"},
        {"vec(1,2,3) / 0", "Undefined"},
        {"1 / vec(1,2,3)", "Undefined"},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Value(text).ToText(), value);
    }
    // Undefined is an ordinary result: wrong kinds, wrong counts and unknown names above report no
    // error.
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(BuiltinFunctions, DegreesTurnTrigonometryAndMarkAngles) {
    // The mark is set in radians too, where the text shows no degree sign.
    EXPECT_EQ(Value("asin(1)").GetNumber(), 1.5707963267948966);
    EXPECT_TRUE(Value("asin(1)").IsAngle());

    UseDegree(true);
    // Converting between degrees and radians rounds, so these comparisons allow the last few bits
    // to differ.
    EXPECT_DOUBLE_EQ(Value("sin(90)").GetNumber(), 1.0);
    EXPECT_DOUBLE_EQ(Value("cos(180)").GetNumber(), -1.0);
    EXPECT_DOUBLE_EQ(Value("tan(45)").GetNumber(), 1.0);
    EXPECT_DOUBLE_EQ(Value("acos(0)").GetNumber(), 90.0);
    EXPECT_DOUBLE_EQ(Value("atan(1)").GetNumber(), 45.0);
    EXPECT_EQ(Value("asin(1)").ToText(), wxString::FromUTF8("90.0000\xC2\xB0"));
    // Only the inverse functions mark angles; operators keep the left operand's mark.
    EXPECT_FALSE(Value("sin(90)").IsAngle());
    // Both products are 180, but only the first has the marked value on the left.
    EXPECT_TRUE(Value("asin(1)*2").IsAngle());
    EXPECT_FALSE(Value("2*asin(1)").IsAngle());
    EXPECT_TRUE(Value("-asin(1)").IsAngle());
}

TEST_F(BuiltinFunctions, ReevaluationFollowsTheAngleUnitOfTheMoment) {
    TermParser parser;
    // The second summand is 0 in either unit, so the sum equals asin(1) and keeps the mark of its
    // left operand. The same parser is compiled twice: a unit fixed at parsing time would still
    // give 1.5708 the second time.
    parser.SetText("asin(1) + 0*sin(0)");
    EXPECT_EQ(parser.Compile().ToText(), "1.5708");
    UseDegree(true);
    EXPECT_EQ(parser.Compile().ToText(), wxString::FromUTF8("90.0000\xC2\xB0"));
}
