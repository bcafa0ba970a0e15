// The creation table: one row per command that builds an object from a list of parents.
#include <vector>

#include <wx/translation.h>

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
constexpr ParentTest Point = IsOfClass<KynPoint>;
constexpr ParentTest Line = IsOfClass<KynLine>;
constexpr ParentTest Plane = IsOfClass<KynPlane>;
constexpr ParentTest Circle = IsOfClass<KynCircle>;
constexpr ParentTest Sphere = IsOfClass<KynSphere>;
constexpr ParentTest Vector = IsOfClass<KynVector>;
constexpr ParentTest Term = IsOfClass<KynTerm>;
constexpr ParentTest Mapping = IsOfClass<KynTransform>;
constexpr ParentTest Triangle = IsOfClass<KynTriangle>;
constexpr ParentTest Parallelogram = IsOfClass<KynParallel>;
constexpr ParentTest Directed = IsOfClass<HasDirectionOrNormal>;
constexpr ParentTest Curve = IsOfClass<KynLinear>;

Row Made(C command, const char* label, const char* name, std::array<ParentTest, 3> parents,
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

Row Image(C command, const char* label, ParentTest source, ObjectBuilder build) {
    Row row = Made(command, label, nullptr, {source, Mapping}, build);
    row.naming = Row::Naming::ImageOfFirstParent;
    return row;
}

const char* const PlaneLabel = wxTRANSLATE("Ebene erstellen");
const char* const LineLabel = wxTRANSLATE("Gerade erstellen");
const char* const SegmentLabel = wxTRANSLATE("Strecke erstellen");
const char* const CylinderLabel = wxTRANSLATE("Zylinder erstellen");
const char* const PointLabel = wxTRANSLATE("Punkt erstellen");
// Name texts: lines and segments share theirs.
const char* const PlaneName = wxTRANSLATE("E");
const char* const VectorName = wxTRANSLATE("V");
const char* const LineName = wxTRANSLATE("G");
const char* const CylinderName = wxTRANSLATE("Z");
const char* const PointName = wxTRANSLATE("P");

std::vector<Row> BuildTable() {
    using P = KynPoint;
    using L = KynLine;
    return {
        Made(C::CreatePlaneThroughThreePoints, PlaneLabel, PlaneName, {Point, Point, Point},
             BuildWith<&KynPlane::DefineByThreePoints>),
        Made(C::CreatePlaneFromPointAndTwoVectors, PlaneLabel, PlaneName, {Point, Vector, Vector},
             BuildWith<&KynPlane::DefineByPointAndTwoVectors>),
        Made(C::CreatePlaneFromPointAndNormal, PlaneLabel, PlaneName, {Point, Directed},
             BuildWith<&KynPlane::DefineByPointAndNormal>),
        Made(C::CreatePerpendicularOrParallelPlane, PlaneLabel, PlaneName, {Point, Directed},
             BuildWith<&KynPlane::DefineByPointPerpendicularOrParallel>),

        Made(C::CreateVectorFromTwoPoints, wxTRANSLATE("Verbindungsvektor erstellen"), VectorName,
             {Point, Point}, BuildWith<&KynVector::DefineByTwoPoints>),
        Leading(Made(C::CreateVectorSum, wxTRANSLATE("Vektorsumme erstellen"), VectorName,
                     {Vector, Vector}, BuildWith<&KynVector::DefineAsSum>)),
        Leading(Made(C::CreateVectorDifference, wxTRANSLATE("Vektordifferenz erstellen"),
                     VectorName, {Vector, Vector}, BuildWith<&KynVector::DefineAsDifference>)),
        Leading(Made(C::CreateCrossProduct, wxTRANSLATE("Kreuzprodukt"), VectorName,
                     {Vector, Vector}, BuildWith<&KynVector::DefineAsCrossProduct>)),

        Made(C::CreateLineThroughTwoPoints, LineLabel, LineName, {Point, Point},
             BuildWith<&L::DefineByTwoPoints>),
        Made(C::CreateIntersectionLinePlanePlane, LineLabel, LineName, {Plane, Plane},
             BuildWith<&L::DefineAsPlaneIntersection>),
        FlatSecondParentLabel(Made(C::CreatePerpendicularOrParallelLine,
                                   wxTRANSLATE("Parallele Gerade erstellen"), LineName,
                                   {Point, Directed}, BuildWith<&L::DefineByPointAndNormal>),
                              wxTRANSLATE("Lotgerade erstellen")),
        Made(C::CreateSegmentFromTwoPoints, SegmentLabel, LineName, {Point, Point},
             BuildWith<&L::DefineAsSegment>),
        Made(C::CreateCylinderWithTermRadius, CylinderLabel, CylinderName, {Point, Point, Term},
             BuildWith<&L::DefineAsCylinderWithRadiusTerm>),
        Made(C::CreateCylinderWithVectorRadius, CylinderLabel, CylinderName, {Point, Point, Vector},
             BuildWith<&L::DefineAsCylinderWithRadiusVector>),
        Made(C::CreateLineFromPointAndDirection, LineLabel, LineName, {Point, Vector},
             BuildWith<&L::DefineByPointAndDirection>),
        Made(C::CreateIntersectionSegmentTriangleTriangle, SegmentLabel, LineName,
             {Triangle, Triangle}, BuildWith<&L::DefineAsTriangleTriangleIntersection>),
        Made(C::CreateIntersectionSegmentTrianglePlane, SegmentLabel, LineName, {Triangle, Plane},
             BuildWith<&L::DefineAsTrianglePlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramPlane, SegmentLabel, LineName,
             {Parallelogram, Plane}, BuildWith<&L::DefineAsParallelogramPlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramTriangle, SegmentLabel, LineName,
             {Parallelogram, Triangle}, BuildWith<&L::DefineAsParallelogramTriangleIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramParallelogram, SegmentLabel, LineName,
             {Parallelogram, Parallelogram}, BuildWith<&L::DefineAsParallelogramIntersection>),

        Leading(Made(C::CreateAnimation, wxTRANSLATE("Animation erstellen"),
                     wxTRANSLATE("Animation"), {Point, Curve},
                     BuildWith<&KynAnimation::DefineByPointAndPath>)),

        Made(C::CreatePointOnLine, PointLabel, PointName, {Line}, BuildWith<&P::DefineOnLine>),
        Made(C::CreatePointOnPlane, PointLabel, PointName, {Plane}, BuildWith<&P::DefineOnPlane>),
        Made(C::CreatePointOnCircle, PointLabel, PointName, {Circle},
             BuildWith<&P::DefineOnCircle>),
        Made(C::CreatePointOnSphere, PointLabel, PointName, {Sphere},
             BuildWith<&P::DefineOnSphere>),
        Made(C::CreateVectorTipPoint, PointLabel, PointName, {Vector},
             BuildWith<&P::DefineAsVectorTip>),
        Made(C::CreatePointFromTerm, PointLabel, PointName, {Term}, BuildWith<&P::DefineByTerm>),
        Made(C::CreateIntersectionPointObjectLine, PointLabel, PointName,
             {IsAnyObject, IsLineOrLocus}, BuildWith<&P::DefineAsObjectLineIntersection>),
        EitherOrder(Made(C::CreateIntersectionPointLinePlane, PointLabel, PointName, {Line, Plane},
                         BuildWith<&P::DefineAsLinePlaneIntersection>)),
        Made(C::CreateIntersectionPointThreePlanes, PointLabel, PointName, {Plane, Plane, Plane},
             BuildWith<&P::DefineAsThreePlaneIntersection>),
        Made(C::CreateIntersectionPointLineLine, PointLabel, PointName, {Line, Line},
             BuildWith<&P::DefineAsLineLineIntersection>),
        Made(C::CreateMidpoint, PointLabel, PointName, {Point, Point},
             BuildWith<&P::DefineAsMidpoint>),
        Made(C::CreateFirstIntersectionPointCircleCircle, PointLabel, PointName, {Circle, Circle},
             BuildWith<&P::DefineAsFirstCircleIntersection>),
        Made(C::CreateSecondIntersectionPointCircleCircle, PointLabel, PointName, {Circle, Circle},
             BuildWith<&P::DefineAsSecondCircleIntersection>),
        Made(C::CreateFirstIntersectionPointLineCircle, PointLabel, PointName, {Line, Circle},
             BuildWith<&P::DefineAsFirstLineCircleIntersection>),
        Made(C::CreateSecondIntersectionPointLineCircle, PointLabel, PointName, {Line, Circle},
             BuildWith<&P::DefineAsSecondLineCircleIntersection>),
        Made(C::CreateFirstIntersectionPointLineSphere, PointLabel, PointName, {Line, Sphere},
             BuildWith<&P::DefineAsFirstLineSphereIntersection>),
        Made(C::CreateSecondIntersectionPointLineSphere, PointLabel, PointName, {Line, Sphere},
             BuildWith<&P::DefineAsSecondLineSphereIntersection>),
        Made(C::CreateFirstIntersectionPointCircleSphere, PointLabel, PointName, {Circle, Sphere},
             BuildWith<&P::DefineAsFirstCircleSphereIntersection>),
        Made(C::CreateSecondIntersectionPointCircleSphere, PointLabel, PointName, {Circle, Sphere},
             BuildWith<&P::DefineAsSecondCircleSphereIntersection>),
        Made(C::CreateFirstIntersectionPointCirclePlane, PointLabel, PointName, {Circle, Plane},
             BuildWith<&P::DefineAsFirstCirclePlaneIntersection>),
        Made(C::CreateSecondIntersectionPointCirclePlane, PointLabel, PointName, {Circle, Plane},
             BuildWith<&P::DefineAsSecondCirclePlaneIntersection>),

        Image(C::CreateImageOfPoint, wxTRANSLATE("Abgebildeten Punkt erstellen"), Point,
              BuildWith<&P::DefineAsImage>),
        Image(C::CreateImageOfLine, wxTRANSLATE("Abgebildete Gerade/Strecke erstellen"), Line,
              BuildWith<&L::DefineAsImage>),
        Image(C::CreateImageOfTriangle, wxTRANSLATE("Abgebildetes Dreieck erstellen"), Triangle,
              BuildWith<&KynTriangle::DefineAsImage>),
        Image(C::CreateImageOfParallelogram, wxTRANSLATE("Abgebildetes Parallelogramm erstellen"),
              Parallelogram, BuildWith<&KynParallel::DefineAsImage>),
    };
}

} // namespace

const CreationRow& CreationRowOf(CreationCommand command) {
    static const std::vector<Row> table = BuildTable();
    return table.at(static_cast<std::size_t>(command));
}
