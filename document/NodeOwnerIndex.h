// The owner of every scene and heads-up node the document hung into its scene, so that a pick
// finds the object behind a hit without walking the object list.
#pragma once

#include <array>
#include <unordered_map>

#include <osg/Node>

class KynObject;

class NodeOwnerIndex {
public:
    // Indexes the object's current nodes, in place of any it was indexed with before. A node
    // another object already owns stays with that one.
    void Add(KynObject& object);
    // Forgets the nodes the object was indexed with, whatever nodes it holds now.
    void Remove(const KynObject& object);
    void Clear();

    // The object the node belongs to; null for a node of no indexed object.
    KynObject* OwnerOf(const osg::Node* node) const;

private:
    std::unordered_map<const osg::Node*, KynObject*> m_owners;
    std::unordered_map<const KynObject*, std::array<const osg::Node*, 2>> m_nodes;
};
