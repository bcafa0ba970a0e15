// Taking objects' nodes out of the scene group.
#include "objects/SceneChildren.h"

#include <algorithm>
#include <vector>

#include <osg/ref_ptr>

bool RemoveSceneChild(osg::Group& group, const osg::Node& node) {
    // A node knows its few parents: a node that is no child of the group costs no search.
    const osg::Node::ParentList& parents = node.getParents();
    if (std::find(parents.begin(), parents.end(), &group) == parents.end())
        return false;
    for (unsigned int i = group.getNumChildren(); i-- > 0;)
        if (group.getChild(i) == &node)
            return group.removeChildren(i, 1);
    return false;
}

void RemoveSceneChildren(osg::Group& group, const std::unordered_set<const osg::Node*>& nodes) {
    const unsigned int count = group.getNumChildren();
    unsigned int first = 0;
    while (first < count && !nodes.count(group.getChild(first)))
        ++first;
    if (first == count)
        return;
    std::vector<osg::ref_ptr<osg::Node>> kept;
    for (unsigned int i = first; i < count; ++i)
        if (!nodes.count(group.getChild(i)))
            kept.emplace_back(group.getChild(i));
    group.removeChildren(first, count - first);
    for (const osg::ref_ptr<osg::Node>& node : kept)
        group.addChild(node.get());
}
