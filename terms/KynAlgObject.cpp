// Arithmetic and text of term values.
#include "terms/KynAlgObject.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "objects/Globals.h"
#include "terms/AngleUnit.h"

namespace {

// Real power of two numbers; false where it has no real value.
bool NumberPower(double base, double exponent, double& result) {
    // Not a number fits none of the rules below (it is neither positive, zero nor negative).
    if (std::isnan(base) || std::isnan(exponent))
        return false;
    // A result too large for a double comes out infinite and still counts as success;
    // FiniteOrUndefined is what turns it into the undefined value.
    if (base > 0.0) {
        result = std::pow(base, exponent);
        return true;
    }
    if (base == 0.0) {
        // Zero to a negative power would divide by zero; 0^0 gives 1.
        if (exponent < 0.0)
            return false;
        result = exponent > 0.0 ? 0.0 : 1.0;
        return true;
    }
    // A negative base takes whole exponents only: (-2)^3 is -8, while (-8)^0.5 is refused.
    if (std::floor(exponent) != exponent)
        return false;
    result = std::pow(base, exponent);
    return true;
}

} // namespace

KynAlgObject::KynAlgObject(double value) : kind(Number), number(value) {}

KynAlgObject::KynAlgObject(float newX, float newY, float newZ)
    : kind(Vector), x(newX), y(newY), z(newZ) {}

// Compares exactly, without a tolerance, so 0.1 + 0.2 does not equal 0.3 here.
bool KynAlgObject::IsNumberEqual(double v) const { return kind == Number && number == v; }

void KynAlgObject::SetVector(float newX, float newY, float newZ) {
    kind = Vector;
    x = newX;
    y = newY;
    z = newZ;
}

// An undefined operand on either side ends in the last branch, so undefined carries on through a
// whole calculation.
void KynAlgObject::AddAssign(const KynAlgObject& other) {
    if (kind == Number && other.kind == Number)
        number += other.number;
    else if (kind == Vector && other.kind == Vector)
        SetVector(x + other.x, y + other.y, z + other.z);
    else
        MakeUndefined();
}

void KynAlgObject::SubtractAssign(const KynAlgObject& other) {
    if (kind == Number && other.kind == Number)
        number -= other.number;
    else if (kind == Vector && other.kind == Vector)
        SetVector(x - other.x, y - other.y, z - other.z);
    else
        MakeUndefined();
}

void KynAlgObject::MultiplyAssign(const KynAlgObject& other) {
    if (kind == Number && other.kind == Number) {
        number *= other.number;
    } else if (kind == Number && other.kind == Vector) {
        float factor = static_cast<float>(number);
        SetVector(factor * other.x, factor * other.y, factor * other.z);
    } else if (kind == Vector && other.kind == Number) {
        float factor = static_cast<float>(other.number);
        SetVector(x * factor, y * factor, z * factor);
    } else if (kind == Vector && other.kind == Vector) {
        // Only the kind changes before the sum; x, y and z still hold the left vector. [1|2|3] *
        // [4|5|6] gives 4 + 10 + 18 = 32.
        kind = Number;
        number = static_cast<float>(x * other.x + y * other.y + z * other.z);
    } else {
        MakeUndefined();
    }
}

void KynAlgObject::DivideAssign(const KynAlgObject& other) {
    // A vector or undefined divisor is refused along with zero. An undefined left side passes both
    // branches below and simply stays undefined.
    if (other.kind != Number || other.number == 0.0)
        MakeUndefined();
    else if (kind == Number)
        number /= other.number;
    else if (kind == Vector) {
        float divisor = static_cast<float>(other.number);
        SetVector(x / divisor, y / divisor, z / divisor);
    }
}

void KynAlgObject::PowerAssign(const KynAlgObject& other) {
    if (kind == Number && other.kind == Number) {
        // The base is passed by value and the result by reference, so number can serve as both.
        if (!NumberPower(number, other.number, number))
            MakeUndefined();
    } else if (kind == Vector && other.kind == Vector) {
        // All three components are worked out before SetVector overwrites any of them. [1|0|0] ^
        // [0|1|0] gives [0|0|1].
        SetVector(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
    } else {
        MakeUndefined();
    }
}

KynAlgObject KynAlgObject::FiniteOrUndefined() const {
    // The undefined value counts as finite and is returned as it is; a replaced value is a fresh
    // one and loses its angle flag.
    const bool finite = kind == Number   ? std::isfinite(number)
                        : kind == Vector ? std::isfinite(x) && std::isfinite(y) && std::isfinite(z)
                                         : true;
    return finite ? *this : KynAlgObject();
}

KynAlgObject KynAlgObject::Multiply(const KynAlgObject& other) const {
    // Working on a copy leaves both operands alone; the product takes its angle flag from the left
    // one.
    KynAlgObject result(*this);
    result.MultiplyAssign(other);
    return result;
}

double KynAlgObject::Abs() const {
    if (kind == Number)
        return std::fabs(number);
    if (kind == Vector)
        return std::sqrt(x * x + y * y + z * z);
    return 0.0;
}

wxString KynAlgObject::ToText() const {
    if (kind == Undefined)
        return "Undefined";
    std::ostringstream out;
    // The classic locale keeps the decimal point whatever locale the program runs in.
    out.imbue(std::locale::classic());
    out << std::fixed;
    out.precision(DecimalPlaces);
    if (kind == Vector) {
        out << "[" << x << "| " << y << "| " << z << "]";
        return wxString(out.str());
    }
    out << number;
    wxString text(out.str());
    // Vectors have returned by now, so only numbers get the degree sign. The number itself is not
    // converted.
    if (angle && IsDegreeSettingOn())
        text += wxUniChar(0xB0);
    return text;
}
