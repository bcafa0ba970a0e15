// The tables of the dependent-object and intersection commands.
#include "commands/DependentObjects.h"

#include <algorithm>
#include <array>

#include "commands/SelectionBook.h"
#include "objects/KynObject.h"
#include "terms/KynLocus.h"

// A named namespace: the unity build puts this file beside others with their own short names.
namespace dependent_rules {

using C = CreationCommand;
// Count serves as the mark for "no command": in the second command column of the point table and
// as the answer of ImageCommandOf for a type without an image.
constexpr C None = C::Count;

// clang-format off
const DependentPointRow DependentPointRows[] = {
    {PicksOf({KYN_LINE}), C::CreatePointOnLine, None, false, true},
    {PicksOf({KYN_PLANE}), C::CreatePointOnPlane, None, false, true},
    {PicksOf({KYN_CIRCLE}), C::CreatePointOnCircle, None, false, true},
    {PicksOf({KYN_SPHERE}), C::CreatePointOnSphere, None, false, true},
    {PicksOf({KYN_VECTOR}), C::CreateVectorTipPoint, None, false, false},
    {PicksOf({KYN_TERM}), C::CreatePointFromTerm, None, false, false},
    {PicksOf({KYN_POINT, KYN_POINT}), C::CreateMidpoint, None, false, false},
    {PicksOf({KYN_LINE, KYN_LINE}), C::CreateIntersectionPointLineLine, None, false, false},
    {PicksOf({KYN_PLANE, KYN_LINE}), C::CreateIntersectionPointLinePlane, None, false, false},
    {PicksOf({KYN_LINE, KYN_PLANE}), C::CreateIntersectionPointLinePlane, None, false, false},
    {PicksOf({KYN_LINE, KYN_CIRCLE}), C::CreateFirstIntersectionPointLineCircle, C::CreateSecondIntersectionPointLineCircle, false, false},
    {PicksOf({KYN_CIRCLE, KYN_LINE}), C::CreateFirstIntersectionPointLineCircle, C::CreateSecondIntersectionPointLineCircle, true, false},
    {PicksOf({KYN_LINE, KYN_SPHERE}), C::CreateFirstIntersectionPointLineSphere, C::CreateSecondIntersectionPointLineSphere, false, false},
    {PicksOf({KYN_SPHERE, KYN_LINE}), C::CreateFirstIntersectionPointLineSphere, C::CreateSecondIntersectionPointLineSphere, true, false},
    {PicksOf({KYN_CIRCLE, KYN_PLANE}), C::CreateFirstIntersectionPointCirclePlane, C::CreateSecondIntersectionPointCirclePlane, false, false},
    {PicksOf({KYN_PLANE, KYN_CIRCLE}), C::CreateFirstIntersectionPointCirclePlane, C::CreateSecondIntersectionPointCirclePlane, true, false},
    {PicksOf({KYN_CIRCLE, KYN_SPHERE}), C::CreateFirstIntersectionPointCircleSphere, C::CreateSecondIntersectionPointCircleSphere, false, false},
    {PicksOf({KYN_SPHERE, KYN_CIRCLE}), C::CreateFirstIntersectionPointCircleSphere, C::CreateSecondIntersectionPointCircleSphere, true, false},
    // Two circles name the second point first.
    {PicksOf({KYN_CIRCLE, KYN_CIRCLE}), C::CreateSecondIntersectionPointCircleCircle, C::CreateFirstIntersectionPointCircleCircle, false, false},
    {PicksOf({KYN_TRIANGLE, KYN_LINE}), C::CreateIntersectionPointObjectLine, None, false, false},
    {PicksOf({KYN_PARALLEL, KYN_LINE}), C::CreateIntersectionPointObjectLine, None, false, false},
    {PicksOf({KYN_LINE, KYN_TRIANGLE}), C::CreateIntersectionPointObjectLine, None, true, false},
    {PicksOf({KYN_LINE, KYN_PARALLEL}), C::CreateIntersectionPointObjectLine, None, true, false},
    {PicksOf({KYN_POINT, KYN_TRANSFORM}), C::CreateImageOfPoint, None, false, false},
    {PicksOf({KYN_PLANE, KYN_PLANE, KYN_PLANE}), C::CreateIntersectionPointThreePlanes, None, false, false},
};
// clang-format on

// Type numbers the pair table names.
enum Type {
    // These values are compared directly with what KynObject::GetType returns, so they have to
    // stay equal to the object type numbers.
    Point = 1,
    Line = 2,
    Plane = 3,
    Circle = 4,
    Sphere = 5,
    Triangle = 8,
    Parallelogram = 9,
    Locus = 11,
    Group = 14,
};

// A locus as the pair table tells them apart: 11 for a surface, -11 for a curve.
int PairType(const KynObject& object) {
    const auto* locus = dynamic_cast<const KynLocus*>(&object);
    // The negative value cannot collide with a type number, and 0 stays free to fill up the lists
    // of PairRow. A locus that is not a curve goes through with its plain type.
    return locus && locus->IsCurve() ? -Locus : object.GetType();
}

constexpr int LocusCurve = -Locus;

// One rule for a first object and the types that may follow it. The order counts: plane then line
// has a row, while line then plane has none and ends in Nothing.
struct PairRow {
    int first;
    // Shorter lists are filled up with 0 by the array's initialization, and the search runs over
    // that filling too, so no object type may be 0. Six is also the limit of a row: the locus
    // curve has seven partners and therefore takes a second row.
    std::array<int, 6> seconds; // 0 ends the list
    PairAction action;
    // Set exactly in the rows whose action is Message and null in the others, so look at the
    // action before using it.
    const char* message;
};

using A = PairAction;

// clang-format off
const PairRow PairRows[] = {
    {Line, {Line}, A::DependentPoints, nullptr},
    {Plane, {Line}, A::DependentPoints, nullptr},
    {Plane, {Plane}, A::IntersectionLine, nullptr},
    {Circle, {Line, Plane, Circle}, A::DependentPoints, nullptr},
    {Sphere, {Line, Circle}, A::DependentPoints, nullptr},
    {Sphere, {Plane, Sphere}, A::IntersectionCircle, nullptr},
    {Triangle, {Line}, A::DependentPoints, nullptr},
    {Triangle, {Plane, Triangle}, A::IntersectionSegment, nullptr},
    {Triangle, {Circle}, A::Message, "Der Schnitt eines Dreiecks mit einem Kreis ist noch nicht implementiert!"},
    {Triangle, {Sphere}, A::Message, "Der Schnitt eines Dreiecks mit einer Kugel ist noch nicht implementiert!"},
    {Parallelogram, {Line}, A::DependentPoints, nullptr},
    {Parallelogram, {Plane, Triangle, Parallelogram}, A::IntersectionSegment, nullptr},
    {Parallelogram, {Circle}, A::Message, "Der Schnitt eines Parallelogramms mit einem Kreis ist noch nicht implementiert!"},
    {Parallelogram, {Sphere}, A::Message, "Der Schnitt eines Parallelogramms mit einer Kugel ist noch nicht implementiert!"},
    {LocusCurve, {Line}, A::DependentPoints, nullptr},
    {Locus, {Line}, A::DependentPoints, nullptr},
    {LocusCurve, {Plane, Circle, Sphere, Triangle, Parallelogram, LocusCurve}, A::ReversedDependent, nullptr},
    {LocusCurve, {Locus}, A::ReversedDependent, nullptr},
    {Locus, {Plane}, A::IntersectionCurve, nullptr},
    {Locus, {LocusCurve}, A::DependentPoints, nullptr},
    {Locus, {Circle}, A::Message, "Der Schnitt eines Kreises mit einer Ortsflaeche ist noch nicht implementiert!"},
    {Locus, {Sphere}, A::Message, "Der Schnitt eines Kugel mit einer Ortsflaeche ist noch nicht implementiert!"},
    {Locus, {Triangle}, A::Message, "Der Schnitt eines Dreiecks mit einer Ortsflaeche ist noch nicht implementiert!"},
    {Locus, {Parallelogram}, A::Message, "Der Schnitt eines Parallelogramms mit einer Ortsflaeche ist noch nicht implementiert!"},
    {Locus, {Locus}, A::Message, "Der Schnitt zweier Ortsflaechen ist noch nicht implementiert!"},
};
// clang-format on

// Objects that have no intersection with anything: points (with models and lights), vectors,
// mappings, terms and sliders, animations and shadows.
constexpr int Uncuttable[] = {1, 6, 7, 10, 12, 13, 19};
// Given whenever the first object is of an uncuttable type, whatever the second one is.
const char* const NoIntersection = "Fuer diese Objekte ist kein Schnitt definiert!";

} // namespace dependent_rules

