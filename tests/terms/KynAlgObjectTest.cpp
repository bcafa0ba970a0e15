// Term values: the operators over undefined, number and vector, the angle flag, length and text.
#include "terms/KynAlgObject.h"

#include <gtest/gtest.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/ScopedGlobal.h"
#include "terms/AngleUnit.h"

namespace {

// Pins how term values calculate and how they are written as text. U, N and V build the three
// kinds of value, undefined, number and vector; the operator table applies each operation to a
// copy of the left value and compares the result through ExpectSameValue. The text tests depend on
// the global decimals and angle unit, so they run in a fixture that puts both back. A
// default-constructed value is the undefined one.
const KynAlgObject U;
KynAlgObject N(double v) { return KynAlgObject(v); }
// Components are float while a number is double, which is why the two are compared with different
// precision below.
KynAlgObject V(float x, float y, float z) { return KynAlgObject(x, y, z); }

using Operation = void (KynAlgObject::*)(const KynAlgObject&);

struct OperatorCase {
    const char* label;
    Operation operation;
    KynAlgObject left;
    KynAlgObject right;
    KynAlgObject expected;
};

// The kinds must agree before a value is read. The assertion leaves only this helper, so a
// caller's loop goes on with its next case. Two undefined values count as the same, and the angle
// flag is not compared.
void ExpectSameValue(const KynAlgObject& actual, const KynAlgObject& expected) {
    ASSERT_EQ(actual.GetKind(), expected.GetKind());
    if (expected.IsNumber()) {
        EXPECT_DOUBLE_EQ(actual.GetNumber(), expected.GetNumber());
    } else if (expected.IsVector()) {
        EXPECT_FLOAT_EQ(actual.GetX(), expected.GetX());
        EXPECT_FLOAT_EQ(actual.GetY(), expected.GetY());
        EXPECT_FLOAT_EQ(actual.GetZ(), expected.GetZ());
    }
}

// Restores the number of decimals and the angle unit a test changed.
struct TermValueText : ::testing::Test {
    ScopedGlobal<int> decimals{DecimalPlaces};
    // Read when the fixture is constructed, before the test body can change the setting.
    bool degree = GlobalSettings().BoolValues["UseDegree"];
    // Switches the setting and the conversion factors together; restoring the setting alone would
    // leave later tests calculating with the wrong factors.
    void UseDegree(bool on) {
        GlobalSettings().BoolValues["UseDegree"] = on;
        SetAngleUnit(on);
    }
    // Runs even when an assertion has ended the test body early.
    void TearDown() override { UseDegree(degree); }
};

} // namespace

