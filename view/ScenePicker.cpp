// Ray intersection of the document's scene and heads-up display, and the pick order.
#include "view/ScenePicker.h"

#include <algorithm>
#include <unordered_map>

#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "document/Konstruktion.h"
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

struct RayHit {
    osgUtil::LineSegmentIntersector::Intersection intersection;
    bool onHud;
};

// Walks the scene as the intersection visitor does, but leaves out one camera's subgraph.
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

// The hits along the ray through the children of the group, the skipped camera left out.
void Intersect(const PickRay& ray, osg::Group& group, const osg::Camera* skipped, bool onHud,
               std::vector<RayHit>& hits) {
    osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
        new osgUtil::LineSegmentIntersector(ray.start, ray.end);
    VisitorSkippingCamera visitor(intersector.get(), skipped);
    // The group's children, not the group: a camera as root would move the ray into its frame.
    group.traverse(visitor);
    for (const auto& intersection : intersector->getIntersections())
        hits.push_back({intersection, onHud});
}

} // namespace

float PickPriority(const PickHit& hit) {
    if (auto* locus = dynamic_cast<KynLocus*>(hit.object))
        return locus->IsCurve() ? TypeWeight(KYN_LINE) - 0.1f : TypeWeight(KYN_PLANE);
    return TypeWeight(hit.object->GetType());
}

std::vector<PickHit> CollectPickHits(Konstruktion& document, const PickRay& sceneRay,
                                     const PickRay& hudRay) {
    osg::Camera* hudCamera = document.GetHudCamera().get();
    std::vector<RayHit> rayHits;
    Intersect(sceneRay, *document.GetSceneGroup(), hudCamera, false, rayHits);
    Intersect(hudRay, *hudCamera, nullptr, true, rayHits);
    // The two rays interleave by how far along its own ray each hit lies.
    std::stable_sort(rayHits.begin(), rayHits.end(), [](const RayHit& a, const RayHit& b) {
        return a.intersection.ratio < b.intersection.ratio;
    });

    // One lookup of the owners for all hits together: the document lists each owner once, in
    // the order its first node appears, so by the nearest hit that holds one of its nodes.
    std::vector<osg::Node*> nodes;
    std::unordered_map<const osg::Node*, size_t> firstHit;
    for (size_t i = 0; i < rayHits.size(); ++i)
        for (osg::Node* node : rayHits[i].intersection.nodePath) {
            nodes.push_back(node);
            firstHit.emplace(node, i);
        }
    std::vector<PickHit> hits;
    for (KynObject* object : document.FindObjectsOwningNodes(nodes)) {
        size_t nearest = rayHits.size();
        for (const osg::Node* node : {object->GetSceneNode().get(), object->GetHudNode().get()}) {
            auto found = node ? firstHit.find(node) : firstHit.end();
            if (found != firstHit.end())
                nearest = std::min(nearest, found->second);
        }
        if (nearest == rayHits.size())
            continue;
        const auto& intersection = rayHits[nearest].intersection;
        hits.push_back({object, intersection.drawable,
                        osg::Vec3f(intersection.getWorldIntersectPoint()), rayHits[nearest].onHud});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) {
        return PickPriority(a) < PickPriority(b);
    });
    return hits;
}
