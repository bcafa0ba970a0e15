// Konstruktion: deleting objects with everything that depends on them, as an undoable step or
// without a record.
#include <algorithm>
#include <unordered_set>

#include <utility>

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/KynPlane.h"
#include "objects/SceneChildren.h"

ObjectIndexList Konstruktion::DeleteObjects(ObjectIndexList positions,
                                            std::vector<TreeItemId>* treeItems, bool noUndo,
                                            std::vector<KeptRecursion>* takenRecursions) {
    if (positions.empty())
        return {};
    KynObjectList objects;
    for (int position : positions)
        objects.push_back(m_objects[position]);
    const size_t first = MarkForDeletionWithDependents(objects);

    // The texts are taken while every link still stands, so the surviving parents' texts still
    // name the children the step removes.
    UndoEvent record(this, wxGetTranslation("Objekte loeschen"), UndoEvent::OBJECT_CHANGE);
    if (!noUndo) {
        std::unordered_set<KynObject*> collected;
        KynObjectList survivingParents;
        const size_t marked = static_cast<size_t>(
            std::count_if(m_objects.begin() + first, m_objects.end(),
                          [](KynObject* object) { return object->IsMarkedForDeletion(); }));
        record.deletedObjects.reserve(marked);
        record.deletedPositions.reserve(marked);
        for (size_t i = first; i < m_objects.size(); ++i) {
            KynObject* object = m_objects[i];
            if (!object->IsMarkedForDeletion())
                continue;
            wxString text = object->Save();
            record.deletedObjects.Take(text);
            record.deletedPositions.push_back(static_cast<int>(i));
            for (KynObject* parent : object->GetParents())
                if (!parent->IsMarkedForDeletion() && collected.insert(parent).second)
                    survivingParents.push_back(parent);
        }
        record.changedObjects.resize(survivingParents.size());
        for (size_t i = 0; i < survivingParents.size(); ++i)
            survivingParents[i]->Save().swap(record.changedObjects[i]);
    }

    const ObjectIndexList removed = RemoveMarkedObjects(
        first, !noUndo, treeItems, noUndo ? takenRecursions : &record.recursions);
    if (!noUndo)
        PushRecord(std::move(record), !m_sequenceOpen);
    return removed;
}

void Konstruktion::DeleteObjectsWithDependents(const KynObjectList& objects) {
    RemoveMarkedObjects(MarkForDeletionWithDependents(objects), true, nullptr, nullptr);
}

// Only the marked objects are visited, so deleting one object costs the same however long the
// list is in front of it.
size_t Konstruktion::MarkForDeletionWithDependents(const KynObjectList& objects) {
    size_t first = m_objects.size();
    for (KynObject* object : objects) {
        const int position = PositionOf(object);
        if (position < 0 || object->IsMarkedForDeletion())
            continue;
        // Those marked by an earlier object of the list counted there.
        for (KynObject* marked : object->MarkForDeletion()) {
            const int markedPosition = PositionOf(marked);
            if (markedPosition >= 0)
                first = std::min(first, static_cast<size_t>(markedPosition));
        }
    }
    return first;
}

namespace {

// Up to this many objects leave the scene one by one: each search starts at the newest node, where
// the objects' nodes are found when they are the newest.
constexpr size_t FewObjects = 64;

} // namespace

// The objects' nodes leave the scene group and the heads-up camera in one walk over each. A group
// leaves on its own, as it hands its members' nodes back to the scene.
void Konstruktion::TakeNodesOutOfScene(const KynObjectList& objects) {
    std::unordered_set<const osg::Node*> nodes;
    for (KynObject* object : objects) {
        if (object->GetType() == KYN_GROUP)
            continue;
        for (const osg::ref_ptr<osg::Node>& node : {object->GetSceneNode(), object->GetHudNode()})
            if (node.valid())
                nodes.insert(node.get());
    }
    RemoveSceneChildren(*m_sceneGroup, nodes);
    RemoveSceneChildren(*m_hudCamera, nodes);
}

std::vector<KeptRecursion> Konstruktion::TakeRecursionsOfMarkedObjects() {
    std::vector<KeptRecursion> taken;
    size_t kept = 0;
    for (size_t place = 0; place < m_recursions.size(); ++place) {
        KynObjectList& recursion = m_recursions[place];
        if (std::none_of(recursion.begin(), recursion.end(),
                         [](KynObject* object) { return object->IsMarkedForDeletion(); })) {
            if (kept != place)
                m_recursions[kept] = std::move(recursion);
            ++kept;
            continue;
        }
        KeptRecursion gone{place, {}};
        for (KynObject* object : recursion)
            gone.names.push_back(object->GetName());
        taken.push_back(std::move(gone));
    }
    m_recursions.resize(kept);
    return taken;
}

ObjectIndexList Konstruktion::RemoveMarkedObjects(size_t first, bool invalidateParents,
                                                  std::vector<TreeItemId>* treeItems,
                                                  std::vector<KeptRecursion>* takenRecursions) {
    // Children go before their parents, so every object still finds the parents it unlinks from.
    KynObjectList marked;
    for (size_t i = first; i < m_objects.size(); ++i)
        if (m_objects[i]->IsMarkedForDeletion())
            marked.push_back(m_objects[i]);
    TellObjectsGoing(marked);
    if (marked.size() > FewObjects)
        TakeNodesOutOfScene(marked);
    ObjectIndexList removed;
    removed.reserve(marked.size());
    if (treeItems)
        treeItems->reserve(treeItems->size() + marked.size());
    for (size_t i = m_objects.size(); i-- > first;) {
        KynObject* object = m_objects[i];
        if (!object->IsMarkedForDeletion())
            continue;
        removed.push_back(static_cast<int>(i));
        if (treeItems)
            treeItems->push_back(object->GetTreeItem());
        else
            object->RemoveFromObjectTree();
        object->DetachFromScene(m_sceneGroup.get(), invalidateParents);
        m_nodeOwners.Remove(*object);
        object->ReleaseSceneGraph();
        object->SetDocument(nullptr);
    }
    // A recursion that loses one of its objects is gone as a whole.
    std::vector<KeptRecursion> recursions = TakeRecursionsOfMarkedObjects();
    if (takenRecursions)
        *takenRecursions = std::move(recursions);
    // The view must not place new points in a plane that is gone.
    if (m_workPlane && static_cast<KynObject*>(m_workPlane)->IsMarkedForDeletion())
        m_workPlane = nullptr;
    // Where more objects go than stay, indexing those that stay anew costs less than taking each
    // one that goes out of the index.
    const bool indexAnew = 2 * marked.size() > m_objects.size();
    size_t kept = first;
    for (size_t i = first; i < m_objects.size(); ++i) {
        if (m_objects[i]->IsMarkedForDeletion()) {
            if (!indexAnew)
                m_index.Remove(m_objects[i]);
            delete m_objects[i];
        } else
            m_objects[kept++] = m_objects[i];
    }
    m_objects.resize(kept);
    if (indexAnew)
        m_index.Rebuild(m_objects);
    else
        m_index.Renumber(m_objects, first);
    ForgetFreedNames();
    return removed;
}
