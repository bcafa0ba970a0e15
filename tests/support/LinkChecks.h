// Checks of the links of a whole construction for the tests: every object stands after its
// parents, every parent holds it once among its children, and every child names it among its
// parents.
#pragma once

#include <gtest/gtest.h>

#include "support/ConstructionChecks.h"

inline void ExpectLinksMirroredInOrder(const KynObjectList& objects) {
    for (const std::string& fault : LinkFaults(objects))
        ADD_FAILURE() << fault;
}
