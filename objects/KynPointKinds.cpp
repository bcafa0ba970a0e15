// KynPoint: the table of construction kinds, one row per kind: stored number, name, parent
// classes, computation, changed mark, protocol sentence, and the point's own columns (the rules
// that take the parents into their typed references, the box marker).
#include <iterator>

#include <wx/intl.h>

#include "objects/KindRowWords.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TermInterfaces.h"

// Turns a construction kind's number into the one table row that describes it. TakeParent and
// TakeCurve are compiled once per rule, each tied to a single typed reference and type number.
// RowOf names those rules and lists them in its rows in the order of the parent classes, beside
// the method that computes the position. Such a method uses its references without testing them
// for null, so a row's rules have to fill exactly the references its computation reads, and have
// to succeed before it runs. FindRow guards the table's unchecked index for numbers that may be no
// kind at all.
template <typename T, T* KynPoint::*Reference, int Type>
bool KynPoint::TakeParent(KynObject* parent) {
    // The type number is compared first, then the cast confirms that the object really offers T;
    // failing either leaves null. The reference is written in both cases, so a refused parent also
    // wipes what an earlier one left there. With the rule firstLine, for example, a circle fails
    // the comparison with KYN_LINE, m_firstLine becomes null and the answer is false. The parent
    // itself must not be null, since it is asked for its type at once.
    this->*Reference = parent->GetType() == Type ? dynamic_cast<T*>(parent) : nullptr;
    return this->*Reference != nullptr;
}

// Lines and circles are taken by their curve operations alone, which is all a point riding on
// them needs.
template <int Type> bool KynPoint::TakeCurve(KynObject* parent) {
    // Lines and circles end up in the same reference, so the type number is what keeps them apart:
    // without it a point of kind ONLINE would accept a circle that also answers AsLinear. A wrong
    // type clears the reference, just as in TakeParent.
    m_carrierCurve = parent->GetType() == Type ? parent->AsLinear() : nullptr;
    return m_carrierCurve != nullptr;
}

