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
    // The lookup runs while the table is being built, not when a command is carried out. One row
    // with a wrong type or kind therefore stops the whole table: the exception leaves the first
    // CreationRowOf call, whichever command that call asked for. The row gets its own copy of the
    // parents, so it does not depend on the kind table's storage afterwards.
    const KindParents* parents = ParentClassesOf(type, kind);
    if (!parents)
        throw std::logic_error("a creation row names a kind outside its class's kind table");
    return *parents;
}

// A row of a class without a kind table: it lists its parents.
Row MadeFrom(C command, const char* label, const char* name, int type, KindParents parents,
             ObjectBuilder build) {
    // The values are matched to the fields of CreationRow by position alone, so a field added or
    // moved in the struct must be added or moved here too. This is also the one place that sets
    // the plain defaults: no second label, named by the text, exactly the listed parents, in the
    // listed order, with repeats allowed. The wrapper functions below each take a finished row by
    // value and change a single field of it.
    return Row{command,
               label,
               nullptr,
               Row::Naming::ByText,
               name,
               type,
               Row::OwnParents,
               parents,
               Row::Count::Exact,
               false,
               build,
               false};
}

// A row that makes the kind of the class with the type number, from that kind's parents.
Row Made(C command, const char* label, const char* name, int type, int kind, ObjectBuilder build) {
    // Building on MadeFrom keeps the defaults in one place. The same type and kind serve for the
    // parent lookup and for the finished row, so the parents a row accepts cannot drift from the
    // kind it says it makes.
    Row row = MadeFrom(command, label, name, type, KindTableParents(type, kind), build);
    // MadeFrom left OwnParents here, which would mark the row as one that lists its parents
    // itself.
    row.kind = kind;
    return row;
}

// Further elements after the named parents are ignored.
Row Leading(Row row) {
    // Only the row is marked; the builder stays strict. BuildWith and BuildAnimation return null
    // for a list of any other length than they expect, so the further elements have to be cut off
    // before build is called. With three elements, for example, BuildAnimation makes nothing, even
    // if the first two fit.
    row.count = Row::Count::Leading;
    return row;
}

// A line through one point twice, the intersection of a plane with itself and the like are no
// constructions: every parent must be another object.
Row Distinct(Row row) {
    // The flag is needed because a builder checks only the number and the classes of the parents.
    // The same point given twice for a line passes both casts and would reach the setter. Rows in
    // which a repeat still has a meaning, such as the scalar product of a vector with itself, go
    // without the flag.
    row.distinctParents = true;
    return row;
}

// For rows with two parents of different classes. The builder casts each parent to the class
// expected at its place, so a swapped pair would give null; the flag tells that the pair is to be
// put in order before build is called. The intersection of a line and a plane uses it, since
// neither of the two comes first by nature.
Row EitherOrder(Row row) {
    row.eitherOrder = true;
    return row;
}

// Only the undo label depends on the second parent; kind, name text and builder remain those of
// the one row. Through a point, a line along the direction of another line is a parallel, while a
// line along the normal of a plane is a perpendicular, so one command needs two labels.
Row FlatSecondParentLabel(Row row, const char* label) {
    row.flatSecondParentLabel = label;
    return row;
}

// The naming decides how the name text is read: as the whole name, as a prefix or as a format.
// Both have to be chosen together. A row with the text Winkel_%1s_%2s left at ByText would show
// the bare format as the object's name.
Row NamedBy(Row::Naming naming, Row row) {
    row.naming = naming;
    return row;
}

// The name comes from the first parent, so these rows pass null as their name text. Another naming
// put around such a row would need a real text first.
Row Image(Row row) { return NamedBy(Row::Naming::ImageOfFirstParent, row); }

// A mapping: its name text is a prefix the parents' names follow.
Row MappingRow(Row::Naming naming, C command, const char* label, const char* prefix, int kind,
               ObjectBuilder build) {
    // The type is fixed here, so the kind has to be one of KynTransform's. With ByText the text is
    // the whole name and no parent follows, as in the row of the linear map.
    return NamedBy(naming, Made(command, label, prefix, KYN_TRANSFORM, kind, build));
}

// An animation runs its point along a curve that can answer its points: a line, a circle or a
// slider, not any term.
std::unique_ptr<KynObject> BuildAnimation(const KynObjectList& parents) {
    // The length is tested first, because a shorter list has no second element to ask. The row's
    // parent classes let every term through, so this test is what keeps out a term that is no
    // slider. Null means, as with the other builders, that the parents do not fit. The second
    // element is called directly, before any cast, so it must point to an object.
    if (parents.size() != 2 || !parents[1]->AsLinear())
        return nullptr;
    // BuildWith still casts both parents to the classes the setter takes, so passing the test
    // above does not by itself make a parent fit.
    return BuildWith<&KynAnimation::DefineByPointAndPath>(parents);
}

