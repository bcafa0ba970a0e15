// The selection buttons' tables and the decisions of the normal, locus and segment buttons.
#include "commands/SelectionButtons.h"

#include <algorithm>
#include <map>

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
constexpr int NormalObjectTypes[] = {2, 3, 4, 6, 8, 9};
constexpr std::uint64_t PointThenDirected[] = {41, 61, 81, 121, 161, 181};

void AddPointThenDirected(Routes& routes, C command) {
    for (std::uint64_t signature : PointThenDirected)
        routes.push_back({signature, command, false});
}

Routes PlaneRoutes() {
    Routes routes = {
        {421, C::CreatePlaneThroughThreePoints, false},
        {2521, C::CreatePlaneFromPointAndTwoVectors, false},
        {26, C::CreatePlaneFromPointAndNormal, true},
    };
    AddPointThenDirected(routes, C::CreatePlaneFromPointAndNormal);
    return routes;
}

Routes LineRoutes() {
    Routes routes = {
        {21, C::CreateLineThroughTwoPoints, false},
        {63, C::CreateIntersectionLinePlanePlane, false},
        {23, C::CreatePerpendicularOrParallelLine, true},
        {28, C::CreatePerpendicularOrParallelLine, true},
        {29, C::CreatePerpendicularOrParallelLine, true},
    };
    AddPointThenDirected(routes, C::CreatePerpendicularOrParallelLine);
    return routes;
}

Routes CircleRoutes() {
    Routes routes = {
        {105, C::CreateIntersectionCircleSphereSphere, false},
        {65, C::CreateIntersectionCircleSpherePlane, false},
        {103, C::CreateIntersectionCircleSpherePlane, true},
    };
    // Centre, then boundary point or radius vector, then the normal object; centre, normal
    // object and radius term; centre and normal object alone, the radius asked for.
    for (std::uint64_t normal : NormalObjectTypes) {
        routes.push_back(
            {1 + 20 + 400 * normal, C::CreateCircleFromCentreBoundaryPointAndNormal, false});
        routes.push_back(
            {1 + 120 + 400 * normal, C::CreateCircleFromCentreRadiusVectorAndNormal, false});
        routes.push_back({1 + 20 * normal + 4000, C::CreateCircleWithRadiusTerm, false});
        routes.push_back({1 + 20 * normal, C::CreateCircleWithRadiusTerm, false});
    }
    return routes;
}

struct ButtonTable {
    Routes routes;
    SelectionMisfit misfit;
};

const std::map<SelectionButton, ButtonTable>& ButtonTables() {
    using B = SelectionButton;
    using M = SelectionMisfit;
    static const std::map<SelectionButton, ButtonTable> tables = {
        {B::Plane, {PlaneRoutes(), M::PopupMenu}},
        {B::Parallelogram, {{{421, C::CreateParallelogram, false}}, M::Nothing}},
        {B::Triangle, {{{421, C::CreateTriangle, false}}, M::Nothing}},
        {B::Vector, {{{21, C::CreateVectorFromTwoPoints, false}}, M::PopupMenu}},
        {B::VectorSum, {{{126, C::CreateVectorSum, false}}, M::PopupMenu}},
        {B::VectorDifference, {{{126, C::CreateVectorDifference, false}}, M::PopupMenu}},
        {B::Sphere,
         {{
              {21, C::CreateSphereFromCentreAndBoundaryPoint, false},
              {121, C::CreateSphereFromCentreAndRadiusVector, false},
              {26, C::CreateSphereFromCentreAndRadiusVector, true},
              {201, C::CreateSphereWithRadiusTerm, false},
              {1, C::CreateSphereWithRadiusTerm, false},
          },
          M::PopupMenu}},
        {B::Line, {LineRoutes(), M::PopupMenu}},
        {B::Circle, {CircleRoutes(), M::PopupMenu}},
        {B::Segments,
         {{
              {21, C::CreateSegmentFromTwoPoints, false},
              {168, C::CreateIntersectionSegmentTriangleTriangle, false},
              {68, C::CreateIntersectionSegmentTrianglePlane, false},
              {163, C::CreateIntersectionSegmentTrianglePlane, true},
              {69, C::CreateIntersectionSegmentParallelogramPlane, false},
              {183, C::CreateIntersectionSegmentParallelogramPlane, true},
              {169, C::CreateIntersectionSegmentParallelogramTriangle, false},
              {188, C::CreateIntersectionSegmentParallelogramTriangle, true},
              {189, C::CreateIntersectionSegmentParallelogramParallelogram, false},
              {2421, C::CreateCylinderWithVectorRadius, false},
              {4021, C::CreateCylinderWithTermRadius, false},
          },
          M::ClosedChain}},
        {B::Transform,
         {{
              {1, C::CreatePointReflection, false},
              {2, C::CreateLineReflection, false},
              {3, C::CreatePlaneReflection, false},
              {6, C::CreateTranslationByVector, false},
              {23, C::CreateCentralProjection, false},
              {123, C::CreateParallelProjection, false},
              {122, C::CreateRotationByVectorLength, false},
              {202, C::CreateRotationByTerm, false},
              {2522, C::CreateRotationByTwoVectors, false},
              {2526, C::CreateLinearMapFromThreeVectors, false},
              {201, C::CreateCentralDilation, false},
              {147, C::CreateCompositionOfTransforms, false},
          },
          M::PopupMenu}},
    };
    return tables;
}

