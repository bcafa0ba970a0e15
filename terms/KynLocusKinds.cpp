// KynLocus: the table of construction kinds (stored number, name, parent classes, sampling step,
// changed mark, and how many of the first parents drive the locus). Whether a locus is a curve
// or a surface follows from its drivers' carriers, so KynLocus::Describe picks its sentence by
// what it traced, not by the kind.
#include <iterator>

#include "terms/KynLocus.h"

const KynLocus::KindRow* KynLocus::FindRow(int kind) {
    using O = KynLocus;
    using namespace Parent;
    constexpr auto Sets = ChangedMark::Sets;
    // A slider drives as a point does; a slider is a curve as lines and circles are.
    constexpr ParentClass Driver = Point | Term;
    constexpr ParentClass Curve = Line | Circle | Term;

    static constexpr KindRow rows[] = {
        {{PP, "PP", ParentsOf(Driver, Point), &O::SampleDriverAndPoint, Sets, {}}, 1},
        {{PPP, "PPP", ParentsOf(Driver, Driver, Point), &O::SampleTwoDriversAndPoint, Sets, {}}, 2},
        {{PC, "PC", ParentsOf(Driver, Curve), &O::SampleDriverAndCurve, Sets, {}}, 1},
        // Cut from the object's drawn geometry, not sampled.
        {{INTERSECTION_LINE, "INTERSECTION_LINE", ParentsOf(AnyClass, Plane), nullptr, Sets, {}},
         0},
    };
    static_assert(std::size(rows) == KindCount, "one row per kind");
    static_assert(NumbersInOrder(rows), "rows in the order of their stored numbers");
    return FindKindRow(rows, kind);
}
