// The equation fields: shown numbers read back, term texts, coordinate-form
// support points and parameter lists.
#include "dialogs/rules/EquationFields.h"

#include <gtest/gtest.h>

TEST(EquationFields, AnUnchangedFieldKeepsTheExactValue) {
    const double exact = 1.0 / 3.0;
    const wxString shown = ShownNumber(exact);
    EXPECT_EQ(shown, "0.33");
    EXPECT_EQ(ShownNumber(-2.5), "-2.50");
    EXPECT_EQ(ReadFieldNumber(shown, shown, exact), exact);
    EXPECT_EQ(ReadFieldNumber("0.33", "0.34", exact), 0.33);
    EXPECT_EQ(ReadFieldNumber("x", shown, exact), std::nullopt);
}

TEST(EquationFields, TermTextsBracketWhatAnOperatorTakes) {
    EXPECT_EQ(VectorTermText("1", "a", "2*b"), "vec(1,a,2*b)");
    EXPECT_EQ(OffsetTermText("T1", "1", "0", "c"), "T1+vec(1,0,c)");
    EXPECT_EQ(CoordinateFormTermText("1+1", "b", "0", "d-1"),
              "(d-1)*vec(1+1,b,0)/((1+1)^2+(b)^2+(0)^2)");
}

TEST(EquationFields, CoordinateFormSupportIsTheMeanOfTheIntercepts) {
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
    EXPECT_EQ(CoordinateFormSupport(0, 0, 0, 4), std::nullopt);
}

TEST(EquationFields, ParameterListsSplitAtCommasAndJoinWithoutBlanks) {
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
