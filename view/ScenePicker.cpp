// Ray intersection of the document's scene and heads-up display, and the pick order.
#include "view/ScenePicker.h"

#include <algorithm>

#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "document/Konstruktion.h"
#include "objects/FrameRefresh.h"
#include "objects/KynObjectType.h"
#include "terms/KynLocus.h"

namespace {

// Per object type; the types not listed keep their own number as weight.
float TypeWeight(int type) {
    switch (type) {
    case KYN_CIRCLE:
        return 1.5f;
    case KYN_SPHERE:
    case KYN_TRIANGLE:
    case KYN_PARALLEL:
    case KYN_GROUP:
        return 3.0f;
    case KYN_VECTOR:
        return 1.6f;
    case KYN_TERM:
        return 1.1f;
    default:
        return static_cast<float>(type);
    }
}

using Intersections = osgUtil::LineSegmentIntersector::Intersections;

// Passes over every node whose bound the ray misses, also where culling is off: the transforms
// that follow the objects' states switch it off, and with it the pruning of the groups above them.
// The bounds must be current (SyncMovedPlaces).
class BoundedIntersector : public osgUtil::LineSegmentIntersector {
public:
    using osgUtil::LineSegmentIntersector::LineSegmentIntersector;
    bool enter(const osg::Node& node) override {
        const osg::BoundingSphere& bound = node.getBound();
        return !reachedLimit() && (!bound.valid() || intersects(bound));
    }
};

class VisitorSkippingCamera : public osgUtil::IntersectionVisitor {
public:
    VisitorSkippingCamera(osgUtil::Intersector* intersector, const osg::Camera* skipped)
        : osgUtil::IntersectionVisitor(intersector), m_skipped(skipped) {}
    void apply(osg::Camera& camera) override {
        if (&camera != m_skipped)
            osgUtil::IntersectionVisitor::apply(camera);
    }

private:
    const osg::Camera* m_skipped;
};

// The hits along the ray through the children of the group, the skipped camera left out,
// nearest first.
osg::ref_ptr<osgUtil::LineSegmentIntersector> Intersect(const PickRay& ray, osg::Group& group,
                                                        const osg::Camera* skipped) {
    osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
        new BoundedIntersector(ray.start, ray.end);
    VisitorSkippingCamera visitor(intersector.get(), skipped);
    // The group's children, not the group: a camera as root would move the ray into its frame.
    group.traverse(visitor);
    return intersector;
}

} // namespace

float PickPriority(const PickHit& hit) {
    if (auto* locus = dynamic_cast<KynLocus*>(hit.object))
        return locus->IsCurve() ? TypeWeight(KYN_LINE) - 0.1f : TypeWeight(KYN_PLANE);
    return TypeWeight(hit.object->GetType());
}

std::vector<PickHit> CollectPickHits(Konstruktion& document, const PickRay& sceneRay,
                                     const PickRay& hudRay) {
    // The scene is picked as it now stands, not as the last frame drew it.
    FlushPendingRefresh();
    SyncMovedPlaces();
    osg::Camera* hudCamera = document.GetHudCamera().get();
    const auto sceneHits = Intersect(sceneRay, *document.GetSceneGroup(), hudCamera);
    const auto hudHits = Intersect(hudRay, *hudCamera, nullptr);
    const Intersections& scene = sceneHits->getIntersections();
    const Intersections& hud = hudHits->getIntersections();

    // The two rays interleave by how far along its own ray each hit lies; an object takes the
    // nearest hit on any of its nodes.
    std::vector<PickHit> hits;
    auto take = [&](const osgUtil::LineSegmentIntersector::Intersection& hit, bool onHud) {
        for (const osg::Node* node : hit.nodePath) {
            KynObject* owner = document.FindObjectOwningNode(node);
            if (owner && std::none_of(hits.begin(), hits.end(), [owner](const PickHit& taken) {
                    return taken.object == owner;
                }))
                hits.push_back(
                    {owner, hit.drawable, osg::Vec3f(hit.getWorldIntersectPoint()), onHud});
        }
    };
    auto s = scene.begin();
    auto h = hud.begin();
    while (s != scene.end() || h != hud.end()) {
        if (h == hud.end() || (s != scene.end() && !(h->ratio < s->ratio)))
            take(*s++, false);
        else
            take(*h++, true);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) {
        return PickPriority(a) < PickPriority(b);
    });
    return hits;
}
