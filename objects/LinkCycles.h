// Cutting the links of damaged object texts that would make an object its own descendant.
#pragma once

#include "objects/KynObject.h"

// Cuts every link that closes a cycle, counting a child link and a parent link alike as a link
// from an object to one that depends on it; both names of a cut link go. The objects are walked
// in the given order, so the link cut is the one leading back to an object met earlier on the
// way. Every object at either end of a cut link is traced and answered once, in the given
// order. The walk is linear in the objects and links; dependents lists are left to the next
// update, as after any load.
KynObjectList CutLinkCycles(const KynObjectList& objects);
