// The creation table: one row per command that builds an object from a list of parents.
#include <vector>

#include "document/CreationRow.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynTriangle.h"
#include "objects/KynVector.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

bool IsAnyObject(const KynObject* object) { return object != nullptr; }

bool IsLineOrLocus(const KynObject* object) {
    return IsOfClass<KynLine>(object) || IsOfClass<KynLocus>(object);
}

std::size_t CreationRow::ParentCount() const {
    std::size_t n = 0;
    while (n < parents.size() && parents[n])
        ++n;
    return n;
}

namespace {

using C = CreationCommand;
using Row = CreationRow;
constexpr ParentClass Point = IsOfClass<KynPoint>;
constexpr ParentClass Line = IsOfClass<KynLine>;
constexpr ParentClass Plane = IsOfClass<KynPlane>;
constexpr ParentClass Circle = IsOfClass<KynCircle>;
constexpr ParentClass Sphere = IsOfClass<KynSphere>;
constexpr ParentClass Vector = IsOfClass<KynVector>;
constexpr ParentClass Term = IsOfClass<KynTerm>;
constexpr ParentClass Mapping = IsOfClass<KynTransform>;
constexpr ParentClass Triangle = IsOfClass<KynTriangle>;
constexpr ParentClass Parallelogram = IsOfClass<KynParallel>;
constexpr ParentClass Directed = IsOfClass<HasDirectionOrNormal>;
constexpr ParentClass Curve = IsOfClass<KynLinear>;

Row Made(C command, const char* label, const char* name, std::array<ParentClass, 3> parents,
         ObjectBuilder build) {
    return Row{command,           label, nullptr, Row::Naming::ByText, name, parents,
               Row::Count::Exact, false, build};
}

// Further elements after the named parents are ignored.
Row Leading(Row row) {
    row.count = Row::Count::Leading;
    return row;
}

Row EitherOrder(Row row) {
    row.eitherOrder = true;
    return row;
}

Row FlatSecondParentLabel(Row row, const char* label) {
    row.flatSecondParentLabel = label;
    return row;
}

Row Image(C command, const char* label, ParentClass source, ObjectBuilder build) {
    Row row = Made(command, label, nullptr, {source, Mapping}, build);
    row.naming = Row::Naming::ImageOfFirstParent;
    return row;
}

const char* const PlaneLabel = "Ebene erstellen";
const char* const LineLabel = "Gerade erstellen";
const char* const SegmentLabel = "Strecke erstellen";
const char* const CylinderLabel = "Zylinder erstellen";
const char* const PointLabel = "Punkt erstellen";

std::vector<Row> BuildTable() {
    using P = KynPoint;
    using L = KynLine;
    return {
        Made(C::CreatePlaneThroughThreePoints, PlaneLabel, "E", {Point, Point, Point},
             BuildWith<&KynPlane::DefineByThreePoints>),
        Made(C::CreatePlaneFromPointAndTwoVectors, PlaneLabel, "E", {Point, Vector, Vector},
             BuildWith<&KynPlane::DefineByPointAndTwoVectors>),
        Made(C::CreatePlaneFromPointAndNormal, PlaneLabel, "E", {Point, Directed},
             BuildWith<&KynPlane::DefineByPointAndNormal>),
        Made(C::CreatePerpendicularOrParallelPlane, PlaneLabel, "E", {Point, Directed},
             BuildWith<&KynPlane::DefineByPointPerpendicularOrParallel>),

        Made(C::CreateVectorFromTwoPoints, "Verbindungsvektor erstellen", "V", {Point, Point},
             BuildWith<&KynVector::DefineByTwoPoints>),
        Leading(Made(C::CreateVectorSum, "Vektorsumme erstellen", "V", {Vector, Vector},
                     BuildWith<&KynVector::DefineAsSum>)),
        Leading(Made(C::CreateVectorDifference, "Vektordifferenz erstellen", "V", {Vector, Vector},
                     BuildWith<&KynVector::DefineAsDifference>)),
        Leading(Made(C::CreateCrossProduct, "Kreuzprodukt", "V", {Vector, Vector},
                     BuildWith<&KynVector::DefineAsCrossProduct>)),

        Made(C::CreateLineThroughTwoPoints, LineLabel, "G", {Point, Point},
             BuildWith<&L::DefineByTwoPoints>),
        Made(C::CreateIntersectionLinePlanePlane, LineLabel, "G", {Plane, Plane},
             BuildWith<&L::DefineAsPlaneIntersection>),
        FlatSecondParentLabel(Made(C::CreatePerpendicularOrParallelLine,
                                   "Parallele Gerade erstellen", "G", {Point, Directed},
                                   BuildWith<&L::DefineByPointAndNormal>),
                              "Lotgerade erstellen"),
        Made(C::CreateSegmentFromTwoPoints, SegmentLabel, "G", {Point, Point},
             BuildWith<&L::DefineAsSegment>),
        Made(C::CreateCylinderWithTermRadius, CylinderLabel, "Z", {Point, Point, Term},
             BuildWith<&L::DefineAsCylinderWithRadiusTerm>),
        Made(C::CreateCylinderWithVectorRadius, CylinderLabel, "Z", {Point, Point, Vector},
             BuildWith<&L::DefineAsCylinderWithRadiusVector>),
        Made(C::CreateLineFromPointAndDirection, LineLabel, "G", {Point, Vector},
             BuildWith<&L::DefineByPointAndDirection>),
        Made(C::CreateIntersectionSegmentTriangleTriangle, SegmentLabel, "G", {Triangle, Triangle},
             BuildWith<&L::DefineAsTriangleTriangleIntersection>),
        Made(C::CreateIntersectionSegmentTrianglePlane, SegmentLabel, "G", {Triangle, Plane},
             BuildWith<&L::DefineAsTrianglePlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramPlane, SegmentLabel, "G",
             {Parallelogram, Plane}, BuildWith<&L::DefineAsParallelogramPlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramTriangle, SegmentLabel, "G",
             {Parallelogram, Triangle}, BuildWith<&L::DefineAsParallelogramTriangleIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramParallelogram, SegmentLabel, "G",
             {Parallelogram, Parallelogram}, BuildWith<&L::DefineAsParallelogramIntersection>),

        Leading(Made(C::CreateAnimation, "Animation erstellen", "Animation", {Point, Curve},
                     BuildWith<&KynAnimation::DefineByPointAndPath>)),

        Made(C::CreatePointOnLine, PointLabel, "P", {Line}, BuildWith<&P::DefineOnLine>),
        Made(C::CreatePointOnPlane, PointLabel, "P", {Plane}, BuildWith<&P::DefineOnPlane>),
        Made(C::CreatePointOnCircle, PointLabel, "P", {Circle}, BuildWith<&P::DefineOnCircle>),
        Made(C::CreatePointOnSphere, PointLabel, "P", {Sphere}, BuildWith<&P::DefineOnSphere>),
        Made(C::CreateVectorTipPoint, PointLabel, "P", {Vector}, BuildWith<&P::DefineAsVectorTip>),
        Made(C::CreatePointFromTerm, PointLabel, "P", {Term}, BuildWith<&P::DefineByTerm>),
        Made(C::CreateIntersectionPointObjectLine, PointLabel, "P", {IsAnyObject, IsLineOrLocus},
             BuildWith<&P::DefineAsObjectLineIntersection>),
        EitherOrder(Made(C::CreateIntersectionPointLinePlane, PointLabel, "P", {Line, Plane},
                         BuildWith<&P::DefineAsLinePlaneIntersection>)),
        Made(C::CreateIntersectionPointThreePlanes, PointLabel, "P", {Plane, Plane, Plane},
             BuildWith<&P::DefineAsThreePlaneIntersection>),
        Made(C::CreateIntersectionPointLineLine, PointLabel, "P", {Line, Line},
             BuildWith<&P::DefineAsLineLineIntersection>),
        Made(C::CreateMidpoint, PointLabel, "P", {Point, Point}, BuildWith<&P::DefineAsMidpoint>),
        Made(C::CreateFirstIntersectionPointCircleCircle, PointLabel, "P", {Circle, Circle},
             BuildWith<&P::DefineAsFirstCircleIntersection>),
        Made(C::CreateSecondIntersectionPointCircleCircle, PointLabel, "P", {Circle, Circle},
             BuildWith<&P::DefineAsSecondCircleIntersection>),
        Made(C::CreateFirstIntersectionPointLineCircle, PointLabel, "P", {Line, Circle},
             BuildWith<&P::DefineAsFirstLineCircleIntersection>),
        Made(C::CreateSecondIntersectionPointLineCircle, PointLabel, "P", {Line, Circle},
             BuildWith<&P::DefineAsSecondLineCircleIntersection>),
        Made(C::CreateFirstIntersectionPointLineSphere, PointLabel, "P", {Line, Sphere},
             BuildWith<&P::DefineAsFirstLineSphereIntersection>),
        Made(C::CreateSecondIntersectionPointLineSphere, PointLabel, "P", {Line, Sphere},
             BuildWith<&P::DefineAsSecondLineSphereIntersection>),
        Made(C::CreateFirstIntersectionPointCircleSphere, PointLabel, "P", {Circle, Sphere},
             BuildWith<&P::DefineAsFirstCircleSphereIntersection>),
        Made(C::CreateSecondIntersectionPointCircleSphere, PointLabel, "P", {Circle, Sphere},
             BuildWith<&P::DefineAsSecondCircleSphereIntersection>),
        Made(C::CreateFirstIntersectionPointCirclePlane, PointLabel, "P", {Circle, Plane},
             BuildWith<&P::DefineAsFirstCirclePlaneIntersection>),
        Made(C::CreateSecondIntersectionPointCirclePlane, PointLabel, "P", {Circle, Plane},
             BuildWith<&P::DefineAsSecondCirclePlaneIntersection>),

        Image(C::CreateImageOfPoint, "Abgebildeten Punkt erstellen", Point,
              BuildWith<&P::DefineAsImage>),
        Image(C::CreateImageOfLine, "Abgebildete Gerade/Strecke erstellen", Line,
              BuildWith<&L::DefineAsImage>),
        Image(C::CreateImageOfTriangle, "Abgebildetes Dreieck erstellen", Triangle,
              BuildWith<&KynTriangle::DefineAsImage>),
        Image(C::CreateImageOfParallelogram, "Abgebildetes Parallelogramm erstellen", Parallelogram,
              BuildWith<&KynParallel::DefineAsImage>),
    };
}

} // namespace

const CreationRow& CreationRowOf(CreationCommand command) {
    static const std::vector<Row> table = BuildTable();
    return table.at(static_cast<std::size_t>(command));
}
