// The selection buttons' tables and the decisions of the normal, locus and segment buttons.
#include "commands/SelectionButtons.h"

#include <algorithm>
#include <map>

#include "commands/RefusedCreation.h"
#include "commands/SelectionBook.h"
#include "document/Konstruktion.h"
#include "objects/KynCircle.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "terms/KynSchieberegler.h"

namespace {

using C = CreationCommand;
using Routes = std::vector<SelectionRoute>;

// Types of the objects a circle's plane or a plane's normal may be taken from, and the
// signatures a point followed by one of them gives.
constexpr int NormalObjectTypes[] = {KYN_LINE,   KYN_PLANE,    KYN_CIRCLE,
                                     KYN_VECTOR, KYN_TRIANGLE, KYN_PARALLEL};
// Written out by hand in the order of NormalObjectTypes. A type added there needs its signature
// here too, or the plane and line buttons would not take what the circle button accepts.
constexpr std::uint64_t PointThenDirected[] = {
    PicksOf({KYN_POINT, KYN_LINE}),     PicksOf({KYN_POINT, KYN_PLANE}),
    PicksOf({KYN_POINT, KYN_CIRCLE}),   PicksOf({KYN_POINT, KYN_VECTOR}),
    PicksOf({KYN_POINT, KYN_TRIANGLE}), PicksOf({KYN_POINT, KYN_PARALLEL})};

// The rows are unswapped because the point already stands in front of the object that gives the
// direction or normal, the order in which the parents are handed on.
void AddPointThenDirected(Routes& routes, C command) {
    for (std::uint64_t signature : PointThenDirected)
        routes.push_back({signature, command, false});
}

// A vector and a point make a plane in either pick order: point first through the shared rows,
// vector first through the swapped row. The other normal objects have to follow the point.
Routes PlaneRoutes() {
    Routes routes = {
        {PicksOf({KYN_POINT, KYN_POINT, KYN_POINT}), C::CreatePlaneThroughThreePoints, false},
        {PicksOf({KYN_POINT, KYN_VECTOR, KYN_VECTOR}), C::CreatePlaneFromPointAndTwoVectors, false},
        {PicksOf({KYN_VECTOR, KYN_POINT}), C::CreatePlaneFromPointAndNormal, true},
    };
    AddPointThenDirected(routes, C::CreatePlaneFromPointAndNormal);
    return routes;
}

// Planes, triangles and parallelograms may be picked before or after the point, since they have a
// swapped row here besides the shared one. Lines, circles and vectors match only after the point.
Routes LineRoutes() {
    Routes routes = {
        {PicksOf({KYN_POINT, KYN_POINT}), C::CreateLineThroughTwoPoints, false},
        {PicksOf({KYN_PLANE, KYN_PLANE}), C::CreateIntersectionLinePlanePlane, false},
        {PicksOf({KYN_PLANE, KYN_POINT}), C::CreatePerpendicularOrParallelLine, true},
        {PicksOf({KYN_TRIANGLE, KYN_POINT}), C::CreatePerpendicularOrParallelLine, true},
        {PicksOf({KYN_PARALLEL, KYN_POINT}), C::CreatePerpendicularOrParallelLine, true},
    };
    AddPointThenDirected(routes, C::CreatePerpendicularOrParallelLine);
    return routes;
}

Routes CircleRoutes() {
    Routes routes = {
        {PicksOf({KYN_SPHERE, KYN_SPHERE}), C::CreateIntersectionCircleSphereSphere, false},
        {PicksOf({KYN_SPHERE, KYN_PLANE}), C::CreateIntersectionCircleSpherePlane, false},
        {PicksOf({KYN_PLANE, KYN_SPHERE}), C::CreateIntersectionCircleSpherePlane, true},
    };
    // Centre, then boundary point or radius vector, then the normal object; centre, normal
    // object and radius term; centre and normal object alone, the radius asked for.
    for (int normal : NormalObjectTypes) {
        // Pick order decides the roles: the first point is the centre, the second lies on the
        // boundary.
        routes.push_back({PicksOf({KYN_POINT, KYN_POINT, normal}),
                          C::CreateCircleFromCentreBoundaryPointAndNormal, false});
        // For a point and two vectors the first vector gives the radius and the second the normal,
        // so exchanging the two picks makes a different circle under the same signature.
        routes.push_back({PicksOf({KYN_POINT, KYN_VECTOR, normal}),
                          C::CreateCircleFromCentreRadiusVectorAndNormal, false});
        routes.push_back(
            {PicksOf({KYN_POINT, normal, KYN_TERM}), C::CreateCircleWithRadiusTerm, false});
        // Shares its command with the row above; CreateByRoute hands both to the document call
        // that asks for a radius when no term is among the parents.
        routes.push_back({PicksOf({KYN_POINT, normal}), C::CreateCircleWithRadiusTerm, false});
    }
    return routes;
}

// A button's rows together with its fallback, so that both are found under one key.
struct ButtonTable {
    Routes routes;
    SelectionMisfit misfit;
};

// Each SelectionButton value needs an entry here, because the lookups use at(), which throws
// std::out_of_range for a missing key.
const std::map<SelectionButton, ButtonTable>& ButtonTables() {
    using B = SelectionButton;
    using M = SelectionMisfit;
    // Built at the first call and constant from then on. FindSelectionRoute hands out pointers
    // into these rows, so the table must stay static and unmodified; a local copy would leave
    // those pointers dangling.
    static const std::map<SelectionButton, ButtonTable> tables = {
        {B::Plane, {PlaneRoutes(), M::PopupMenu}},
        {B::Parallelogram,
         {{{PicksOf({KYN_POINT, KYN_POINT, KYN_POINT}), C::CreateParallelogram, false}},
          M::Nothing}},
        {B::Triangle,
         {{{PicksOf({KYN_POINT, KYN_POINT, KYN_POINT}), C::CreateTriangle, false}}, M::Nothing}},
        {B::Vector,
         {{{PicksOf({KYN_POINT, KYN_POINT}), C::CreateVectorFromTwoPoints, false}}, M::PopupMenu}},
        {B::VectorSum,
         {{{PicksOf({KYN_VECTOR, KYN_VECTOR}), C::CreateVectorSum, false}}, M::PopupMenu}},
        {B::VectorDifference,
         {{{PicksOf({KYN_VECTOR, KYN_VECTOR}), C::CreateVectorDifference, false}}, M::PopupMenu}},
        {B::Sphere,
         {{
              {PicksOf({KYN_POINT, KYN_POINT}), C::CreateSphereFromCentreAndBoundaryPoint, false},
              {PicksOf({KYN_POINT, KYN_VECTOR}), C::CreateSphereFromCentreAndRadiusVector, false},
              {PicksOf({KYN_VECTOR, KYN_POINT}), C::CreateSphereFromCentreAndRadiusVector, true},
              {PicksOf({KYN_POINT, KYN_TERM}), C::CreateSphereWithRadiusTerm, false},
              {PicksOf({KYN_POINT}), C::CreateSphereWithRadiusTerm, false},
          },
          M::PopupMenu}},
        {B::Line, {LineRoutes(), M::PopupMenu}},
        {B::Circle, {CircleRoutes(), M::PopupMenu}},
        {B::Segments,
         {{
              {PicksOf({KYN_POINT, KYN_POINT}), C::CreateSegmentFromTwoPoints, false},
              {PicksOf({KYN_TRIANGLE, KYN_TRIANGLE}), C::CreateIntersectionSegmentTriangleTriangle,
               false},
              {PicksOf({KYN_TRIANGLE, KYN_PLANE}), C::CreateIntersectionSegmentTrianglePlane,
               false},
              {PicksOf({KYN_PLANE, KYN_TRIANGLE}), C::CreateIntersectionSegmentTrianglePlane, true},
              {PicksOf({KYN_PARALLEL, KYN_PLANE}), C::CreateIntersectionSegmentParallelogramPlane,
               false},
              {PicksOf({KYN_PLANE, KYN_PARALLEL}), C::CreateIntersectionSegmentParallelogramPlane,
               true},
              {PicksOf({KYN_PARALLEL, KYN_TRIANGLE}),
               C::CreateIntersectionSegmentParallelogramTriangle, false},
              {PicksOf({KYN_TRIANGLE, KYN_PARALLEL}),
               C::CreateIntersectionSegmentParallelogramTriangle, true},
              {PicksOf({KYN_PARALLEL, KYN_PARALLEL}),
               C::CreateIntersectionSegmentParallelogramParallelogram, false},
              {PicksOf({KYN_POINT, KYN_POINT, KYN_VECTOR}), C::CreateCylinderWithVectorRadius,
               false},
              {PicksOf({KYN_POINT, KYN_POINT, KYN_TERM}), C::CreateCylinderWithTermRadius, false},
          },
          M::ClosedChain}},
        {B::Transform,
         {{
              {PicksOf({KYN_POINT}), C::CreatePointReflection, false},
              {PicksOf({KYN_LINE}), C::CreateLineReflection, false},
              {PicksOf({KYN_PLANE}), C::CreatePlaneReflection, false},
              {PicksOf({KYN_VECTOR}), C::CreateTranslationByVector, false},
              {PicksOf({KYN_PLANE, KYN_POINT}), C::CreateCentralProjection, false},
              {PicksOf({KYN_PLANE, KYN_VECTOR}), C::CreateParallelProjection, false},
              {PicksOf({KYN_LINE, KYN_VECTOR}), C::CreateRotationByVectorLength, false},
              {PicksOf({KYN_LINE, KYN_TERM}), C::CreateRotationByTerm, false},
              {PicksOf({KYN_LINE, KYN_VECTOR, KYN_VECTOR}), C::CreateRotationByTwoVectors, false},
              {PicksOf({KYN_VECTOR, KYN_VECTOR, KYN_VECTOR}), C::CreateLinearMapFromThreeVectors,
               false},
              {PicksOf({KYN_POINT, KYN_TERM}), C::CreateCentralDilation, false},
              {PicksOf({KYN_TRANSFORM, KYN_TRANSFORM}), C::CreateCompositionOfTransforms, false},
          },
          M::PopupMenu}},
    };
    return tables;
}

// The cast also matches objects of classes derived from T, unlike the exact number compared in
// IsPointType. A null object comes back as null, so callers need one test for both a missing and a
// differently typed object.
template <typename T> T* ObjectAs(const Konstruktion& document, int position) {
    return dynamic_cast<T*>(document.GetObject(static_cast<size_t>(position)));
}

// Compares the type number, where 1 is the value of KYN_POINT: three points sum to 1 + 20 + 400 =
// 421. An object of a class derived from KynPoint passes only if it reports that number as well.
bool IsPointType(const Konstruktion& document, int position) {
    const KynObject* object = document.GetObject(static_cast<size_t>(position));
    return object && object->GetType() == 1;
}

// A null point is of no kind, so callers may pass the result of a failed ObjectAs straight in;
// RunsOnCurve inherits this.
bool KindIn(const KynPoint* point, std::initializer_list<int> kinds) {
    return point && std::find(kinds.begin(), kinds.end(), point->GetKind()) != kinds.end();
}

// A driver that runs along a line or circle.
bool RunsOnCurve(const KynPoint* point) {
    return KindIn(point, {PointKind::ONLINE, PointKind::ONCIRCLE});
}

// Null is no slider, which LocusToolFits relies on when its first object is not a point.
bool IsSlider(const KynObject* object) {
    return dynamic_cast<const KynSchieberegler*>(object) != nullptr;
}

// Two selected objects with a slider second: the slider becomes the driver in front.
void MoveSliderToFront(const Konstruktion& document, ObjectIndexList& selection) {
    // Reorders the caller's own list, so that the code after it can read entry 0 as the driver and
    // entry 1 as the object driven.
    if (selection.size() == 2 && ObjectAs<KynSchieberegler>(document, selection[1]))
        std::swap(selection[0], selection[1]);
}

} // namespace

