// KynObject: dragging a whole object (a segment, a plane, a polygon, a group) by rotating or
// translating the free points it is built on, as one undoable step.
#include <algorithm>

#include "objects/ConstructionDocument.h"
#include "objects/KynObject.h"
#include "objects/KynPoint.h"
#include "objects/UpdatePlan.h"

namespace {

// A point held by a plane, line, circle or sphere slides on it; the carrier itself stays.
bool IsOnCarrier(const KynObject& object) {
    if (object.GetType() != KYN_POINT)
        return false;
    const int kind = object.GetKind();
    return kind == PointKind::ONPLANE || kind == PointKind::ONLINE || kind == PointKind::ONCIRCLE ||
           kind == PointKind::ONSPHERE;
}

// The points whose movement moves the dragged object, in construction order so that the undo
// record names them in a stable order.
std::vector<KynPoint*> PointsToMove(KynObject& dragged, const ConstructionDocument& document) {
    if (dragged.GetType() == KYN_LOCUS)
        return {};
    for (KynObject* object : document.GetObjects())
        object->SetVisited(false);
    KynObjectSet movable;
    dragged.CollectMovablePoints(movable, dragged.GetType() == KYN_GROUP);
    std::vector<KynPoint*> points;
    for (KynObject* object : document.GetObjects())
        if (movable.count(object))
            if (auto* point = dynamic_cast<KynPoint*>(object))
                points.push_back(point);
    return points;
}

// One fixed point holds the whole object; an object without movable points records no step.
template <typename Move>
void MovePoints(KynObject& dragged, ConstructionDocument& document, Move move) {
    std::vector<KynPoint*> points = PointsToMove(dragged, document);
    if (points.empty() ||
        std::any_of(points.begin(), points.end(), [](KynPoint* p) { return p->IsFixed(); }))
        return;
    document.RecordPointsMove(points);
    for (KynPoint* point : points)
        point->SetPosition(move(point->GetPosition()));
    dragged.UpdateAfterPointsMoved(points);
}

} // namespace

// Walks up without recursion, each object once (the visited marks), in the order of the parents.
void KynObject::CollectMovablePoints(KynObjectSet& movable, bool groupMode) {
    KynObjectList pending{this};
    while (!pending.empty()) {
        KynObject* object = pending.back();
        pending.pop_back();
        if (object->m_visited)
            continue;
        object->m_visited = true;
        if (object->IsFree()) {
            movable.insert(object);
            continue;
        }
        // A group moves rigidly with its carriers, so there a bound point is not movable by
        // itself.
        if (!groupMode && IsOnCarrier(*object)) {
            movable.insert(object);
            for (KynObject* parent : object->m_parents)
                parent->RemoveFreeAncestors(movable);
            continue;
        }
        pending.insert(pending.end(), object->m_parents.rbegin(), object->m_parents.rend());
    }
}

void KynObject::RemoveFreeAncestors(KynObjectSet& movable) {
    // Each ancestor is walked once: shared ancestors cost nothing twice, and a cycle read from a
    // damaged file ends.
    KynObjectSet walked{this};
    KynObjectList pending{this};
    while (!pending.empty()) {
        KynObject* object = pending.back();
        pending.pop_back();
        if (object->IsFree()) {
            object->m_visited = true;
            movable.erase(object);
        }
        for (KynObject* parent : object->m_parents)
            if (walked.insert(parent).second)
                pending.push_back(parent);
    }
}

void KynObject::RotateMovablePoints(const osg::Quat& rotation, const osg::Vec3f& centre,
                                    ConstructionDocument& document) {
    MovePoints(*this, document,
               [&](const osg::Vec3f& p) { return osg::Vec3f(rotation * (p - centre)) + centre; });
}

void KynObject::TranslateMovablePoints(const osg::Vec3f& translation,
                                       ConstructionDocument& document) {
    MovePoints(*this, document, [&](const osg::Vec3f& p) { return p + translation; });
}

// The dependents of the moved points are cached in the dragged object's own list across mouse
// moves and drags, until a change in the structure below one of the points makes that point's
// list dirty.
void KynObject::UpdateAfterPointsMoved(std::vector<KynPoint*> points) {
    bool rebuilt = false;
    for (KynPoint* point : points) {
        point->Update();
        if (point->IsDependentsDirty()) {
            point->UpdateDependents();
            rebuilt = true;
        }
    }
    const bool collect =
        rebuilt || m_dependents.empty() || !m_updatePlan || !m_updatePlan->IsCurrent();
    if (collect) {
        m_dependents.clear();
        KynObjectSet descendants;
        for (KynPoint* point : points)
            point->CollectDescendants(descendants);
        if (m_document)
            for (KynObject* object : m_document->GetObjects())
                if (descendants.count(object))
                    m_dependents.push_back(object);
    }
    CurrentUpdatePlan(m_dependents, collect).Run();
}