// wxTRANSLATE only marks a literal for the translators' tools and yields it unchanged. The
// constants therefore hold the German text, and a row can keep the bare pointer for the whole run
// of the program. Translating here instead would freeze the language in use at the moment the
// table is built.
const char* const PlaneLabel = wxTRANSLATE("Ebene erstellen");
const char* const LineLabel = wxTRANSLATE("Gerade erstellen");
const char* const SegmentLabel = wxTRANSLATE("Strecke erstellen");
const char* const CylinderLabel = wxTRANSLATE("Zylinder erstellen");
const char* const PointLabel = wxTRANSLATE("Punkt erstellen");
// Name texts: lines and segments share theirs.
const char* const PlaneName = wxTRANSLATE("E");
const char* const VectorName = wxTRANSLATE("V");
// Infinite lines and segments are both KYN_LINE objects and differ by their kind, not by their
// name.
const char* const LineName = wxTRANSLATE("G");
// Cylinders are KYN_LINE objects too, yet their name text sets them apart from lines and segments.
const char* const CylinderName = wxTRANSLATE("Z");
const char* const PointName = wxTRANSLATE("P");
const char* const CircleLabel = wxTRANSLATE("Kreis erstellen");
// Circle and sphere begin with the same letter in German, so both name texts take a second one to
// stay distinct.
const char* const CircleName = wxTRANSLATE("KR");
const char* const SphereLabel = wxTRANSLATE("Kugel erstellen");
const char* const SphereName = wxTRANSLATE("KU");
// Shared by all rows of type KYN_LOCUS: the intersection curve, the locus and both surfaces.
const char* const LocusName = wxTRANSLATE("LOCUS");
const char* const SurfaceLabel = wxTRANSLATE("Ortsflaeche erstellen");
const char* const TermName = wxTRANSLATE("TERM");
// Serves the length of a vector and the length of a segment, which differ in term kind and setter.
const char* const LengthLabel = wxTRANSLATE("Laengenterm erstellen");
const char* const AngleLabel = wxTRANSLATE("Winkel erstellen");
const char* const RotationLabel = wxTRANSLATE("Drehung erstellen");
// The closing underscore belongs to the prefix, because TextThenFirstParent puts the first
// parent's name directly behind it: a first parent named A gives Drehung_um_A. The other parents
// of a rotation do not show in its name.
const char* const RotationPrefix = wxTRANSLATE("Drehung_um_");
// Used for the reflections in a point, a line and a plane. The name shows only what is reflected
// in, while the undo labels tell the three apart.
const char* const ReflectionPrefix = wxTRANSLATE("Spiegelung_an_");