// The same signature means different things to different buttons: two points give 1 + 1 * 20 = 21,
// which finds the segment row for Segments and the centre and boundary point row for Sphere. Rows
// are tried from the top, so the first match wins. The returned row belongs to the table and must
// not be freed.
const SelectionRoute* FindSelectionRoute(SelectionButton button, std::uint64_t signature) {
    const Routes& routes = ButtonTables().at(button).routes;
    const auto row = std::find_if(routes.begin(), routes.end(), [signature](const auto& route) {
        return route.signature == signature;
    });
    return row == routes.end() ? nullptr : &*row;
}

SelectionMisfit MisfitOf(SelectionButton button) { return ButtonTables().at(button).misfit; }

KynObject* CreateByRoute(Konstruktion& document, const SelectionRoute& route,
                         const ObjectIndexList& selection) {
    // The copy keeps the caller's selection in pick order when the parents are swapped below.
    ObjectIndexList parents = selection;
    // SelectionSignatureAt passes over positions without an object, so a list can be longer than
    // its row suggests; only an exact pair is exchanged.
    if (route.swapped && parents.size() == 2)
        std::swap(parents[0], parents[1]);
    // The two radius commands bypass CreateOrTellWhy, because a null from them can also mean that
    // the user cancelled the radius, which must not be reported as a refusal.
    switch (route.command) {
    case C::CreateSphereWithRadiusTerm:
        return document.CreateSphereWithRadiusTerm(parents);
    case C::CreateCircleWithRadiusTerm:
        return document.CreateCircleWithRadiusTerm(parents);
    default:
        return CreateOrTellWhy(document, route.command, parents);
    }
}

