// The value type of the term language: undefined, a number or a vector, with the arithmetic that
// terms compute with. Operations whose operand kinds do not fit give the undefined value.
#pragma once

#include <wx/string.h>

class KynAlgObject {
public:
    enum Kind { Undefined = 0, Number = 1, Vector = 2 };

    KynAlgObject() = default;
    explicit KynAlgObject(double number);
    KynAlgObject(float x, float y, float z);
    KynAlgObject(const KynAlgObject&) = default;
    KynAlgObject& operator=(const KynAlgObject&) = default;
    virtual ~KynAlgObject() = default;

    // True only for a number equal to v.
    virtual bool IsNumberEqual(double v) const;

    int GetKind() const { return kind; }
    bool IsUndefined() const { return kind == Undefined; }
    bool IsNumber() const { return kind == Number; }
    bool IsVector() const { return kind == Vector; }
    double GetNumber() const { return number; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetZ() const { return z; }
    bool IsAngle() const { return angle; }
    void SetAngle(bool isAngle) { angle = isAngle; }

    // Compound assignments; they keep the angle flag of the left operand whatever the result.
    void AddAssign(const KynAlgObject& other);
    void SubtractAssign(const KynAlgObject& other);
    // n*n, n*v and v*n scale; v*v is the dot product.
    void MultiplyAssign(const KynAlgObject& other);
    void DivideAssign(const KynAlgObject& other);
    // n^n is the real power where it exists; v^v is the cross product.
    void PowerAssign(const KynAlgObject& other);
    KynAlgObject Multiply(const KynAlgObject& other) const;

    // The value, or the undefined value when the number or a component is infinite or not a
    // number: results beyond the range of the values count as no result.
    KynAlgObject FiniteOrUndefined() const;

    // |n| for a number, the length for a vector, 0 for the undefined value.
    double Abs() const;
    // Fixed-point text with DecimalPlaces decimals; a vector reads "[x| y| z]".
    wxString ToText() const;

private:
    void MakeUndefined() { kind = Undefined; }
    void SetVector(float newX, float newY, float newZ);

    int kind = Undefined;
    double number = 0.0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool angle = false;
};
