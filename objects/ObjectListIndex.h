// A membership index beside a list of objects, so that asking whether the list holds an object
// costs the same however long the list grows.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

class KynObject;

using KynObjectList = std::vector<KynObject*>;

// Kept in step with one list that holds no object twice: whoever adds to or removes from the list
// tells the index. Short lists are searched, which is quicker than hashing; a list that grows
// past a few entries gets a hash set, built once and then updated with every change.
class ObjectListIndex {
public:
    bool Contains(const KynObjectList& list, const KynObject* object);
    // Call after appending the object to the list.
    void Added(const KynObject* object);
    // Call after taking the object out of the list.
    void Removed(const KynObject* object);
    // Call after emptying the list.
    void Cleared() { m_set.reset(); }

private:
    std::unique_ptr<std::unordered_set<const KynObject*>> m_set;
};