// Links each point to the point picked before it, then adds the closing pair. Points at 4, 7 and 9
// give (4, 7), (7, 9) and (4, 9). An empty selection or a single point gives no segments.
std::vector<std::pair<int, int>> ClosedChainSegments(const Konstruktion& document,
                                                     const ObjectIndexList& selection) {
    std::vector<std::pair<int, int>> segments;
    // List positions are not negative, so -1 marks that no point has been met yet and the first
    // one starts no segment.
    int previous = -1;
    for (int position : selection) {
        if (!IsPointType(document, position))
            continue;
        if (previous >= 0)
            segments.emplace_back(previous, position);
        previous = position;
    }
    // The ends of the whole selection are tested, not the first and last point: a plane picked
    // last leaves the chain open. Two points alone would give the same pair twice; that selection
    // has its own row in the segments table.
    if (selection.size() > 1 && IsPointType(document, selection.front()) &&
        IsPointType(document, selection.back()))
        segments.emplace_back(selection.front(), selection.back());
    return segments;
}

// Tries the point first and then the plane first. The output swapped is written only on success
// and keeps the caller's value when the answer is false.
bool NormalFits(const Konstruktion& document, const ObjectIndexList& selection, bool& swapped) {
    if (selection.size() != 2)
        return false;
    for (bool planeFirst : {false, true}) {
        const int point = selection[planeFirst ? 1 : 0];
        const int plane = selection[planeFirst ? 0 : 1];
        if (ObjectAs<KynPoint>(document, point) && ObjectAs<KynPlane>(document, plane)) {
            swapped = planeFirst;
            return true;
        }
    }
    return false;
}

