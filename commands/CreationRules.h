// The decisions behind the frame's one-click creation and measuring commands, without a window:
// which carrier a right double-click puts its point on, where that point lands, which binding
// command and refusal text a selection picks, which command releases a bound point, and when
// the measuring, shadow and animation items are enabled. Each table has one row per entry.
#pragma once

#include <cstdint>

#include <osg/Vec3f>

#include "document/CreationCommand.h"
#include "document/ObjectIndexList.h"

class Konstruktion;
class KynPoint;

// The creation a right double-click runs for the selection's signature: a point on the one
// selected line, plane, circle or sphere; CreationCommand::Count for a free point.
CreationCommand DoubleClickCreation(std::uint64_t signature);

// The double-click point: bound to the selected carrier when the signature names one, else free.
KynPoint* CreateDoubleClickPoint(Konstruktion& document, const ObjectIndexList& selection,
                                 std::uint64_t signature);
// Moves the new point to the click and updates it; on a selected segment, a click beyond its
// ends leaves the point at the segment's midpoint instead.
void PlaceDoubleClickPoint(Konstruktion& document, KynPoint& point,
                           const ObjectIndexList& selection, std::uint64_t signature,
                           const osg::Vec3f& click);

// A point and its carrier, picked in that order.
using PointCommand = bool (Konstruktion::*)(ObjectIndexList);
struct PointBinding {
    std::uint64_t signature;
    PointCommand bind;
    // Shown after the document's own message when it refuses; not translated.
    const char* refusal;
};
// The row for the selection's signature; null for any selection that binds nothing.
const PointBinding* FindPointBinding(std::uint64_t signature);

// The command that releases a point of the construction kind from its carrier; null for a kind
// that is bound to nothing.
PointCommand FindPointRelease(int pointKind);

// The measurement an item (length or scalar product) makes of the selection; Count when the
// selection does not fit the item.
CreationCommand MeasurementCreation(int itemId, std::uint64_t signature);

// Whether the menu item (length, scalar product, shadow, new animation) is enabled for the
// selection; true for an item without a rule.
bool CreationItemEnabled(int itemId, const Konstruktion& document, const ObjectIndexList& selection,
                         std::uint64_t signature);
