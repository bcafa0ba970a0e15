// The decisions of the construction buttons and tools that build from the objects already
// selected: for each button a table of selection signatures and the creation each one runs, what
// a selection that fits no row does, the closed chain of segments, the normal, the locus and the
// locus tools' fit tests. Plain functions of the document and the selection, without a window.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "document/CreationCommand.h"
#include "document/ObjectIndexList.h"

class Konstruktion;
class KynObject;

enum class SelectionButton {
    Plane,
    Parallelogram,
    Triangle,
    Vector,
    VectorSum,
    VectorDifference,
    Sphere,
    Line,
    Circle,
    Segments,
    Transform,
};

// One row of a button's table: the selection's signature and the creation it runs, with the two
// selected objects in the opposite order when swapped.
struct SelectionRoute {
    std::uint64_t signature;
    CreationCommand command;
    bool swapped;
};

// What a button does with a selection that fits none of its rows.
enum class SelectionMisfit { Nothing, PopupMenu, ClosedChain };

// The button's row for the signature; null when none fits.
const SelectionRoute* FindSelectionRoute(SelectionButton button, std::uint64_t signature);
SelectionMisfit MisfitOf(SelectionButton button);

// Runs the row's creation on a copy of the selection (reversed when the row says swapped). The
// sphere and circle without a radius term ask for one and make it first. Null when the document
// refuses, the user told why, or the user cancels the radius.
KynObject* CreateByRoute(Konstruktion& document, const SelectionRoute& route,
                         const ObjectIndexList& selection);

// The segments of the closed chain through the selected points in pick order, objects that are
// no points passed over, closed from the first to the last selected object when both are points.
std::vector<std::pair<int, int>> ClosedChainSegments(const Konstruktion& document,
                                                     const ObjectIndexList& selection);

// The normal button: a point (or any object derived from one) and a plane in either order give
// the perpendicular; swapped is true when the plane came first. False for any other selection.
bool NormalFits(const Konstruktion& document, const ObjectIndexList& selection, bool& swapped);

// The locus button's creation; CreationCommand::Count when the selection builds none. With two
// objects selected and a slider second, the two are swapped in the selection first.
CreationCommand LocusCreation(const Konstruktion& document, ObjectIndexList& selection);

// Whether the locus surface (surface true) or curve tool hands the selection to the locus button
// or pops up its menu; swaps a slider in second place to the front as the button does.
bool LocusToolFits(const Konstruktion& document, ObjectIndexList& selection, bool surface);

// The normal (parallel false) or parallel tool: a point, then an object with a direction or a
// normal. A flat second object gives the perpendicular line (normal) or the plane through the
// point (parallel); a line, segment or vector the plane with it as normal (normal) or the
// parallel line. CreationCommand::Count when the selection does not fit.
CreationCommand NormalToolCreation(const Konstruktion& document, const ObjectIndexList& selection,
                                   bool parallel);

// Whether a click on a tool, at the distances from the tool's left and top edges, lies in the
// corner that opens the tool's variant menu.
bool InToolVariantCorner(int fromLeft, int fromTop);
