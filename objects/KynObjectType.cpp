// The type-name table and its bound-checked lookup.
#include "objects/KynObjectType.h"

namespace {
// An entry's position is its enum number: KYN_TERM is 10 and stands at index 10.
const char* const TypeNames[] = {"NICHT_BELEGT", "KYN_POINT",    "KYN_LINE",     "KYN_PLANE",
                                 "KYN_CIRCLE",   "KYN_SPHERE",   "KYN_VECTOR",   "KYN_TRANSFORM",
                                 "KYN_TRIANGLE", "KYN_PARALLEL", "KYN_TERM",     "KYN_LOCUS",
                                 "KYN_MODEL",    "KYN_ANIMATION"};
} // namespace

wxString TypeNameOf(int type) {
    // 14 lies just past the last index, 13, so it is answered before the lookup; 19 or -1 gives
    // KYN_OBJECT.
    if (type == KYN_GROUP)
        return "KYN_GROUP";
    return KindNameFromTable(TypeNames, type, "KYN_OBJECT");
}
