// Picking: the construction objects under a ray through the scene and through the heads-up
// display, one hit per object, in the order a click prefers them.
#pragma once

#include <vector>

#include <osg/Drawable>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include "view/PickRay.h"

class Konstruktion;
class KynObject;

struct PickHit {
    KynObject* object = nullptr;
    // The drawable hit; null when the hit was on something else.
    osg::ref_ptr<osg::Drawable> drawable;
    // Where the ray met the object, in world or heads-up coordinates.
    osg::Vec3f point;
    // The hit lies in the heads-up display.
    bool onHud = false;
};

// The sort key of a hit: points first, then terms and sliders, circles, vectors, locus curves,
// lines, and after them surfaces and solids.
float PickPriority(const PickHit& hit);

// Every object under the two rays, each once with its nearest hit, ordered by priority; hits of
// equal priority stay in their order along the rays. The heads-up ray runs through the
// document's heads-up camera, the scene ray through the rest of its scene group.
std::vector<PickHit> CollectPickHits(Konstruktion& document, const PickRay& sceneRay,
                                     const PickRay& hudRay);