TEST(KynAlgObject, OperatorsCombineFittingKindsAndLeaveEverythingElseUndefined) {
    const Operation add = &KynAlgObject::AddAssign, sub = &KynAlgObject::SubtractAssign,
                    mul = &KynAlgObject::MultiplyAssign, div = &KynAlgObject::DivideAssign,
                    pow = &KynAlgObject::PowerAssign;
    // The power rows ask for more than std::pow gives: it returns 1 for NaN^0 and 1^NaN, where
    // undefined is expected here. A negative base needs a whole exponent, so (-2)^3 is -8 but
    // (-8)^(1/3) is undefined, not -2. Between vectors the power is the cross product, so
    // exchanging the operands turns (0, 0, 1) into (0, 0, -1).
    const OperatorCase cases[] = {
        {"n+n", add, N(2), N(3), N(5)},
        {"v+v", add, V(1, 2, 3), V(4, 5, 6), V(5, 7, 9)},
        {"n+v", add, N(1), V(1, 2, 3), U},
        {"v+n", add, V(1, 2, 3), N(1), U},
        {"u+n", add, U, N(1), U},
        {"n-n", sub, N(2), N(3), N(-1)},
        {"v-v", sub, V(1, 2, 3), V(4, 6, 8), V(-3, -4, -5)},
        {"v-n", sub, V(1, 2, 3), N(1), U},
        {"n*n", mul, N(2), N(3), N(6)},
        {"n*v", mul, N(2), V(1, 2, 3), V(2, 4, 6)},
        {"v*n", mul, V(1, 2, 3), N(-1), V(-1, -2, -3)},
        {"v*v is the dot product", mul, V(1, 2, 3), V(4, 5, 6), N(32)},
        {"n*u", mul, N(2), U, U},
        {"u*v", mul, U, V(1, 0, 0), U},
        {"n/n", div, N(1), N(4), N(0.25)},
        {"v/n", div, V(2, 4, 6), N(2), V(1, 2, 3)},
        {"n/0", div, N(1), N(0), U},
        {"v/0", div, V(1, 2, 3), N(0), U},
        {"n/v", div, N(1), V(1, 1, 1), U},
        {"v/v", div, V(1, 1, 1), V(1, 1, 1), U},
        {"u/n", div, U, N(2), U},
        {"0^0", pow, N(0), N(0), N(1)},
        {"0^2", pow, N(0), N(2), N(0)},
        {"0^-1", pow, N(0), N(-1), U},
        {"2^0.5", pow, N(2), N(0.5), N(std::sqrt(2.0))},
        {"(-2)^3", pow, N(-2), N(3), N(-8)},
        {"(-2)^-2", pow, N(-2), N(-2), N(0.25)},
        {"(-8)^(1/3)", pow, N(-8), N(1.0 / 3.0), U},
        {"0^NaN", pow, N(0), N(std::nan("")), U},
        {"NaN^0", pow, N(std::nan("")), N(0), U},
        {"1^NaN", pow, N(1), N(std::nan("")), U},
        {"(-1)^NaN", pow, N(-1), N(std::nan("")), U},
        {"x^y is the cross product", pow, V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)},
        {"y^x", pow, V(0, 1, 0), V(1, 0, 0), V(0, 0, -1)},
        {"n^v", pow, N(2), V(1, 0, 0), U},
        {"v^n", pow, V(1, 0, 0), N(2), U},
        {"u^n", pow, U, N(2), U},
    };
    for (const OperatorCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The operators change their left side in place, so each works on a copy of the constant
        // case.
        KynAlgObject value = c.left;
        (value.*c.operation)(c.right);
        ExpectSameValue(value, c.expected);
    }
}

// One component that is infinite or NaN makes the whole vector undefined; the other components are
// not kept.
TEST(KynAlgObject, FiniteOrUndefinedDropsValuesBeyondTheRange) {
    const double inf = HUGE_VAL, nan = std::nan("");
    const std::pair<KynAlgObject, KynAlgObject> cases[] = {{N(2), N(2)},
                                                           {V(1, 2, 3), V(1, 2, 3)},
                                                           {U, U},
                                                           {N(inf), U},
                                                           {N(-inf), U},
                                                           {N(nan), U},
                                                           {V(1, static_cast<float>(inf), 3), U},
                                                           {V(static_cast<float>(nan), 0, 0), U}};
    for (const auto& [value, expected] : cases)
        ExpectSameValue(value.FiniteOrUndefined(), expected);
}

TEST(KynAlgObject, VectorArithmeticIsSinglePrecision) {
    KynAlgObject v = V(1, 0, 0);
    v.MultiplyAssign(N(0.1));
    EXPECT_EQ(v.GetX(), 0.1f);
    KynAlgObject dot = V(0.1f, 0, 0);
    dot.MultiplyAssign(V(0.1f, 0, 0));
    // The product is rounded to float before it is widened. Multiplying in double would keep
    // further digits and fail this exact comparison.
    EXPECT_EQ(dot.GetNumber(), static_cast<double>(0.1f * 0.1f));
}

