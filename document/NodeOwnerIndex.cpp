// NodeOwnerIndex: both directions are kept, so removing an object never needs its current nodes.
#include "document/NodeOwnerIndex.h"

#include "objects/KynObject.h"

// Two maps mirror each other: Add claims an object's scene and heads-up nodes, and Remove gives
// back just the nodes recorded as claimed.
void NodeOwnerIndex::Add(KynObject& object) {
    Remove(object);
    std::array<const osg::Node*, 2> nodes = {object.GetSceneNode().get(),
                                             object.GetHudNode().get()};
    // A node that already has an owner is stored as null here, so a later Remove of this object
    // leaves the other owner's entry in place.
    for (const osg::Node*& node : nodes)
        if (node && !m_owners.emplace(node, &object).second)
            node = nullptr;
    m_nodes.emplace(&object, nodes);
}

void NodeOwnerIndex::Remove(const KynObject& object) {
    auto indexed = m_nodes.find(&object);
    if (indexed == m_nodes.end())
        return;
    for (const osg::Node* node : indexed->second)
        if (node)
            m_owners.erase(node);
    m_nodes.erase(indexed);
}

void NodeOwnerIndex::Clear() {
    m_owners.clear();
    m_nodes.clear();
}

KynObject* NodeOwnerIndex::OwnerOf(const osg::Node* node) const {
    auto found = m_owners.find(node);
    return found == m_owners.end() ? nullptr : found->second;
}