using namespace dependent_rules;

// Compares the whole signature, so the pick order matters and pairs accepted both ways have two
// rows. The pointer leads into a constant table and stays valid for the whole run; null means that
// the selection has no dependent point.
const DependentPointRow* FindDependentPointRow(std::uint64_t signature) {
    const auto row =
        std::find_if(std::begin(DependentPointRows), std::end(DependentPointRows),
                     [signature](const auto& row) { return row.signature == signature; });
    return row == std::end(DependentPointRows) ? nullptr : &*row;
}

// Covers points, lines, triangles and parallelograms. Planes, circles, spheres and the remaining
// types fall to the default, so a caller has to test for Count before creating anything.
CreationCommand ImageCommandOf(int type) {
    switch (type) {
    case Point:
        return C::CreateImageOfPoint;
    case Line:
        return C::CreateImageOfLine;
    case Triangle:
        return C::CreateImageOfTriangle;
    case Parallelogram:
        return C::CreateImageOfParallelogram;
    default:
        return None;
    }
}

bool ImageGetsAuxiliarySegment(int mappingKind, bool showAuxiliaryLines) {
    // Linear map, the three rotations and the composition.
    constexpr int WithoutSegment[] = {4, 5, 6, 7, 10};
    // The list names the exceptions, so a mapping kind missing from it does get the segment. With
    // auxiliary lines shown, kind 5 gives false and kind 3 gives true; with them hidden the answer
    // is false for both.
    return showAuxiliaryLines && std::find(std::begin(WithoutSegment), std::end(WithoutSegment),
                                           mappingKind) == std::end(WithoutSegment);
}