TEST(KynAlgObject, AngleFlagSurvivesOperatorsAndCopies) {
    KynAlgObject angle(0.5);
    angle.SetAngle(true);
    KynAlgObject doubled = angle.Multiply(N(2));
    EXPECT_TRUE(doubled.IsAngle());
    EXPECT_DOUBLE_EQ(doubled.GetNumber(), 1.0);
    // The flag comes from the left operand: angle times 2 is an angle, 2 times angle is a plain
    // number.
    EXPECT_FALSE(N(2).Multiply(angle).IsAngle());

    KynAlgObject vectorAngle = V(1, 0, 0);
    vectorAngle.SetAngle(true);
    // The dot product turns the vector into the number 1, and the flag outlasts this change of
    // kind.
    vectorAngle.MultiplyAssign(V(1, 0, 0));
    EXPECT_TRUE(vectorAngle.IsNumber());
    EXPECT_TRUE(vectorAngle.IsAngle());

    KynAlgObject copy;
    // Assigned after its declaration so that the assignment operator is tested; an initialization
    // would use the copy constructor.
    copy = angle;
    EXPECT_TRUE(copy.IsAngle());
}

TEST(KynAlgObject, AbsIsMagnitudeLengthOrZero) {
    EXPECT_EQ(N(-2.5).Abs(), 2.5);
    EXPECT_EQ(V(3, 4, 0).Abs(), 5.0);
    // A length of 0 does not prove a zero value, since undefined gives it too; ask for the kind
    // where that matters.
    EXPECT_EQ(U.Abs(), 0.0);
}

TEST(KynAlgObject, IsNumberEqualOnlyForNumbers) {
    EXPECT_TRUE(N(2).IsNumberEqual(2.0));
    // The comparison has no tolerance: a difference of 0.0000001 already counts.
    EXPECT_FALSE(N(2).IsNumberEqual(2.0000001));
    EXPECT_FALSE(V(2, 0, 0).IsNumberEqual(0.0));
    EXPECT_FALSE(U.IsNumberEqual(0.0));
}

TEST_F(TermValueText, FixedPointWithTheCurrentDecimals) {
    DecimalPlaces = 2;
    EXPECT_EQ(N(3.14159).ToText(), "3.14");
    EXPECT_EQ(N(-0.5).ToText(), "-0.50");
    EXPECT_EQ(V(1, 0, -2.5f).ToText(), "[1.00| 0.00| -2.50]");
    EXPECT_EQ(U.ToText(), "Undefined");
    DecimalPlaces = 3;
    EXPECT_EQ(N(2).ToText(), "2.000");
    DecimalPlaces = 0;
    // 2.5 lies exactly between 2 and 3, and the even neighbour is expected; rounding halves up
    // would give 3.
    EXPECT_EQ(N(2.5).ToText(), "2");
}

TEST_F(TermValueText, AngleShowsTheDegreeSignOnlyWhileDegreesAreOn) {
    DecimalPlaces = 1;
    KynAlgObject angle(90.0);
    angle.SetAngle(true);
    UseDegree(true);
    // The two bytes are the degree sign in UTF-8, decoded explicitly so that the result does not
    // hang on the locale.
    EXPECT_EQ(angle.ToText(), wxString::FromUTF8("90.0\xC2\xB0"));
    EXPECT_EQ(N(90).ToText(), "90.0");
    UseDegree(false);
    // Only the sign goes; the number stays 90.0, so ToText does not convert between units.
    EXPECT_EQ(angle.ToText(), "90.0");
}

TEST_F(TermValueText, SetAngleUnitSetsBothFactors) {
    UseDegree(true);
    // Degrees on gives pi/180 and its reciprocal. With degrees off both factors are 1, since
    // angles are then in radians already.
    EXPECT_EQ(AngleToRadians, 0.017453292519943295);
    EXPECT_EQ(RadiansToAngle, 57.29577951308232);
    UseDegree(false);
    EXPECT_EQ(AngleToRadians, 1.0);
    EXPECT_EQ(RadiansToAngle, 1.0);
}
