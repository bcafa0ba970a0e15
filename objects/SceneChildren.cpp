// Taking an object's node out of the scene group.
#include "objects/SceneChildren.h"

#include <algorithm>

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
