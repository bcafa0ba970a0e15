// KynTerm: the table of term kinds (stored number, name, parent classes, measurement, changed
// mark). A term describes itself as the point it is, so the rows hold no sentence.
#include <iterator>

#include "terms/KynTerm.h"

const KynTerm::KindRow* KynTerm::FindRow(int termKind) {
    using T = KynTerm;
    using namespace Parent;
    constexpr auto Sets = ChangedMark::Sets;
    constexpr auto Keeps = ChangedMark::Keeps;

    // An expression and a plain text measure nothing; the objects an expression names become its
    // parents when it is parsed. The name of an expression is its text (KynTerm::GetKindName).
    static constexpr KindRow rows[] = {
        {TermKind::VECTOR_LENGTH,
         "VECTOR_LENGTH",
         ParentsOf(Vector),
         &T::MeasureVectorLength,
         Sets,
         {}},
        {TermKind::SCALAR_PRODUCT,
         "SCALAR_PRODUCT",
         ParentsOf(Vector, Vector),
         &T::MeasureScalarProduct,
         Sets,
         {}},
        {TermKind::STRINGTERM, "STRINGTERM", AnyParentList, nullptr, Keeps, {}},
        {TermKind::SEGMENT_LENGTH,
         "SEGMENT_LENGTH",
         ParentsOf(Line),
         &T::MeasureSegmentLength,
         Sets,
         {}},
        {TermKind::ANGLE_BETWEEN_OBJECTS,
         "ANGLE_BETWEEN_OBJECTS",
         ParentsOf(WithDirection, WithDirection),
         &T::MeasureAngleBetweenObjects,
         Sets,
         {}},
        {TermKind::ANGLE_AT_POINTS,
         "ANGLE_AT_POINTS",
         ParentsOf(Point, Point, Point),
         &T::MeasureAngleAtPoints,
         Sets,
         {}},
        {TermKind::TEXT_DISPLAY, "TEXT_DISPLAY", NoParents, nullptr, Keeps, {}},
    };
    static_assert(std::size(rows) == TermKind::Count, "one row per kind");
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    return FindKindRow(rows, termKind);
}