// The kind must lie between 0 and PointKind::Count - 1; nothing here checks it, and FindRow is the
// entry for unverified numbers. The table is static and constant, so the returned reference stays
// valid for the whole run and is shared by all points. In each row the number after the inner
// braces equals the count of rules that follow, while AnyParents goes with an empty rule list.
// Rows that name no StateFormula leave that column at its default.
const KynPoint::KindRow& KynPoint::RowOf(int kind) {
    using P = KynPoint;
    // A rule can serve several kinds as long as their computations read the same reference: this
    // one fills m_carrierPlane for ONPLANE, GERADE_EBENE and both KREIS_EBENE kinds. All rules
    // share one function type whatever class they take, which is what lets them stand side by side
    // in a row.
    constexpr ParentRule carrierPlane = &P::TakeParent<KynPlane, &P::m_carrierPlane, KYN_PLANE>;
    // Fills the full line reference, because the intersection with a plane needs the line's
    // support and direction through GetLineState. Kind ONLINE uses lineCurve instead, whose
    // reference ComputeOnCurve reads; exchanging the two would still compile but leave the needed
    // reference unfilled.
    constexpr ParentRule carrierLine = &P::TakeParent<KynLine, &P::m_carrierLine, KYN_LINE>;
    // Three planes need three references, since EEE reads them together when it sets up its linear
    // system. One rule used three times would keep only the last plane.
    constexpr ParentRule firstPlane = &P::TakeParent<KynPlane, &P::m_firstPlane, KYN_PLANE>;
    constexpr ParentRule secondPlane = &P::TakeParent<KynPlane, &P::m_secondPlane, KYN_PLANE>;
    constexpr ParentRule thirdPlane = &P::TakeParent<KynPlane, &P::m_thirdPlane, KYN_PLANE>;
    constexpr ParentRule firstLine = &P::TakeParent<KynLine, &P::m_firstLine, KYN_LINE>;
    constexpr ParentRule secondLine = &P::TakeParent<KynLine, &P::m_secondLine, KYN_LINE>;
    constexpr ParentRule firstPoint = &P::TakeParent<KynPoint, &P::m_firstPoint, KYN_POINT>;
    constexpr ParentRule secondPoint = &P::TakeParent<KynPoint, &P::m_secondPoint, KYN_POINT>;
    // Kept apart from firstPoint although both take a KynPoint: ComputeOnPoint reads
    // m_boundToPoint, while the midpoint reads m_firstPoint and m_secondPoint.
    constexpr ParentRule boundToPoint = &P::TakeParent<KynPoint, &P::m_boundToPoint, KYN_POINT>;
    constexpr ParentRule tipVector = &P::TakeParent<KynVector, &P::m_tipVector, KYN_VECTOR>;
    constexpr ParentRule imageSource = &P::TakeParent<KynPoint, &P::m_imageSource, KYN_POINT>;
    // Here and in the next rule T is the class that supplies the one call the computation makes,
    // MapPoint or GetVectorValue. An object with the right type number that does not offer that
    // class is refused by the cast.
    constexpr ParentRule mapping = &P::TakeParent<PointMapping, &P::m_mapping, KYN_TRANSFORM>;
    constexpr ParentRule definingTerm = &P::TakeParent<TermValue, &P::m_definingTerm, KYN_TERM>;
    // Shared by the line-circle and line-sphere kinds. The two rules after it are reused too: the
    // circle by LK1, LK2 and the KREIS_KUGEL kinds, the sphere by LS1, LS2 and the KREIS_KUGEL
    // kinds.
    constexpr ParentRule intersectingLine =
        &P::TakeParent<KynLine, &P::m_intersectingLine, KYN_LINE>;
    constexpr ParentRule intersectedCircle =
        &P::TakeParent<KynCircle, &P::m_intersectedCircle, KYN_CIRCLE>;
    constexpr ParentRule intersectedSphere =
        &P::TakeParent<KynSphere, &P::m_intersectedSphere, KYN_SPHERE>;
    constexpr ParentRule firstCircle = &P::TakeParent<KynCircle, &P::m_firstCircle, KYN_CIRCLE>;
    constexpr ParentRule secondCircle = &P::TakeParent<KynCircle, &P::m_secondCircle, KYN_CIRCLE>;
    // Only the KREIS_EBENE kinds use this rule. It takes the same class as intersectedCircle but
    // fills another member, and ComputeCirclePlaneIntersection reads this one.
    constexpr ParentRule carrierCircle = &P::TakeParent<KynCircle, &P::m_carrierCircle, KYN_CIRCLE>;
    constexpr ParentRule carrierSphere = &P::TakeParent<KynSphere, &P::m_carrierSphere, KYN_SPHERE>;
    // Both curve rules fill m_carrierCurve, so ONLINE and ONCIRCLE can share ComputeOnCurve, which
    // works with a line parameter or an angle alike.
    constexpr ParentRule lineCurve = &P::TakeCurve<KYN_LINE>;
    constexpr ParentRule circleCurve = &P::TakeCurve<KYN_CIRCLE>;

    using namespace KindRowWords;
    // wxTRANSLATE only marks the text for the message catalogue and leaves it untranslated, as a
    // constant table requires. The German wording, including its leading and trailing blanks, is
    // therefore the lookup key, and changing it loses the existing translations. The blanks also
    // separate the phrase from the names placed around it.
    constexpr auto firstOf = Phrase(wxTRANSLATE(" der erste Schnittpunkt von "));
    constexpr auto secondOf = Phrase(wxTRANSLATE(" der zweite Schnittpunkt von "));
    constexpr auto firstOfCircle = Phrase(wxTRANSLATE(" der erste Schnittpunkt des Kreises "));
    constexpr auto secondOfCircle = Phrase(wxTRANSLATE(" der zweite Schnittpunkt des Kreises "));

    // The sentence follows "<name>"; a further intersection point names the object and the line
    // of its first intersection point, which are that point's parents.
    static constexpr KindRow rows[] = {
        {{PointKind::FREE,
          "FREE",
          NoParents,
          nullptr,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" frei.\n"))}},
         AnyParents,
         {},
         true},
        {{PointKind::ONPLANE,
          "ONPLANE",
          ParentsOf(Plane),
          &P::ComputeOnPlane,
          Sets,
          {ist, Phrase(wxTRANSLATE(" frei beweglich auf der Ebene ")), NameOfParent(0), end}},
         1,
         {carrierPlane},
         true,
         StateFormula::OnPlane},
        {{PointKind::GERADE_EBENE,
          "GERADE_EBENE",
          ParentsOf(Line, Plane),
          &P::ComputeLinePlaneIntersection,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" der Schnittpunkt von ")), NameOfParent(0),
           Phrase(wxTRANSLATE(" mit ")), NameOfParent(1), end}},
         2,
         {carrierLine, carrierPlane},
         false,
         StateFormula::LinePlaneIntersection},
        {{PointKind::EEE,
          "EEE",
          ParentsOf(Plane, Plane, Plane),
          &P::ComputeThreePlaneIntersection,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" der Schnittpunkt der drei Ebenen ")), NameOfParent(0),
           Literal(", "), NameOfParent(1), Literal(", "), NameOfParent(2), end}},
         3,
         {firstPlane, secondPlane, thirdPlane},
         false},
        {{PointKind::LL,
          "LL",
          ParentsOf(Line, Line),
          &P::ComputeLineLineIntersection,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" der Schnittpunkt von ")), NameOfParent(0), und,
           NameOfParent(1), end}},
         2,
         {firstLine, secondLine},
         false,
         StateFormula::LineLineIntersection},
        {{PointKind::ONLINE,
          "ONLINE",
          ParentsOf(Line),
          &P::ComputeOnCurve,
          Sets,
          {ist, Phrase(wxTRANSLATE(" frei beweglich auf der Geraden ")), NameOfParent(0), end}},
         1,
         {lineCurve},
         true,
         StateFormula::OnLine},
        {{PointKind::MP,
          "MP",
          ParentsOf(Point, Point),
          &P::ComputeMidpoint,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" der Mittelpunkt von ")), NameOfParent(0), und, NameOfParent(1),
           end}},
         2,
         {firstPoint, secondPoint},
         false,
         StateFormula::Midpoint},
        {{PointKind::KK1,
          "KK1",
          ParentsOf(Circle, Circle),
          &P::ComputeCircleCircleIntersection,
          Keeps,
          {ist, firstOf, NameOfParent(0), und, NameOfParent(1), end}},
         2,
         {firstCircle, secondCircle},
         false},
        {{PointKind::KK2,
          "KK2",
          ParentsOf(Circle, Circle),
          &P::ComputeCircleCircleIntersection,
          Keeps,
          {ist, secondOf, NameOfParent(0), und, NameOfParent(1), end}},
         2,
         {firstCircle, secondCircle},
         false},
        {{PointKind::LK1,
          "LK1",
          ParentsOf(Line, Circle),
          &P::ComputeLineCircleIntersection,
          Keeps,
          {ist, firstOf, NameOfParent(0), und, NameOfParent(1), end}},
         2,
         {intersectingLine, intersectedCircle},
         false},
        {{PointKind::LK2,
          "LK2",
          ParentsOf(Line, Circle),
          &P::ComputeLineCircleIntersection,
          Keeps,
          {ist, secondOf, NameOfParent(0), und, NameOfParent(1), end}},
         2,
         {intersectingLine, intersectedCircle},
         false},
        {{PointKind::LS1,
          "LS1",
          ParentsOf(Line, Sphere),
          &P::ComputeLineSphereIntersection,
          Keeps,
          {ist, firstOf, NameOfParent(0), Phrase(wxTRANSLATE(" und der Kugel ")), NameOfParent(1),
           end}},
         2,
         {intersectingLine, intersectedSphere},
         false},
        {{PointKind::LS2,
          "LS2",
          ParentsOf(Line, Sphere),
          &P::ComputeLineSphereIntersection,
          Keeps,
          {ist, secondOf, NameOfParent(0), Phrase(wxTRANSLATE(" und der Kugel ")), NameOfParent(1),
           end}},
         2,
         {intersectingLine, intersectedSphere},
         false},
        {{PointKind::ABB,
          "ABB",
          ParentsOf(Point, Mapping),
          &P::ComputeImage,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" das Bild von ")), NameOfParent(0),
           Phrase(wxTRANSLATE(" unter der Abbildung ")), NameOfParent(1), end}},
         2,
         {imageSource, mapping},
         false},
        {{PointKind::ONCIRCLE,
          "ONCIRCLE",
          ParentsOf(Circle),
          &P::ComputeOnCurve,
          Sets,
          {ist, Phrase(wxTRANSLATE(" frei beweglich auf dem Kreis ")), NameOfParent(0), end}},
         1,
         {circleCurve},
         true,
         StateFormula::OnCircle},
        {{PointKind::ONSPHERE,
          "ONSPHERE",
          ParentsOf(Sphere),
          &P::ComputeOnSphere,
          Sets,
          {ist, Phrase(wxTRANSLATE(" frei beweglich auf der Kugel ")), NameOfParent(0), end}},
         1,
         {carrierSphere},
         true},
        {{PointKind::TERM,
          "TERM",
          AnyParentList,
          nullptr,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" ein Term. \n"))}},
         AnyParents,
         {},
         false},
        {{PointKind::AUS_TERM,
          "AUS_TERM",
          ParentsOf(Term),
          &P::ComputeFromTerm,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" durch den Term ")), NameOfParent(0),
           Phrase(wxTRANSLATE(" definiert. \n"))}},
         1,
         {definingTerm},
         false},
        {{PointKind::ONPOINT,
          "ONPOINT",
          ParentsOf(Point),
          &P::ComputeOnPoint,
          Sets,
          {ist, Phrase(wxTRANSLATE(" an den Punkt ")), NameOfParent(0),
           Phrase(wxTRANSLATE(" gebunden.\n"))}},
         1,
         {boundToPoint},
         false},
        {{PointKind::OSG_INTERSECT,
          "OSG_INTERSECT",
          ParentsOf(AnyClass, LineOrLocus),
          &P::ComputeObjectLineIntersection,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" der Schnittpunkt von ")), NameOfParent(0),
           Phrase(wxTRANSLATE(" mit der Geraden ")), NameOfParent(1), end}},
         AnyParents,
         {},
         false},
        {{PointKind::OSG_INTERSECT_SECONDARY,
          "OSG_INTERSECT_SECONDARY",
          ParentsOf(Point),
          &P::ComputeFurtherIntersection,
          Sets,
          {ist, Phrase(wxTRANSLATE(" ein weiterer Schnittpunkt von ")), NameOfFirstParentsParent(0),
           Phrase(wxTRANSLATE(" mit der Geraden ")), NameOfFirstParentsParent(1), end}},
         AnyParents,
         {},
         false},
        {{PointKind::ONLINEAR,
          "ONLINEAR",
          AnyParentList,
          nullptr,
          Keeps,
          {ist, Phrase(wxTRANSLATE(" sehr ungewöhnlich!"))}},
         AnyParents,
         {},
         false},
        {{PointKind::VEKTORSPITZE,
          "VEKTORSPITZE",
          ParentsOf(Vector),
          &P::ComputeVectorTip,
          Sets,
          {ist, Phrase(wxTRANSLATE(" die Spitze des Vektors ")), NameOfParent(0), end}},
         1,
         {tipVector},
         false},
        {{PointKind::KREIS_KUGEL1,
          "KREIS_KUGEL1",
          ParentsOf(Circle, Sphere),
          &P::ComputeCircleSphereIntersection,
          Keeps,
          {ist, firstOfCircle, NameOfParent(0), Phrase(wxTRANSLATE(" mit der Kugel ")),
           NameOfParent(1), end}},
         2,
         {intersectedCircle, intersectedSphere},
         false},
        {{PointKind::KREIS_KUGEL2,
          "KREIS_KUGEL2",
          ParentsOf(Circle, Sphere),
          &P::ComputeCircleSphereIntersection,
          Keeps,
          {Phrase(wxTRANSLATE(" ist")), secondOfCircle, NameOfParent(0),
           Phrase(wxTRANSLATE(" mit der Kugel ")), NameOfParent(1), end}},
         2,
         {intersectedCircle, intersectedSphere},
         false},
        {{PointKind::KREIS_EBENE1,
          "KREIS_EBENE1",
          ParentsOf(Circle, Plane),
          &P::ComputeCirclePlaneIntersection,
          Keeps,
          {ist, firstOfCircle, NameOfParent(0), Phrase(wxTRANSLATE(" mit der Ebene ")),
           NameOfParent(1), end}},
         2,
         {carrierCircle, carrierPlane},
         false},
        {{PointKind::KREIS_EBENE2,
          "KREIS_EBENE2",
          ParentsOf(Circle, Plane),
          &P::ComputeCirclePlaneIntersection,
          Keeps,
          {Phrase(wxTRANSLATE(" ist")), secondOfCircle, NameOfParent(0),
           Phrase(wxTRANSLATE(" mit der Ebene ")), NameOfParent(1), end}},
         2,
         {carrierCircle, carrierPlane},
         false},
    };
    // The array takes its size from its initializers, so a forgotten or surplus row would
    // otherwise go unnoticed until a lookup read past the end or missed it. A new kind needs both
    // a higher Count and a row.
    static_assert(std::size(rows) == PointKind::Count, "one row per kind");
    // The size check alone would pass with two rows swapped, and each of those kinds would then
    // get the other's parents and computation. OSG_INTERSECT, for instance, has number 19 and so
    // has to be the twentieth row.
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    return rows[kind];
}

// Answers null for a number outside the table, so callers have to test the result. The range test
// runs before RowOf is called: with the 27 rows above, 26 gives the row of KREIS_EBENE2, while 27
// and -1 give null. The pointer refers to the static table and must not be deleted.
const KynPoint::KindRow* KynPoint::FindRow(int kind) {
    return kind >= 0 && kind < PointKind::Count ? &RowOf(kind) : nullptr;
}
