// The table of built-in term functions.
#include "terms/TermFunctions.h"

#include <algorithm>
#include <cmath>

#include "objects/Globals.h"

namespace {

using Arguments = std::deque<KynAlgObject>;

// Built-in functions are rows of name, argument count, argument kind and a function to apply;
// CallBuiltinFunction takes the first row that matches all three. The parser's CallFunction comes
// here when no term object of that name gave a defined value, so a user's term takes precedence
// over a built-in. The functions in the rows check neither count nor kind themselves and rely on
// the lookup having done so.
struct BuiltinFunction {
    const char* name;
    size_t argumentCount;
    // Every argument must be of this kind.
    KynAlgObject::Kind argumentKind;
    KynAlgObject (*apply)(const Arguments& arguments);
};

double Arg(const Arguments& arguments, size_t i) { return arguments[i].GetNumber(); }

// Halves round up: 2.5 gives 3, -2.5 gives -2, 0.5 gives 1 and -0.5 gives 0.
double RoundHalfUp(double x) {
    // Comparing the fraction avoids adding 0.5 first, which would round the largest double below
    // 0.5 up to 1. For -2.5, below is -3 and the fraction 0.5, so the result is -2.
    double below = std::floor(x);
    return x - below >= 0.5 ? below + 1.0 : below;
}

KynAlgObject Number(double value) { return KynAlgObject(value); }

KynAlgObject Angle(double value) {
    KynAlgObject result(value);
    result.SetAngle(true);
    return result;
}

// Truth values are plain numbers, so a term can calculate with them: geq(3, 2) * 7 gives 7.
KynAlgObject Truth(bool value) { return KynAlgObject(value ? 1.0 : 0.0); }

// The value is computed before the check: for sqrt(-4) it is already NaN when defined turns out
// false, and it is dropped for an undefined result.
KynAlgObject NumberIf(bool defined, double value) {
    return defined ? KynAlgObject(value) : KynAlgObject();
}

constexpr KynAlgObject::Kind N = KynAlgObject::Number;
constexpr KynAlgObject::Kind V = KynAlgObject::Vector;

// A name may have several rows if count or kind differ, as abs does for numbers and vectors.
// Bounds count as inside: IsIn(5, 1, 5) gives 1.
const BuiltinFunction Functions[] = {
    {"floor", 1, N, [](const Arguments& a) { return Number(std::floor(Arg(a, 0))); }},
    {"ceil", 1, N, [](const Arguments& a) { return Number(std::ceil(Arg(a, 0))); }},
    {"round", 1, N, [](const Arguments& a) { return Number(RoundHalfUp(Arg(a, 0))); }},
    {"sin", 1, N, [](const Arguments& a) { return Number(std::sin(Arg(a, 0) * AngleToRadians)); }},
    {"cos", 1, N, [](const Arguments& a) { return Number(std::cos(Arg(a, 0) * AngleToRadians)); }},
    {"tan", 1, N, [](const Arguments& a) { return Number(std::tan(Arg(a, 0) * AngleToRadians)); }},
    {"asin", 1, N, [](const Arguments& a) { return Angle(std::asin(Arg(a, 0)) * RadiansToAngle); }},
    {"acos", 1, N, [](const Arguments& a) { return Angle(std::acos(Arg(a, 0)) * RadiansToAngle); }},
    {"atan", 1, N, [](const Arguments& a) { return Angle(std::atan(Arg(a, 0)) * RadiansToAngle); }},
    {"sqrt", 1, N,
     [](const Arguments& a) { return NumberIf(Arg(a, 0) >= 0, std::sqrt(Arg(a, 0))); }},
    {"wurzel", 1, N,
     [](const Arguments& a) { return NumberIf(Arg(a, 0) >= 0, std::sqrt(Arg(a, 0))); }},
    {"ln", 1, N, [](const Arguments& a) { return NumberIf(Arg(a, 0) > 0, std::log(Arg(a, 0))); }},
    {"log", 1, N,
     [](const Arguments& a) { return NumberIf(Arg(a, 0) > 0, std::log10(Arg(a, 0))); }},
    {"exp", 1, N, [](const Arguments& a) { return Number(std::exp(Arg(a, 0))); }},
    {"abs", 1, N, [](const Arguments& a) { return Number(a[0].Abs()); }},
    {"abs", 1, V, [](const Arguments& a) { return Number(a[0].Abs()); }},
    {"x", 1, V, [](const Arguments& a) { return Number(a[0].GetX()); }},
    {"y", 1, V, [](const Arguments& a) { return Number(a[0].GetY()); }},
    {"z", 1, V, [](const Arguments& a) { return Number(a[0].GetZ()); }},
    {"geq", 2, N, [](const Arguments& a) { return Truth(Arg(a, 0) >= Arg(a, 1)); }},
    {"leq", 2, N, [](const Arguments& a) { return Truth(Arg(a, 0) <= Arg(a, 1)); }},
    {"IsIn", 3, N,
     [](const Arguments& a) { return Truth(Arg(a, 1) <= Arg(a, 0) && Arg(a, 0) <= Arg(a, 2)); }},
    {"vec", 3, N,
     [](const Arguments& a) {
         return KynAlgObject(static_cast<float>(Arg(a, 0)), static_cast<float>(Arg(a, 1)),
                             static_cast<float>(Arg(a, 2)));
     }},
};

} // namespace

KynAlgObject CallBuiltinFunction(const std::string& name, const Arguments& arguments) {
    for (const BuiltinFunction& function : Functions) {
        // A mismatch moves on to the next row instead of giving up, since a later row may carry
        // the same name: abs of a vector passes over the number row first.
        if (name != function.name || arguments.size() != function.argumentCount)
            continue;
        // One kind holds for the whole row, so a function mixing numbers and vectors cannot be
        // expressed in this table.
        bool fits = std::all_of(arguments.begin(), arguments.end(), [&](const KynAlgObject& a) {
            return a.GetKind() == function.argumentKind;
        });
        if (fits)
            return function.apply(arguments);
    }
    return KynAlgObject();
}
