// The creation table: one row per command that builds an object from a list of parents.
#include <stdexcept>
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
#include "terms/KindTables.h"
#include "terms/KynAnimation.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

using C = CreationCommand;
using Row = CreationRow;
using namespace Parent;

// The parents that the kind table of the class gives the kind.
KindParents KindTableParents(int type, int kind) {
    const KindParents* parents = ParentClassesOf(type, kind);
    if (!parents)
        throw std::logic_error("a creation row names a kind outside its class's kind table");
    return *parents;
}

// A row of a class without a kind table: it lists its parents.
Row MadeFrom(C command, const char* label, const char* name, int type, KindParents parents,
             ObjectBuilder build) {
    return Row{command, label,           nullptr, Row::Naming::ByText, name,
               type,    Row::OwnParents, parents, Row::Count::Exact,   false,
               build};
}

// A row that makes the kind of the class with the type number, from that kind's parents.
Row Made(C command, const char* label, const char* name, int type, int kind, ObjectBuilder build) {
    Row row = MadeFrom(command, label, name, type, KindTableParents(type, kind), build);
    row.kind = kind;
    return row;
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

Row Image(Row row) {
    row.naming = Row::Naming::ImageOfFirstParent;
    return row;
}

// An animation runs its point along a curve that can answer its points: a line, a circle or a
// slider, not any term.
std::unique_ptr<KynObject> BuildAnimation(const KynObjectList& parents) {
    if (parents.size() != 2 || !parents[1]->AsLinear())
        return nullptr;
    return BuildWith<&KynAnimation::DefineByPointAndPath>(parents);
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
    namespace K = PointKind;
    return {
        Made(C::CreatePlaneThroughThreePoints, PlaneLabel, PlaneName, KYN_PLANE, KynPlane::PPP,
             BuildWith<&KynPlane::DefineByThreePoints>),
        Made(C::CreatePlaneFromPointAndTwoVectors, PlaneLabel, PlaneName, KYN_PLANE, KynPlane::PVV,
             BuildWith<&KynPlane::DefineByPointAndTwoVectors>),
        Made(C::CreatePlaneFromPointAndNormal, PlaneLabel, PlaneName, KYN_PLANE, KynPlane::PN,
             BuildWith<&KynPlane::DefineByPointAndNormal>),
        Made(C::CreatePerpendicularOrParallelPlane, PlaneLabel, PlaneName, KYN_PLANE, KynPlane::PNG,
             BuildWith<&KynPlane::DefineByPointPerpendicularOrParallel>),

        Made(C::CreateVectorFromTwoPoints, wxTRANSLATE("Verbindungsvektor erstellen"), VectorName,
             KYN_VECTOR, KynVector::PP, BuildWith<&KynVector::DefineByTwoPoints>),
        Leading(Made(C::CreateVectorSum, wxTRANSLATE("Vektorsumme erstellen"), VectorName,
                     KYN_VECTOR, KynVector::VPV, BuildWith<&KynVector::DefineAsSum>)),
        Leading(Made(C::CreateVectorDifference, wxTRANSLATE("Vektordifferenz erstellen"),
                     VectorName, KYN_VECTOR, KynVector::VMV,
                     BuildWith<&KynVector::DefineAsDifference>)),
        Leading(Made(C::CreateCrossProduct, wxTRANSLATE("Kreuzprodukt"), VectorName, KYN_VECTOR,
                     KynVector::CrossProduct, BuildWith<&KynVector::DefineAsCrossProduct>)),

        Made(C::CreateLineThroughTwoPoints, LineLabel, LineName, KYN_LINE, L::PP,
             BuildWith<&L::DefineByTwoPoints>),
        Made(C::CreateIntersectionLinePlanePlane, LineLabel, LineName, KYN_LINE, L::EE,
             BuildWith<&L::DefineAsPlaneIntersection>),
        FlatSecondParentLabel(Made(C::CreatePerpendicularOrParallelLine,
                                   wxTRANSLATE("Parallele Gerade erstellen"), LineName, KYN_LINE,
                                   L::NORMALE, BuildWith<&L::DefineByPointAndNormal>),
                              wxTRANSLATE("Lotgerade erstellen")),
        Made(C::CreateSegmentFromTwoPoints, SegmentLabel, LineName, KYN_LINE, L::SEGMENT_PP,
             BuildWith<&L::DefineAsSegment>),
        Made(C::CreateCylinderWithTermRadius, CylinderLabel, CylinderName, KYN_LINE,
             L::CylinderWithRadiusTerm, BuildWith<&L::DefineAsCylinderWithRadiusTerm>),
        Made(C::CreateCylinderWithVectorRadius, CylinderLabel, CylinderName, KYN_LINE,
             L::CylinderWithRadiusVector, BuildWith<&L::DefineAsCylinderWithRadiusVector>),
        Made(C::CreateLineFromPointAndDirection, LineLabel, LineName, KYN_LINE,
             L::PointAndDirection, BuildWith<&L::DefineByPointAndDirection>),
        Made(C::CreateIntersectionSegmentTriangleTriangle, SegmentLabel, LineName, KYN_LINE,
             L::TriangleTriangle, BuildWith<&L::DefineAsTriangleTriangleIntersection>),
        Made(C::CreateIntersectionSegmentTrianglePlane, SegmentLabel, LineName, KYN_LINE,
             L::TrianglePlane, BuildWith<&L::DefineAsTrianglePlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramPlane, SegmentLabel, LineName, KYN_LINE,
             L::ParallelogramPlane, BuildWith<&L::DefineAsParallelogramPlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramTriangle, SegmentLabel, LineName, KYN_LINE,
             L::ParallelogramTriangle, BuildWith<&L::DefineAsParallelogramTriangleIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramParallelogram, SegmentLabel, LineName,
             KYN_LINE, L::ParallelogramParallelogram,
             BuildWith<&L::DefineAsParallelogramIntersection>),

        Leading(MadeFrom(C::CreateAnimation, wxTRANSLATE("Animation erstellen"),
                         wxTRANSLATE("Animation"), KYN_ANIMATION,
                         ParentsOf(Point, Line | Circle | Term), BuildAnimation)),

        Made(C::CreatePointOnLine, PointLabel, PointName, KYN_POINT, K::ONLINE,
             BuildWith<&P::DefineOnLine>),
        Made(C::CreatePointOnPlane, PointLabel, PointName, KYN_POINT, K::ONPLANE,
             BuildWith<&P::DefineOnPlane>),
        Made(C::CreatePointOnCircle, PointLabel, PointName, KYN_POINT, K::ONCIRCLE,
             BuildWith<&P::DefineOnCircle>),
        Made(C::CreatePointOnSphere, PointLabel, PointName, KYN_POINT, K::ONSPHERE,
             BuildWith<&P::DefineOnSphere>),
        Made(C::CreateVectorTipPoint, PointLabel, PointName, KYN_POINT, K::VEKTORSPITZE,
             BuildWith<&P::DefineAsVectorTip>),
        Made(C::CreatePointFromTerm, PointLabel, PointName, KYN_POINT, K::AUS_TERM,
             BuildWith<&P::DefineByTerm>),
        Made(C::CreateIntersectionPointObjectLine, PointLabel, PointName, KYN_POINT,
             K::OSG_INTERSECT, BuildWith<&P::DefineAsObjectLineIntersection>),
        EitherOrder(Made(C::CreateIntersectionPointLinePlane, PointLabel, PointName, KYN_POINT,
                         K::GERADE_EBENE, BuildWith<&P::DefineAsLinePlaneIntersection>)),
        Made(C::CreateIntersectionPointThreePlanes, PointLabel, PointName, KYN_POINT, K::EEE,
             BuildWith<&P::DefineAsThreePlaneIntersection>),
        Made(C::CreateIntersectionPointLineLine, PointLabel, PointName, KYN_POINT, K::LL,
             BuildWith<&P::DefineAsLineLineIntersection>),
        Made(C::CreateMidpoint, PointLabel, PointName, KYN_POINT, K::MP,
             BuildWith<&P::DefineAsMidpoint>),
        Made(C::CreateFirstIntersectionPointCircleCircle, PointLabel, PointName, KYN_POINT, K::KK1,
             BuildWith<&P::DefineAsFirstCircleIntersection>),
        Made(C::CreateSecondIntersectionPointCircleCircle, PointLabel, PointName, KYN_POINT, K::KK2,
             BuildWith<&P::DefineAsSecondCircleIntersection>),
        Made(C::CreateFirstIntersectionPointLineCircle, PointLabel, PointName, KYN_POINT, K::LK1,
             BuildWith<&P::DefineAsFirstLineCircleIntersection>),
        Made(C::CreateSecondIntersectionPointLineCircle, PointLabel, PointName, KYN_POINT, K::LK2,
             BuildWith<&P::DefineAsSecondLineCircleIntersection>),
        Made(C::CreateFirstIntersectionPointLineSphere, PointLabel, PointName, KYN_POINT, K::LS1,
             BuildWith<&P::DefineAsFirstLineSphereIntersection>),
        Made(C::CreateSecondIntersectionPointLineSphere, PointLabel, PointName, KYN_POINT, K::LS2,
             BuildWith<&P::DefineAsSecondLineSphereIntersection>),
        Made(C::CreateFirstIntersectionPointCircleSphere, PointLabel, PointName, KYN_POINT,
             K::KREIS_KUGEL1, BuildWith<&P::DefineAsFirstCircleSphereIntersection>),
        Made(C::CreateSecondIntersectionPointCircleSphere, PointLabel, PointName, KYN_POINT,
             K::KREIS_KUGEL2, BuildWith<&P::DefineAsSecondCircleSphereIntersection>),
        Made(C::CreateFirstIntersectionPointCirclePlane, PointLabel, PointName, KYN_POINT,
             K::KREIS_EBENE1, BuildWith<&P::DefineAsFirstCirclePlaneIntersection>),
        Made(C::CreateSecondIntersectionPointCirclePlane, PointLabel, PointName, KYN_POINT,
             K::KREIS_EBENE2, BuildWith<&P::DefineAsSecondCirclePlaneIntersection>),

        Image(Made(C::CreateImageOfPoint, wxTRANSLATE("Abgebildeten Punkt erstellen"), nullptr,
                   KYN_POINT, K::ABB, BuildWith<&P::DefineAsImage>)),
        Image(Made(C::CreateImageOfLine, wxTRANSLATE("Abgebildete Gerade/Strecke erstellen"),
                   nullptr, KYN_LINE, L::ABB_LINE, BuildWith<&L::DefineAsImage>)),
        Image(MadeFrom(C::CreateImageOfTriangle, wxTRANSLATE("Abgebildetes Dreieck erstellen"),
                       nullptr, KYN_TRIANGLE, ParentsOf(Triangle, Mapping),
                       BuildWith<&KynTriangle::DefineAsImage>)),
        Image(MadeFrom(C::CreateImageOfParallelogram,
                       wxTRANSLATE("Abgebildetes Parallelogramm erstellen"), nullptr, KYN_PARALLEL,
                       ParentsOf(Parallelogram, Mapping), BuildWith<&KynParallel::DefineAsImage>)),
    };
}

} // namespace

const CreationRow& CreationRowOf(CreationCommand command) {
    static const std::vector<Row> table = BuildTable();
    return table.at(static_cast<std::size_t>(command));
}
