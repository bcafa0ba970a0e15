// The parent classes of every construction kind of every class with kinds, read from the
// classes' kind tables, for the code that builds objects of a kind (creation commands,
// construction-mode starters, selection buttons) so that it does not spell them out again.
#pragma once

#include "objects/KindTable.h"

// The parents that kind of the class with the type number takes, in order; null for a class
// without kinds or a kind outside its table. For a term the kind is the term kind.
const KindParents* ParentClassesOf(int type, int kind);
