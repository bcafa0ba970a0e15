// KynPlane: the table of construction kinds (stored number, name, parent classes, computation,
// changed mark, protocol sentence).
#include <iterator>

#include <wx/intl.h>

#include "objects/KynPlane.h"

// Holds the constant table that ties each kind of plane to its computation, the parent classes it
// takes and the sentence describing it, and looks up a row by kind number. The computations are
// member pointers, so a caller applies them to its own plane. NameOfParent counts from 0 in the
// parent list, so a sentence depends on the parent order of its row.
const KynPlane::KindRow* KynPlane::FindRow(int kind) {
    using E = KynPlane;
    using namespace Parent;
    constexpr auto Sets = ChangedMark::Sets;
    // wxTRANSLATE marks the text for the message catalogue and yields the literal unchanged, so
    // these pieces can be constexpr. The blanks are part of the catalogue key.
    constexpr auto ist = Phrase(wxTRANSLATE(" ist"));
    constexpr auto through = Phrase(wxTRANSLATE(" die Ebene durch "));
    constexpr auto und = Phrase(wxTRANSLATE(" und "));
    constexpr auto end = Literal(".\n");

    // The sentence follows the plane's name. PN and PNG differ only in number and name.
    static constexpr KindRow rows[] = {
        {PPP,
         "PPP",
         ParentsOf(Point, Point, Point),
         &E::ComputeFromThreePoints,
         Sets,
         {ist, through, NameOfParent(0), Literal(", "), NameOfParent(1), und, NameOfParent(2),
          end}},
        {PVV,
         "PVV",
         ParentsOf(Point, Vector, Vector),
         &E::ComputeFromPointAndTwoVectors,
         Sets,
         {ist, Phrase(wxTRANSLATE(" die Ebene mit dem Stuetzpunkt ")), NameOfParent(0),
          Phrase(wxTRANSLATE(" und den Richtungsvektoren ")), NameOfParent(1), und, NameOfParent(2),
          end}},
        {PN,
         "PN",
         ParentsOf(Point, WithDirection),
         &E::ComputeFromPointAndNormal,
         Sets,
         {ist, through, NameOfParent(0), Phrase(wxTRANSLATE(" mit Normale ")), NameOfParent(1),
          end}},
        {PNG,
         "PNG",
         ParentsOf(Point, WithDirection),
         &E::ComputeFromPointAndNormal,
         Sets,
         {ist, through, NameOfParent(0), Phrase(wxTRANSLATE(" mit Normale ")), NameOfParent(1),
          end}},
    };
    // Adding a kind before KindCount without giving it a row stops the build here.
    static_assert(std::size(rows) == KindCount, "one row per kind");
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    return FindKindRow(rows, kind);
}
