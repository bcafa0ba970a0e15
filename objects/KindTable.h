// The row shape that every class with construction kinds keeps its kind table in: the stored
// number, the kind name, the classes of the parents in order, the computation, whether defining
// the kind sets the changed mark, and the protocol sentence. Lookups on such a table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "objects/KynObjectType.h"
#include "objects/ProtocolSentence.h"

// A parent's class as the set of type numbers it may have: most places take one class, a few
// one of several (a line or a locus, anything with a direction or normal).
using ParentClass = uint32_t;
constexpr ParentClass ClassOf(int type) { return ParentClass(1) << type; }
constexpr ParentClass AnyClass = ~ParentClass(0);

// The classes the kind tables name.
namespace Parent {
constexpr ParentClass Point = ClassOf(KYN_POINT);
constexpr ParentClass Line = ClassOf(KYN_LINE);
constexpr ParentClass Plane = ClassOf(KYN_PLANE);
constexpr ParentClass Circle = ClassOf(KYN_CIRCLE);
constexpr ParentClass Sphere = ClassOf(KYN_SPHERE);
constexpr ParentClass Vector = ClassOf(KYN_VECTOR);
constexpr ParentClass Mapping = ClassOf(KYN_TRANSFORM);
constexpr ParentClass Triangle = ClassOf(KYN_TRIANGLE);
constexpr ParentClass Parallelogram = ClassOf(KYN_PARALLEL);
// A term or a slider.
constexpr ParentClass Term = ClassOf(KYN_TERM);
constexpr ParentClass Locus = ClassOf(KYN_LOCUS);
constexpr ParentClass LineOrLocus = Line | Locus;
// The flat objects, whose normal they give.
constexpr ParentClass WithNormal = Plane | Triangle | Parallelogram | Circle;
// What gives a direction: a line or vector along itself, a flat object by its normal.
constexpr ParentClass WithDirection = Line | Vector | WithNormal;
} // namespace Parent

// The parents a kind takes, in the order the define-as operation receives them. Kinds whose
// parents the kind does not fix (the objects a term reads) take any number of any class.
struct KindParents {
    static constexpr int MaxCount = 4;
    static constexpr int AnyCount = -1;
    int count;
    ParentClass classes[MaxCount];

    // Whether an object of the type may stand at place index.
    constexpr bool Accepts(size_t index, int type) const {
        if (count == AnyCount)
            return true;
        return index < static_cast<size_t>(count) && index < MaxCount && type >= 0 && type < 32 &&
               (classes[index] & ClassOf(type)) != 0;
    }
};

constexpr KindParents NoParents = {0, {}};
constexpr KindParents AnyParentList = {KindParents::AnyCount, {}};
// The parents of the given classes, in order.
template <typename... Classes> constexpr KindParents ParentsOf(Classes... classes) {
    static_assert(sizeof...(Classes) <= KindParents::MaxCount, "at most four parents");
    return {static_cast<int>(sizeof...(Classes)), {static_cast<ParentClass>(classes)...}};
}

// Whether a define-as operation sets the changed mark: kinds whose position the object keeps
// itself start from where it stands.
enum class ChangedMark : bool { Keeps = false, Sets = true };

// One row of a kind table; Computation is the class's member that computes the kind (null: the
// kind computes nothing). Classes that need more per kind derive their row from this one.
template <typename Computation> struct KindTableRow {
    int number;
    const char* name;
    KindParents parentClasses;
    Computation compute;
    ChangedMark mark;
    Sentence sentence;
};

// The row of a kind read from anywhere: null outside the table (a damaged or newer file).
template <typename Row, size_t N> constexpr const Row* FindKindRow(const Row (&rows)[N], int kind) {
    return kind >= 0 && static_cast<size_t>(kind) < N ? &rows[kind] : nullptr;
}

// Every row stands at the index of its stored number, so that a lookup is an index.
template <typename Row, size_t N> constexpr bool NumbersInOrder(const Row (&rows)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (rows[i].number != static_cast<int>(i))
            return false;
    return true;
}

// Whether defining the kind of the row sets the changed mark; a kind outside the table sets it.
template <typename Row> bool SetsChangedMark(const Row* row) {
    return !row || row->mark == ChangedMark::Sets;
}

// The kind name of a row, or the fallback for a kind outside the table.
template <typename Row> wxString KindNameOf(const Row* row, const wxString& fallback) {
    return row ? wxString(row->name) : fallback;
}
