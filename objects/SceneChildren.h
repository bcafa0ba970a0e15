// Taking objects' nodes out of the scene group, which holds the nodes of every object.
#pragma once

#include <unordered_set>

#include <osg/Group>
#include <osg/Node>

// Removes the node from the group's children when it is one of them; false when it is not. The
// group's children are searched from the newest: objects are appended as they are made, and
// undoing takes the newest away first, which then costs no walk over the scene.
bool RemoveSceneChild(osg::Group& group, const osg::Node& node);

// Removes every child of the group that is among the nodes, in one walk over the children: the
// children from the first that goes are taken off together and those that stay put back in their
// order. Removing many nodes one by one would move the rest of the children once for each.
void RemoveSceneChildren(osg::Group& group, const std::unordered_set<const osg::Node*>& nodes);
