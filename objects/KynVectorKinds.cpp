// KynVector: the table of construction kinds (stored number, name, parent classes, computation,
// changed mark, protocol sentence).
#include <iterator>

#include <wx/intl.h>

#include "objects/KynVector.h"

// Maps a stored kind number to the row that steers a vector of that kind. The define-as operations
// take the changed mark from it, ComputeFromParents calls its computation, and Describe fills its
// sentence with the parents.
const KynVector::KindRow* KynVector::FindRow(int kind) {
    using V = KynVector;
    using namespace Parent;
    constexpr auto Sets = ChangedMark::Sets;
    constexpr auto ist = Phrase(wxTRANSLATE(" ist"));
    constexpr auto und = Phrase(wxTRANSLATE(" und "));
    constexpr auto end = Literal(".\n");

    // The sentence follows the vector's name.
    static constexpr KindRow rows[] = {
        {PP,
         "PP",
         ParentsOf(Point, Point),
         &V::ComputeFromTwoPoints,
         Sets,
         {ist, Phrase(wxTRANSLATE(" der Verbindungsvektor der Punkte ")), NameOfParent(0), und,
          NameOfParent(1), end}},
        {VPV,
         "VPV",
         ParentsOf(Vector, Vector),
         &V::ComputeSum,
         Sets,
         {ist, Phrase(wxTRANSLATE(" die Summe der Vektoren ")), NameOfParent(0), und,
          NameOfParent(1), end}},
        {VMV,
         "VMV",
         ParentsOf(Vector, Vector),
         &V::ComputeDifference,
         Sets,
         {ist, Phrase(wxTRANSLATE(" die Differenz der Vektoren ")), NameOfParent(0), und,
          NameOfParent(1), end}},
        {CrossProduct,
         "VXV",
         ParentsOf(Vector, Vector),
         &V::ComputeCrossProduct,
         Sets,
         {ist, Phrase(wxTRANSLATE(" das Vektorprodukt der Vektoren ")), NameOfParent(0), und,
          NameOfParent(1), end}},
    };
    // A kind added before KindCount without a row stops the build here. The new row also needs a
    // computation, as ComputeFromParents calls it without a null test.
    static_assert(std::size(rows) == KindCount, "one row per kind");
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    // The rows are static, so the returned pointer stays valid; a number such as 4 gives null,
    // which callers must expect.
    return FindKindRow(rows, kind);
}
