// The equation fields: shown numbers read back, term texts, coordinate-form
// support points and parameter lists.
#include "dialogs/rules/EquationFields.h"

#include <gtest/gtest.h>

TEST(EquationFields, AnUnchangedFieldKeepsTheExactValue) {
    const double exact = 1.0 / 3.0;
    const wxString shown = ShownNumber(exact);
    EXPECT_EQ(shown, "0.33");
    EXPECT_EQ(ShownNumber(-2.5), "-2.50");
    // The typed text equals the shown one, so the result is the full 1/3 and not 0.33; the exact
    // comparison is intended.
    EXPECT_EQ(ReadFieldNumber(shown, shown, exact).value, exact);
    // A changed field reads as a typed number, a decimal comma standing for the point.
    const struct {
        const char* typed;
        double value;
        TypedNumberFault fault;
    } cases[] = {
        {"0.33", 0.33, TypedNumberFault::None}, {"0,33", 0.33, TypedNumberFault::None},
        {"x", 0, TypedNumberFault::NoNumber},   {"2.5x", 0, TypedNumberFault::NoNumber},
        {"", 0, TypedNumberFault::Empty},       {"1e39", 0, TypedNumberFault::TooLarge},
    };
    // The shown text is "0.34" here, so even "0.33" counts as changed and is read as 0.33 instead
    // of returning the exact 1/3.
    for (const auto& c : cases) {
        const TypedNumber number = ReadFieldNumber(c.typed, "0.34", exact);
        EXPECT_EQ(number.fault, c.fault) << c.typed;
        // The value is compared only when there is no fault; the zeros in the faulty rows are
        // never checked.
        if (number) {
            EXPECT_EQ(number.value, c.value) << c.typed;
        }
    }
}

TEST(EquationFields, TermTextsBracketWhatAnOperatorTakes) {
    // Commas already separate the arguments of vec, so 2*b needs no brackets.
    EXPECT_EQ(VectorTermText("1", "a", "2*b"), "vec(1,a,2*b)");
    EXPECT_EQ(OffsetTermText("T1", "1", "0", "c"), "T1+vec(1,0,c)");
    // Without brackets 1+1^2 would be 2 instead of 4, and d-1*vec(...) would multiply only the 1.
    // The term gives the plane's point nearest the origin, which can differ from the mean of the
    // intercepts tested below.
    EXPECT_EQ(CoordinateFormTermText("1+1", "b", "0", "d-1"),
              "(d-1)*vec(1+1,b,0)/((1+1)^2+(b)^2+(0)^2)");
}

TEST(EquationFields, CoordinateFormSupportIsTheMeanOfTheIntercepts) {
    // A zero coefficient has no intercept and is left out of the mean: in the first row (4,0,0)
    // and (0,2,0) average to (2,1,0), which satisfies 1*2 + 2*1 = 4. With d = 0 each intercept is
    // the origin.
    const struct {
        double a, b, c, d;
        osg::Vec3d support;
    } cases[] = {
        {1, 2, 0, 4, {2, 1, 0}},  // intercepts (4,0,0) and (0,2,0)
        {0, 0, 2, 6, {0, 0, 3}},  // one intercept
        {1, 1, 1, 3, {1, 1, 1}},  // three
        {2, -4, 0, 0, {0, 0, 0}}, // through the origin
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoordinateFormSupport(c.a, c.b, c.c, c.d), c.support) << c.a << c.b << c.c;
    // No coefficient leaves an intercept to average, so there is no point at all.
    EXPECT_EQ(CoordinateFormSupport(0, 0, 0, 4), std::nullopt);
}

TEST(EquationFields, ParameterListsSplitAtCommasAndJoinWithoutBlanks) {
    // Blanks vanish even inside a name, so "a b" becomes "ab". Empty pieces are kept: a trailing
    // comma adds an empty name, and an empty text gives one empty name, not an empty list.
    const struct {
        const char* text;
        std::vector<wxString> names;
    } cases[] = {
        {"a, b", {"a", "b"}}, {" x ,y,z", {"x", "y", "z"}}, {"x,", {"x", ""}}, {"", {""}},
        {"a b", {"ab"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitParameterList(c.text), c.names) << c.text;
    EXPECT_EQ(JoinParameterList({"a", "b"}), "a,b");
    EXPECT_EQ(JoinParameterList({}), "");
}
