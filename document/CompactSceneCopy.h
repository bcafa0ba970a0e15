// The scene as the scene library's compact (".ive") writer can take it: that writer knows
// drawables only inside a geode, while the scene hangs markers and labels straight under groups.
#pragma once

#include <osg/Node>

// A copy of the scene in which every drawable standing directly under a group that is not a geode
// stands in a geode of its own. Only the groups on the way to such a drawable are copied (shallow:
// their matrices, state sets and settings shared); everything else, drawables included, is the
// scene's own node, and a node shared by several parents stays shared. The scene is not changed,
// but while the copy lives its groups and geodes are further parents of the scene's nodes.
// A group bounds a drawable child by its box and a geode child by its sphere; where the drawable is
// its group's only child, as the objects' markers and labels are, the group's bounds stay the same.
osg::ref_ptr<osg::Node> CopyWithDrawablesInGeodes(osg::Node& scene);