// Goes by the objects' classes instead of a signature, so derived kinds of points and planes match
// too. A pair may stay reordered in the caller's selection even when the answer is Count.
CreationCommand LocusCreation(const Konstruktion& document, ObjectIndexList& selection) {
    if (selection.size() == 2) {
        MoveSliderToFront(document, selection);
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        if (first && ObjectAs<KynLinear>(document, selection[1]))
            return C::CreateLocusSurfaceOfCurve;
        if (first && ObjectAs<KynPoint>(document, selection[1]))
            return C::CreateLocus;
        // Reached with any first object, since its class is not tested here; the document has the
        // last word on whether it can be cut with the plane.
        if (ObjectAs<KynPlane>(document, selection[1]))
            return C::CreateIntersectionCurveObjectPlane;
        return C::Count;
    }
    if (selection.size() == 3) {
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        const auto* second = ObjectAs<KynPoint>(document, selection[1]);
        // Each driver is judged by itself, so a point on a line may be combined with a slider.
        // Nothing is reordered for three objects: both drivers have to be picked before the point
        // that follows them.
        const bool drivers = first && second && (RunsOnCurve(first) || IsSlider(first)) &&
                             (RunsOnCurve(second) || IsSlider(second));
        if (drivers && ObjectAs<KynPoint>(document, selection[2]))
            return C::CreateLocusSurfaceTwoDrivers;
    }
    return C::Count;
}

