// The decisions of the dependent-object and intersection commands, without a window: the point
// (or two) each selection signature makes, the image command of each mapped type, when a point's
// image gets an auxiliary segment, and what the intersection of two objects does by their types.
#pragma once

#include <cstdint>

#include "document/CreationCommand.h"

class KynObject;

// A row of the dependent-point table: one creation, or two in turn (the second when given), with
// the two selected objects swapped when said; a point on a carrier goes to the last pick.
struct DependentPointRow {
    std::uint64_t signature;
    CreationCommand first;
    CreationCommand second;
    bool swapped;
    bool atPick;
};

// The row of the signature; null when the selection makes no dependent point.
const DependentPointRow* FindDependentPointRow(std::uint64_t signature);

// The command that maps an object of the type; Count for a type without an image (a group is
// mapped member by member and has none either).
CreationCommand ImageCommandOf(int type);

// Whether a point's image under a mapping of the kind gets the auxiliary segment from the point,
// with the auxiliary lines shown. Linear maps, rotations and compositions get none.
bool ImageGetsAuxiliarySegment(int mappingKind, bool showAuxiliaryLines);

// What intersecting two objects does, the first being the one of larger or equal type.
enum class PairAction {
    Nothing,
    DependentPoints,     // the dependent-object command builds the points
    ReversedDependent,   // the pair reversed first (a locus curve goes second), then the same
    IntersectionLine,    // the line button
    IntersectionCircle,  // the circle button
    IntersectionSegment, // the segment button
    IntersectionCurve,   // the locus button
    GroupPass,           // the members intersected pair by pair
    Message,             // not built; the row's text says so
};
struct PairDecision {
    PairAction action;
    const char* message; // German source text for Message, else null
};
PairDecision DecideIntersectionPair(const KynObject& first, const KynObject& second);
