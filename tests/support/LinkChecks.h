// Checks of the links of a whole construction: every object stands after its parents, every
// parent holds it once among its children, and every child names it among its parents.
#pragma once

#include <algorithm>
#include <unordered_map>

#include <gtest/gtest.h>

#include "objects/KynObject.h"

inline void ExpectLinksMirroredInOrder(const KynObjectList& objects) {
    std::unordered_map<const KynObject*, size_t> positions;
    for (size_t i = 0; i < objects.size(); ++i)
        positions.emplace(objects[i], i);
    for (size_t i = 0; i < objects.size(); ++i) {
        KynObject* object = objects[i];
        for (KynObject* parent : object->ParentList()) {
            auto parentPosition = positions.find(parent);
            ASSERT_NE(parentPosition, positions.end()) << object->GetName() << ": parent gone";
            EXPECT_LT(parentPosition->second, i) << object->GetName() << " after its parent";
            const KynObjectList& children = parent->ChildList();
            EXPECT_EQ(std::count(children.begin(), children.end(), object), 1)
                << parent->GetName() << " holds " << object->GetName() << " once";
        }
        for (KynObject* child : object->ChildList()) {
            ASSERT_TRUE(positions.count(child)) << object->GetName() << ": child gone";
            const KynObjectList& parents = child->ParentList();
            EXPECT_NE(std::find(parents.begin(), parents.end(), object), parents.end())
                << child->GetName() << " names " << object->GetName();
        }
    }
}
