// The frame's one selection as plain data: the signature of the picked objects' types and the
// merge that keeps pick order when the object list or tree reports what is selected now.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "document/ObjectIndexList.h"
#include "objects/KynObjectType.h"

class Konstruktion;

// Sum of type(o_i) * 20^i over the picked objects in pick order, wrapping in 64 bits from the
// fifteenth object on; macros and tool bars compare it as the same bit pattern.
template <typename Types> constexpr std::uint64_t SignatureOfTypes(const Types& types) {
    std::uint64_t signature = 0;
    std::uint64_t weight = 1;
    for (int type : types) {
        signature += static_cast<std::uint64_t>(type) * weight;
        weight *= 20;
    }
    return signature;
}
inline std::uint64_t SelectionSignatureOf(const std::vector<int>& types) {
    return SignatureOfTypes(types);
}
// The signature written from the picked types, for the tables that key on signatures:
// PicksOf({KYN_POINT, KYN_POINT, KYN_POINT}) is 421.
constexpr std::uint64_t PicksOf(std::initializer_list<int> types) {
    return SignatureOfTypes(types);
}
// The signature of the objects at the positions, in that order; positions that hold no object
// are passed over.
std::uint64_t SelectionSignatureAt(const Konstruktion& document, const ObjectIndexList& positions);

// Brings `selection` (pick order) in line with `chosen` (ascending positions the list or tree
// shows selected): entries no longer chosen leave, keeping the others' order; newly chosen ones
// follow in ascending order. Returns the entries that left, in their selection order.
ObjectIndexList MergeSelection(ObjectIndexList& selection, const ObjectIndexList& chosen);