// Stricter about drivers than LocusCreation, which takes any point in front of a linear object or
// another point. As there, the slider swap remains in the caller's selection whatever the answer.
bool LocusToolFits(const Konstruktion& document, ObjectIndexList& selection, bool surface) {
    if (selection.size() == 2) {
        MoveSliderToFront(document, selection);
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        const KynObject* second = document.GetObject(static_cast<size_t>(selection[1]));
        // With a point second, the driver may move on a surface or along a curve; a free point as
        // driver does not fit.
        bool fits = first && dynamic_cast<const KynPoint*>(second) &&
                    KindIn(first, {PointKind::ONPLANE, PointKind::ONSPHERE, PointKind::ONLINE,
                                   PointKind::ONCIRCLE});
        // With a linear second object the driver must run on a curve, and a slider will do only
        // for the surface tool. A driver on a plane followed by a line therefore does not fit.
        if (first && dynamic_cast<const KynLinear*>(second))
            fits = RunsOnCurve(first) || (surface && IsSlider(first));
        // A slider driving a point fits both tools, though its kind need not be among those listed
        // above.
        if (IsSlider(first) && dynamic_cast<const KynPoint*>(second))
            fits = true;
        return fits;
    }
    if (selection.size() == 3) {
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        const auto* second = ObjectAs<KynPoint>(document, selection[1]);
        const bool third = ObjectAs<KynPoint>(document, selection[2]) != nullptr;
        // Two curve drivers fit either tool, two sliders only the surface tool, and one of each
        // fits neither.
        if (third && RunsOnCurve(first) && RunsOnCurve(second))
            return true;
        return surface && third && IsSlider(first) && IsSlider(second);
    }
    return false;
}

// The point has to be picked first and report exactly the point type; unlike NormalFits, this
// neither tries the other order nor accepts derived types by class. The size test comes first
// because the tests after it index both entries.
CreationCommand NormalToolCreation(const Konstruktion& document, const ObjectIndexList& selection,
                                   bool parallel) {
    if (selection.size() != 2 || !IsPointType(document, selection[0]) ||
        !ObjectAs<HasDirectionOrNormal>(document, selection[1]))
        return C::Count;
    const bool flat = ObjectAs<KynWithNormal>(document, selection[1]) != nullptr;
    // An exclusive or: a plane gives the line with the normal tool (true, false) and the plane
    // with the parallel tool (true, true), while a line gives the line with the parallel tool
    // (false, true) and the plane with the normal tool (false, false).
    return flat != parallel ? C::CreatePerpendicularOrParallelLine
                            : C::CreatePlaneFromPointAndNormal;
}

// Both distances must exceed the edge, which leaves the lower right corner: (56, 56) lies inside,
// (55, 56) and (90, 40) do not. There is no upper bound, so the caller must pass only clicks on
// the tool.
bool InToolVariantCorner(int fromLeft, int fromTop) {
    constexpr int CornerEdge = 55;
    return fromLeft > CornerEdge && fromTop > CornerEdge;
}