// The rows must stand in the order of the CreationCommand values, one for each value before Count,
// because CreationRowOf uses the value as the index. A new command needs its row at the same place
// as its enumerator; a row left out or swapped would hand other commands the wrong row, since the
// command stored in the row is not compared there.
std::vector<Row> BuildTable() {
    using P = KynPoint;
    using L = KynLine;
    namespace K = PointKind;
    using T = KynTransform;
    // The text and the first parent's name are simply joined: Verschiebung_um_ and a vector named
    // A give Verschiebung_um_A.
    constexpr Row::Naming First = Row::Naming::TextThenFirstParent;
    // Here an underscore is put before each parent's name, so the text Verknuepfung with the
    // parents A and B gives Verknuepfung_A_B.
    constexpr Row::Naming Joined = Row::Naming::TextJoinedWithParents;
    // The format needs one place per parent, and a translation of it must keep them:
    // Winkel_%1s_%2s with the parents A and B gives Winkel_A_B.
    constexpr Row::Naming Format = Row::Naming::FormatOfParents;
    // The wrappers around a row change different fields, so their nesting order does not matter. A
    // pointer to an inherited setter has the type of the base class, and BuildWith would then make
    // an object of that base; the rows for a parallelogram and a triangle from three points name
    // the class as second argument, which settles what is made. The first and second intersection
    // points of a pair are separate commands whose rows share label and name text and differ in
    // kind and setter.
    return {
        Distinct(Made(C::CreatePlaneThroughThreePoints, PlaneLabel, PlaneName, KYN_PLANE,
                      KynPlane::PPP, BuildWith<&KynPlane::DefineByThreePoints>)),
        Distinct(Made(C::CreatePlaneFromPointAndTwoVectors, PlaneLabel, PlaneName, KYN_PLANE,
                      KynPlane::PVV, BuildWith<&KynPlane::DefineByPointAndTwoVectors>)),
        Made(C::CreatePlaneFromPointAndNormal, PlaneLabel, PlaneName, KYN_PLANE, KynPlane::PN,
             BuildWith<&KynPlane::DefineByPointAndNormal>),
        Made(C::CreatePerpendicularOrParallelPlane, PlaneLabel, PlaneName, KYN_PLANE, KynPlane::PNG,
             BuildWith<&KynPlane::DefineByPointPerpendicularOrParallel>),

        Distinct(Made(C::CreateVectorFromTwoPoints, wxTRANSLATE("Verbindungsvektor erstellen"),
                      VectorName, KYN_VECTOR, KynVector::PP,
                      BuildWith<&KynVector::DefineByTwoPoints>)),
        Leading(Made(C::CreateVectorSum, wxTRANSLATE("Vektorsumme erstellen"), VectorName,
                     KYN_VECTOR, KynVector::VPV, BuildWith<&KynVector::DefineAsSum>)),
        Leading(Made(C::CreateVectorDifference, wxTRANSLATE("Vektordifferenz erstellen"),
                     VectorName, KYN_VECTOR, KynVector::VMV,
                     BuildWith<&KynVector::DefineAsDifference>)),
        Leading(Made(C::CreateCrossProduct, wxTRANSLATE("Kreuzprodukt"), VectorName, KYN_VECTOR,
                     KynVector::CrossProduct, BuildWith<&KynVector::DefineAsCrossProduct>)),

        Distinct(Made(C::CreateLineThroughTwoPoints, LineLabel, LineName, KYN_LINE, L::PP,
                      BuildWith<&L::DefineByTwoPoints>)),
        Distinct(Made(C::CreateIntersectionLinePlanePlane, LineLabel, LineName, KYN_LINE, L::EE,
                      BuildWith<&L::DefineAsPlaneIntersection>)),
        FlatSecondParentLabel(Made(C::CreatePerpendicularOrParallelLine,
                                   wxTRANSLATE("Parallele Gerade erstellen"), LineName, KYN_LINE,
                                   L::NORMALE, BuildWith<&L::DefineByPointAndNormal>),
                              wxTRANSLATE("Lotgerade erstellen")),
        Distinct(Made(C::CreateSegmentFromTwoPoints, SegmentLabel, LineName, KYN_LINE,
                      L::SEGMENT_PP, BuildWith<&L::DefineAsSegment>)),
        Distinct(Made(C::CreateCylinderWithTermRadius, CylinderLabel, CylinderName, KYN_LINE,
                      L::CylinderWithRadiusTerm, BuildWith<&L::DefineAsCylinderWithRadiusTerm>)),
        Distinct(Made(C::CreateCylinderWithVectorRadius, CylinderLabel, CylinderName, KYN_LINE,
                      L::CylinderWithRadiusVector,
                      BuildWith<&L::DefineAsCylinderWithRadiusVector>)),
        Made(C::CreateLineFromPointAndDirection, LineLabel, LineName, KYN_LINE,
             L::PointAndDirection, BuildWith<&L::DefineByPointAndDirection>),
        Distinct(Made(C::CreateIntersectionSegmentTriangleTriangle, SegmentLabel, LineName,
                      KYN_LINE, L::TriangleTriangle,
                      BuildWith<&L::DefineAsTriangleTriangleIntersection>)),
        Made(C::CreateIntersectionSegmentTrianglePlane, SegmentLabel, LineName, KYN_LINE,
             L::TrianglePlane, BuildWith<&L::DefineAsTrianglePlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramPlane, SegmentLabel, LineName, KYN_LINE,
             L::ParallelogramPlane, BuildWith<&L::DefineAsParallelogramPlaneIntersection>),
        Made(C::CreateIntersectionSegmentParallelogramTriangle, SegmentLabel, LineName, KYN_LINE,
             L::ParallelogramTriangle, BuildWith<&L::DefineAsParallelogramTriangleIntersection>),
        Distinct(Made(C::CreateIntersectionSegmentParallelogramParallelogram, SegmentLabel,
                      LineName, KYN_LINE, L::ParallelogramParallelogram,
                      BuildWith<&L::DefineAsParallelogramIntersection>)),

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
        Distinct(Made(C::CreateIntersectionPointThreePlanes, PointLabel, PointName, KYN_POINT,
                      K::EEE, BuildWith<&P::DefineAsThreePlaneIntersection>)),
        Distinct(Made(C::CreateIntersectionPointLineLine, PointLabel, PointName, KYN_POINT, K::LL,
                      BuildWith<&P::DefineAsLineLineIntersection>)),
        Made(C::CreateMidpoint, PointLabel, PointName, KYN_POINT, K::MP,
             BuildWith<&P::DefineAsMidpoint>),
        Distinct(Made(C::CreateFirstIntersectionPointCircleCircle, PointLabel, PointName, KYN_POINT,
                      K::KK1, BuildWith<&P::DefineAsFirstCircleIntersection>)),
        Distinct(Made(C::CreateSecondIntersectionPointCircleCircle, PointLabel, PointName,
                      KYN_POINT, K::KK2, BuildWith<&P::DefineAsSecondCircleIntersection>)),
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

        MappingRow(First, C::CreateTranslationByVector, wxTRANSLATE("Verschiebung erstellen"),
                   wxTRANSLATE("Verschiebung_um_"), T::Translation,
                   BuildWith<&T::DefineAsTranslation>),
        MappingRow(First, C::CreatePointReflection, wxTRANSLATE("Punktspiegelung erstellen"),
                   ReflectionPrefix, T::PointReflection, BuildWith<&T::DefineAsPointReflection>),
        MappingRow(First, C::CreateLineReflection, wxTRANSLATE("Achsenspiegelung erstellen"),
                   ReflectionPrefix, T::LineReflection, BuildWith<&T::DefineAsLineReflection>),
        MappingRow(First, C::CreatePlaneReflection, wxTRANSLATE("Ebenenspiegelung erstellen"),
                   ReflectionPrefix, T::PlaneReflection, BuildWith<&T::DefineAsPlaneReflection>),
        MappingRow(Row::Naming::ByText, C::CreateLinearMapFromThreeVectors,
                   wxTRANSLATE("Lineare Abbildung erstellen"), wxTRANSLATE("Lineare_Abbildung"),
                   T::LinearMap, BuildWith<&T::DefineAsLinearMap>),
        MappingRow(First, C::CreateRotationByTwoVectors, RotationLabel, RotationPrefix,
                   T::RotationByTwoVectors, BuildWith<&T::DefineAsRotationByTwoVectors>),
        MappingRow(First, C::CreateRotationByVectorLength, RotationLabel, RotationPrefix,
                   T::RotationByVectorLength, BuildWith<&T::DefineAsRotationByVectorLength>),
        MappingRow(First, C::CreateRotationByTerm, RotationLabel, RotationPrefix, T::RotationByTerm,
                   BuildWith<&T::DefineAsRotationByTerm>),
        MappingRow(First, C::CreateParallelProjection, wxTRANSLATE("Parallelprojektion erstellen"),
                   wxTRANSLATE("Parallelprojektion_auf_"), T::ParallelProjection,
                   BuildWith<&T::DefineAsParallelProjection>),
        MappingRow(First, C::CreateCentralProjection, wxTRANSLATE("Zentralprojektion erstellen"),
                   wxTRANSLATE("Zentralprojektion_auf_"), T::CentralProjection,
                   BuildWith<&T::DefineAsCentralProjection>),
        MappingRow(Joined, C::CreateCompositionOfTransforms, wxTRANSLATE("Verknuepfung erstellen"),
                   wxTRANSLATE("Verknuepfung"), T::Composition, BuildWith<&T::DefineAsComposition>),
        MappingRow(Joined, C::CreateCentralDilation, wxTRANSLATE("Zentrische Streckung erstellen"),
                   wxTRANSLATE("Zentrische_Streckung_"), T::CentralDilation,
                   BuildWith<&T::DefineAsCentralDilation>),

        Distinct(Made(C::CreateCircleFromCentreBoundaryPointAndNormal, CircleLabel, CircleName,
                      KYN_CIRCLE, KynCircle::CentreBoundaryPointAndNormal,
                      BuildWith<&KynCircle::DefineByCentreBoundaryPointAndNormal>)),
        Made(C::CreateCircleFromCentreRadiusVectorAndNormal, CircleLabel, CircleName, KYN_CIRCLE,
             KynCircle::CentreRadiusVectorAndNormal,
             BuildWith<&KynCircle::DefineByCentreRadiusVectorAndNormal>),
        Distinct(Made(C::CreateIntersectionCircleSphereSphere, CircleLabel, CircleName, KYN_CIRCLE,
                      KynCircle::SphereIntersection,
                      BuildWith<&KynCircle::DefineAsSphereIntersection>)),
        Made(C::CreateIntersectionCircleSpherePlane, CircleLabel, CircleName, KYN_CIRCLE,
             KynCircle::SpherePlaneIntersection,
             BuildWith<&KynCircle::DefineAsSpherePlaneIntersection>),

        Made(C::CreateIntersectionCurveObjectPlane, wxTRANSLATE("Schnittkurve erstellen"),
             LocusName, KYN_LOCUS, KynLocus::INTERSECTION_LINE,
             BuildWith<&KynLocus::DefineAsIntersectionCurve>),
        Made(C::CreateLocus, wxTRANSLATE("Ortslinie/Flaeche erstellen"), LocusName, KYN_LOCUS,
             KynLocus::PP, BuildWith<&KynLocus::DefineByDriverAndPoint>),
        Made(C::CreateLocusSurfaceOfCurve, SurfaceLabel, LocusName, KYN_LOCUS, KynLocus::PC,
             BuildWith<&KynLocus::DefineByDriverAndCurve>),
        Distinct(Made(C::CreateLocusSurfaceTwoDrivers, SurfaceLabel, LocusName, KYN_LOCUS,
                      KynLocus::PPP, BuildWith<&KynLocus::DefineByTwoDriversAndPoint>)),

        Made(C::CreateVectorLengthTerm, LengthLabel, TermName, KYN_TERM, TermKind::VECTOR_LENGTH,
             BuildWith<&KynTerm::DefineAsVectorLength>),
        Made(C::CreateSegmentLengthTerm, LengthLabel, TermName, KYN_TERM, TermKind::SEGMENT_LENGTH,
             BuildWith<&KynTerm::DefineAsSegmentLength>),
        Made(C::CreateScalarProductTerm, wxTRANSLATE("Skalarprodukt erstellen"), TermName, KYN_TERM,
             TermKind::SCALAR_PRODUCT, BuildWith<&KynTerm::DefineAsScalarProduct>),
        NamedBy(Format,
                Made(C::CreateAngleTermTwoObjects, AngleLabel, wxTRANSLATE("Winkel_%1s_%2s"),
                     KYN_TERM, TermKind::ANGLE_BETWEEN_OBJECTS,
                     BuildWith<&KynTerm::DefineAsAngleBetweenObjects>)),
        NamedBy(Format, Made(C::CreateAngleTermThreePoints, AngleLabel,
                             wxTRANSLATE("Winkel_%1s_%2s_%3s"), KYN_TERM, TermKind::ANGLE_AT_POINTS,
                             BuildWith<&KynTerm::DefineAsAngleAtPoints>)),

        Distinct(MadeFrom(C::CreateParallelogram, wxTRANSLATE("Parallelogramm erstellen"),
                          wxTRANSLATE("PAR"), KYN_PARALLEL, ParentsOf(Point, Point, Point),
                          BuildWith<&KynParallel::DefineByThreePoints, KynParallel>)),
        Distinct(MadeFrom(C::CreateTriangle, wxTRANSLATE("Dreieck erstellen"), wxTRANSLATE("DREI"),
                          KYN_TRIANGLE, ParentsOf(Point, Point, Point),
                          BuildWith<&KynTriangle::DefineByThreePoints, KynTriangle>)),
        Made(C::CreateSphereFromCentreAndRadiusVector, SphereLabel, SphereName, KYN_SPHERE,
             KynSphere::PV, BuildWith<&KynSphere::DefineByCentreAndRadiusVector>),
        Distinct(Made(C::CreateSphereFromCentreAndBoundaryPoint, SphereLabel, SphereName,
                      KYN_SPHERE, KynSphere::PP,
                      BuildWith<&KynSphere::DefineByCentreAndBoundaryPoint>)),
        Made(C::CreateSphereWithRadiusTerm, SphereLabel, SphereName, KYN_SPHERE,
             KynSphere::CentreAndRadiusTerm, BuildWith<&KynSphere::DefineByCentreAndRadiusTerm>),
        Made(C::CreateCircleWithRadiusTerm, CircleLabel, CircleName, KYN_CIRCLE,
             KynCircle::CentreNormalAndRadiusTerm, BuildWith<&KynCircle::DefineWithRadiusTerm>),
    };
}

} // namespace

// The reference stays valid until the program ends, because the table is not changed once it is
// built.
const CreationRow& CreationRowOf(CreationCommand command) {
    // Built on the first call and kept from then on; C++ lets just one thread do the building
    // while others wait. If BuildTable throws, the table does not count as built and the next call
    // tries again.
    static const std::vector<Row> table = BuildTable();
    // The value of the command is the row's index. Four plane, four vector and twelve line
    // commands take 0 to 19, so CreateAnimation is 20 and finds the twenty-first row. Count, which
    // is no command, lies one past the last row, and at() answers it with std::out_of_range
    // instead of reading beyond the table.
    return table.at(static_cast<std::size_t>(command));
}