// Decides in a fixed order: group, uncuttable type, pair table, nothing. The first two tests look
// at the first object alone, so swapping the arguments can change the answer: point then line
// gives the message, line then point gives Nothing.
PairDecision DecideIntersectionPair(const KynObject& first, const KynObject& second) {
    const int firstType = PairType(first);
    // Comes before the second object is looked at, so a group in first place gives GroupPass even
    // with a partner that cannot be cut.
    if (firstType == Group)
        return {PairAction::GroupPass, nullptr};
    if (std::find(std::begin(Uncuttable), std::end(Uncuttable), firstType) != std::end(Uncuttable))
        return {PairAction::Message, NoIntersection};
    const int secondType = PairType(second);
    // For a sphere and a plane, types 5 and 3, the first sphere row lists only 2 and 4 and is
    // passed over; the next one lists 3 and gives IntersectionCircle. Each pair stands in one row
    // at most, so the order of the rows does not affect the result.
    for (const PairRow& row : PairRows)
        if (row.first == firstType &&
            std::find(row.seconds.begin(), row.seconds.end(), secondType) != row.seconds.end())
            return {row.action, row.message};
    // Reached by pairs that no row names, such as a circle followed by a sphere, which has a row
    // only the other way round. The message is null, so there is no text to show.
    return {PairAction::Nothing, nullptr};
}
