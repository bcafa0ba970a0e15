// KynSphere: the table of construction kinds (stored number, name, parent classes, computation,
// changed mark, protocol sentence).
#include <iterator>

#include <wx/intl.h>

#include "objects/KynSphere.h"

const KynSphere::KindRow* KynSphere::FindRow(int kind) {
    using S = KynSphere;
    using namespace Parent;
    constexpr auto Sets = ChangedMark::Sets;
    constexpr auto ist = Literal(" ist");
    constexpr auto withCentre = Phrase(wxTRANSLATE(" die Kugel mit dem Mittelpunkt "));
    constexpr auto end = Literal(".\n");

    // The sentence follows the sphere's name, before its centre and radius.
    static constexpr KindRow rows[] = {
        {PV,
         "PV",
         ParentsOf(Point, Vector),
         &S::ComputeFromCentre,
         Sets,
         {ist, withCentre, NameOfParent(0), Phrase(wxTRANSLATE(" und dem Radiusvektor ")),
          NameOfParent(1), end}},
        // Through four points: it keeps the centre and radius it has.
        {PPPP,
         "PPPP",
         ParentsOf(Point, Point, Point, Point),
         nullptr,
         Sets,
         {ist, Phrase(wxTRANSLATE(" die Kugel durch die vier Punkte ")), NameOfParent(0),
          Phrase(wxTRANSLATE(", ")), NameOfParent(1), Phrase(wxTRANSLATE(", ")), NameOfParent(2),
          Phrase(wxTRANSLATE(" und ")), NameOfParent(3), end}},
        {PP,
         "PP",
         ParentsOf(Point, Point),
         &S::ComputeFromCentre,
         Sets,
         {ist, withCentre, NameOfParent(0), Phrase(wxTRANSLATE(" und dem Randpunkt ")),
          NameOfParent(1), end}},
        {CentreAndRadiusTerm,
         "PTERM",
         ParentsOf(Point, Term),
         &S::ComputeFromCentre,
         Sets,
         {ist, withCentre, NameOfParent(0), Phrase(wxTRANSLATE(", deren Radius durch den Term ")),
          NameOfParent(1), Phrase(wxTRANSLATE(" gegeben ist")), end}},
    };
    static_assert(std::size(rows) == KindCount, "one row per kind");
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    return FindKindRow(rows, kind);
}
