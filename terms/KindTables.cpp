// The parent classes of a kind, looked up in the kind table of the class with the type number.
#include "terms/KindTables.h"

#include <algorithm>
#include <iterator>

#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

// Owner needs a static FindRow that gives a pointer to a row with parentClasses, null for an
// unknown kind. The result points into that row, so nothing is copied and the caller frees
// nothing.
template <typename Owner> const KindParents* ParentsOfKind(int kind) {
    const auto* row = Owner::FindRow(kind);
    return row ? &row->parentClasses : nullptr;
}

struct ClassTable {
    int type;
    const KindParents* (*parentsOf)(int kind);
};

// A class missing here gets null from ParentClassesOf for every kind, so a new class with kinds
// needs its own row. The order is free as long as no type number appears twice, since the first
// match wins.
constexpr ClassTable ClassTables[] = {
    {KYN_POINT, &ParentsOfKind<KynPoint>},         {KYN_LINE, &ParentsOfKind<KynLine>},
    {KYN_PLANE, &ParentsOfKind<KynPlane>},         {KYN_CIRCLE, &ParentsOfKind<KynCircle>},
    {KYN_SPHERE, &ParentsOfKind<KynSphere>},       {KYN_VECTOR, &ParentsOfKind<KynVector>},
    {KYN_TRANSFORM, &ParentsOfKind<KynTransform>}, {KYN_TERM, &ParentsOfKind<KynTerm>},
    {KYN_LOCUS, &ParentsOfKind<KynLocus>},
};

} // namespace

const KindParents* ParentClassesOf(int type, int kind) {
    const ClassTable* table =
        std::find_if(std::begin(ClassTables), std::end(ClassTables),
                     [type](const ClassTable& candidate) { return candidate.type == type; });
    // The end test has to come first, because end points past the last row.
    return table == std::end(ClassTables) ? nullptr : table->parentsOf(kind);
}
