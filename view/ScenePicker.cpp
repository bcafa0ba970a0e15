// Ray intersection of the document's scene and heads-up display, and the pick order.
#include "view/ScenePicker.h"

#include <algorithm>
#include <unordered_set>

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

void Intersect(const PickRay& ray, const std::vector<osg::Node*>& roots, bool onHud,
               std::vector<RayHit>& hits) {
    osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
        new osgUtil::LineSegmentIntersector(ray.start, ray.end);
    osgUtil::IntersectionVisitor visitor(intersector.get());
    for (osg::Node* root : roots)
        root->accept(visitor);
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
    std::vector<osg::Node*> sceneRoots;
    osg::Group* sceneGroup = document.GetSceneGroup().get();
    for (unsigned i = 0; i < sceneGroup->getNumChildren(); ++i)
        if (sceneGroup->getChild(i) != hudCamera)
            sceneRoots.push_back(sceneGroup->getChild(i));
    std::vector<osg::Node*> hudRoots;
    for (unsigned i = 0; i < hudCamera->getNumChildren(); ++i)
        hudRoots.push_back(hudCamera->getChild(i));

    std::vector<RayHit> rayHits;
    Intersect(sceneRay, sceneRoots, false, rayHits);
    Intersect(hudRay, hudRoots, true, rayHits);
    // The two rays interleave by how far along its own ray each hit lies.
    std::stable_sort(rayHits.begin(), rayHits.end(), [](const RayHit& a, const RayHit& b) {
        return a.intersection.ratio < b.intersection.ratio;
    });

    std::vector<PickHit> hits;
    std::unordered_set<KynObject*> listed;
    for (const RayHit& rayHit : rayHits) {
        const auto& path = rayHit.intersection.nodePath;
        const std::vector<osg::Node*> nodes(path.begin(), path.end());
        for (KynObject* object : document.FindObjectsOwningNodes(nodes)) {
            if (!listed.insert(object).second)
                continue;
            hits.push_back({object, rayHit.intersection.drawable,
                            osg::Vec3f(rayHit.intersection.getWorldIntersectPoint()),
                            rayHit.onHud});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) {
        return PickPriority(a) < PickPriority(b);
    });
    return hits;
}
