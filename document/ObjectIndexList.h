// Positions in the document's object list, in the order the user picked the objects.
#pragma once

#include <vector>

using ObjectIndexList = std::vector<int>;
