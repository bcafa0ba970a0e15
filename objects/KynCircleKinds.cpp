// KynCircle: the table of construction kinds (stored number, parent classes, computation, changed
// mark, protocol sentence). Circle kinds have no names; the circle answers the base's.
#include <iterator>

#include <wx/intl.h>

#include "objects/KynCircle.h"

// Finds the row that says how a circle kind works: the parents it takes in order, the member
// function that computes it and the sentence that describes it. The rows are a static constexpr
// table, so the returned pointer stays good for the whole run and the caller does not own it. A
// number that matches no row gives null, which a caller has to test before using the row, as
// Describe does.
const KynCircle::KindRow* KynCircle::FindRow(int kind) {
    using K = KynCircle;
    using namespace Parent;
    constexpr auto Sets = ChangedMark::Sets;
    // wxTRANSLATE only marks a text for the catalogue and leaves it German, so the row can be
    // built at compile time and the translation has to come when the sentence is composed. The
    // text is the catalogue key, blanks included.
    constexpr auto ist = Phrase(wxTRANSLATE(" ist"));
    constexpr auto withCentre = Phrase(wxTRANSLATE(" der Kreis mit dem Mittelpunkt "));
    constexpr auto boundary = Phrase(wxTRANSLATE(", dem Randpunkt "));
    constexpr auto und = Phrase(wxTRANSLATE(" und "));
    constexpr auto end = Literal(".\n");

    // The sentence follows the circle's name, before its centre and radius.
    static constexpr KindRow rows[] = {
        {CentreBoundaryPointAndNormal,
         nullptr,
         ParentsOf(Point, Point, WithDirection),
         &K::ComputeFromCentreAndBoundaryPoint,
         Sets,
         {ist, withCentre, NameOfParent(0), boundary, NameOfParent(1),
          Phrase(wxTRANSLATE(" und der Normalen ")), NameOfParent(2), end}},
        {SphereIntersection,
         nullptr,
         ParentsOf(Sphere, Sphere),
         &K::ComputeSphereIntersection,
         Sets,
         {ist, Phrase(wxTRANSLATE(" der Schnittkreis der Kugeln ")), NameOfParent(0), und,
          NameOfParent(1), end}},
        {CentreRadiusVectorAndNormal,
         nullptr,
         ParentsOf(Point, Vector, WithDirection),
         &K::ComputeFromCentreAndRadiusVector,
         Sets,
         {ist, withCentre, NameOfParent(0),
          Phrase(wxTRANSLATE(", dessen Radius durch die Laenge von  ")), NameOfParent(1),
          Phrase(wxTRANSLATE(" gegeben ist und dessen Kreisebene senkrecht zu")), NameOfParent(2),
          Literal(" ist.\n")}},
        {CentreBoundaryPointAndPlane,
         nullptr,
         ParentsOf(Point, Point, Plane),
         &K::ComputeFromCentreAndBoundaryPoint,
         Sets,
         {ist, withCentre, NameOfParent(0), boundary, NameOfParent(1),
          Phrase(wxTRANSLATE(" und der Kreisebene ")), NameOfParent(2), end}},
        {SpherePlaneIntersection,
         nullptr,
         ParentsOf(Sphere, Plane),
         &K::ComputeSpherePlaneIntersection,
         Sets,
         {ist, Phrase(wxTRANSLATE(" der Schnittkreis von ")), NameOfParent(0), und, NameOfParent(1),
          end}},
        {CentreNormalAndRadiusTerm,
         nullptr,
         ParentsOf(Point, WithDirection, Term),
         &K::ComputeFromRadiusTerm,
         Sets,
         {ist, withCentre, NameOfParent(0), Phrase(wxTRANSLATE(" und der Normalen ")),
          NameOfParent(1), Phrase(wxTRANSLATE(", dessen Radius durch den Term ")), NameOfParent(2),
          Phrase(wxTRANSLATE(" gegeben ist")), end}},
    };
    // KindCount follows the last kind, so a kind added without its row stops the build here.
    static_assert(std::size(rows) == KindCount, "one row per kind");
    // Save writes these numbers into files, so a new kind goes just before KindCount and the
    // existing ones keep theirs.
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    return FindKindRow(rows, kind);
}
