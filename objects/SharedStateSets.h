// State sets that many objects of the same look share, so that a frame sorts and applies one
// state for all of them instead of one per object.
#pragma once

#include <osg/CullFace>
#include <osg/StateSet>

// A state set with the same attributes, modes and render bin as the given one, shared with
// other objects whose state sets differ from it in nothing but their own identity. The
// scene-graph library erases a user from a state set's user list one entry at a time, so each
// shared state set has a bounded number of users and deleting n objects stays linear.
osg::StateSet* SharedStateSetLike(const osg::StateSet& own);
// At most this many nodes use one shared state set.
constexpr unsigned int MaxUsersPerSharedStateSet = 256;

// The culling of back faces for closed shapes, whose back faces lie behind their front faces: one
// attribute for many objects, with a bounded number of users each, as the shared state sets.
osg::CullFace* SharedBackFaceCulling();
