// State sets and render attributes that many objects of the same look share, so that a frame
// sorts and applies one state for all of them instead of one per object.
#pragma once

#include <osg/StateSet>

// A state set with the same attributes, modes and render bin as the given one, shared with
// other objects whose state sets differ from it in nothing but their own identity. The
// scene-graph library erases a user from a state set's user list one entry at a time, so each
// shared state set has a bounded number of users and deleting n objects stays linear.
osg::StateSet* SharedStateSetLike(const osg::StateSet& own);
// At most this many nodes use one shared state set.
constexpr unsigned int MaxUsersPerSharedStateSet = 256;

// Render attributes that objects set and never change afterwards are shared among them. The
// library erases a state set from an attribute's user list one entry at a time, so each shared
// copy serves a bounded number of state sets, and deleting n objects stays linear. Each call site
// (each lambda) has its own copies; `make` makes a new one when the current one is full.
constexpr unsigned int MaxStateSetsPerAttribute = 64;
template <typename Make> osg::StateAttribute* SharedAttribute(Make make) {
    // Kept to the end of the program: state sets still alive then hold their own references.
    static auto* current = new osg::ref_ptr<osg::StateAttribute>;
    if (!current->valid() || (*current)->getNumParents() >= MaxStateSetsPerAttribute)
        *current = make();
    return current->get();
}

// The culling of back faces for closed shapes, whose back faces lie behind their front faces.
osg::StateAttribute* SharedBackFaceCulling();
