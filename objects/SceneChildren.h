// Taking an object's node out of the scene group, which holds the nodes of every object.
#pragma once

#include <osg/Group>
#include <osg/Node>

// Removes the node from the group's children when it is one of them; false when it is not. The
// group's children are searched from the newest: objects are appended as they are made, and
// undoing takes the newest away first, which then costs no walk over the scene.
bool RemoveSceneChild(osg::Group& group, const osg::Node& node);