template <typename T> T* ObjectAs(const Konstruktion& document, int position) {
    return dynamic_cast<T*>(document.GetObject(static_cast<size_t>(position)));
}

bool IsPointType(const Konstruktion& document, int position) {
    const KynObject* object = document.GetObject(static_cast<size_t>(position));
    return object && object->GetType() == 1;
}

bool KindIn(const KynPoint* point, std::initializer_list<int> kinds) {
    return point && std::find(kinds.begin(), kinds.end(), point->GetKind()) != kinds.end();
}

// A driver that runs along a line or circle.
bool RunsOnCurve(const KynPoint* point) {
    return KindIn(point, {PointKind::ONLINE, PointKind::ONCIRCLE});
}

bool IsSlider(const KynObject* object) {
    return dynamic_cast<const KynSchieberegler*>(object) != nullptr;
}

// Two selected objects with a slider second: the slider becomes the driver in front.
void MoveSliderToFront(const Konstruktion& document, ObjectIndexList& selection) {
    if (selection.size() == 2 && ObjectAs<KynSchieberegler>(document, selection[1]))
        std::swap(selection[0], selection[1]);
}

} // namespace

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
    ObjectIndexList parents = selection;
    if (route.swapped && parents.size() == 2)
        std::swap(parents[0], parents[1]);
    switch (route.command) {
    case C::CreateSphereWithRadiusTerm:
        return document.CreateSphereWithRadiusTerm(parents);
    case C::CreateCircleWithRadiusTerm:
        return document.CreateCircleWithRadiusTerm(parents);
    default:
        return document.Create(route.command, parents);
    }
}

std::vector<std::pair<int, int>> ClosedChainSegments(const Konstruktion& document,
                                                     const ObjectIndexList& selection) {
    std::vector<std::pair<int, int>> segments;
    int previous = -1;
    for (int position : selection) {
        if (!IsPointType(document, position))
            continue;
        if (previous >= 0)
            segments.emplace_back(previous, position);
        previous = position;
    }
    if (selection.size() > 1 && IsPointType(document, selection.front()) &&
        IsPointType(document, selection.back()))
        segments.emplace_back(selection.front(), selection.back());
    return segments;
}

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

CreationCommand LocusCreation(const Konstruktion& document, ObjectIndexList& selection) {
    if (selection.size() == 2) {
        MoveSliderToFront(document, selection);
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        if (first && ObjectAs<KynLinear>(document, selection[1]))
            return C::CreateLocusSurfaceOfCurve;
        if (first && ObjectAs<KynPoint>(document, selection[1]))
            return C::CreateLocus;
        if (ObjectAs<KynPlane>(document, selection[1]))
            return C::CreateIntersectionCurveObjectPlane;
        return C::Count;
    }
    if (selection.size() == 3) {
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        const auto* second = ObjectAs<KynPoint>(document, selection[1]);
        const bool drivers = first && second && (RunsOnCurve(first) || IsSlider(first)) &&
                             (RunsOnCurve(second) || IsSlider(second));
        if (drivers && ObjectAs<KynPoint>(document, selection[2]))
            return C::CreateLocusSurfaceTwoDrivers;
    }
    return C::Count;
}

bool LocusToolFits(const Konstruktion& document, ObjectIndexList& selection, bool surface) {
    if (selection.size() == 2) {
        MoveSliderToFront(document, selection);
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        const KynObject* second = document.GetObject(static_cast<size_t>(selection[1]));
        bool fits = first && dynamic_cast<const KynPoint*>(second) &&
                    KindIn(first, {PointKind::ONPLANE, PointKind::ONSPHERE, PointKind::ONLINE,
                                   PointKind::ONCIRCLE});
        if (first && dynamic_cast<const KynLinear*>(second))
            fits = RunsOnCurve(first) || (surface && IsSlider(first));
        if (IsSlider(first) && dynamic_cast<const KynPoint*>(second))
            fits = true;
        return fits;
    }
    if (selection.size() == 3) {
        const auto* first = ObjectAs<KynPoint>(document, selection[0]);
        const auto* second = ObjectAs<KynPoint>(document, selection[1]);
        const bool third = ObjectAs<KynPoint>(document, selection[2]) != nullptr;
        if (third && RunsOnCurve(first) && RunsOnCurve(second))
            return true;
        return surface && third && IsSlider(first) && IsSlider(second);
    }
    return false;
}

CreationCommand NormalToolCreation(const Konstruktion& document, const ObjectIndexList& selection,
                                   bool parallel) {
    if (selection.size() != 2 || !IsPointType(document, selection[0]) ||
        !ObjectAs<HasDirectionOrNormal>(document, selection[1]))
        return C::Count;
    const bool flat = ObjectAs<KynWithNormal>(document, selection[1]) != nullptr;
    return flat != parallel ? C::CreatePerpendicularOrParallelLine
                            : C::CreatePlaneFromPointAndNormal;
}

bool InToolVariantCorner(int fromLeft, int fromTop) {
    constexpr int CornerEdge = 55;
    return fromLeft > CornerEdge && fromTop > CornerEdge;
}
