// Konstruktion: the object list. Lookups by position, tree item and scene node, small queries,
// and appending objects.
#include <algorithm>
#include <unordered_set>

#include "document/Konstruktion.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPlane.h"
#include "objects/KynVector.h"
#include "terms/KynSchieberegler.h"

// Answers questions about the object list and appends to it, keeping m_objects, m_index and
// m_nodeOwners in step. Position queries read the list directly, while the reverse way, from
// object to position, goes through Index(). That call compares sizes only: a reordering that keeps
// the count goes unnoticed, so code that reorders m_objects has to rebuild or renumber m_index
// itself. The update methods rest on list order, where parents are expected to stand before their
// children.
const ObjectIndex& Konstruktion::Index() {
    // The list is reachable through the process-wide pointer; an index that lost count of it is
    // made anew rather than trusted.
    if (m_index.Size() != m_objects.size())
        m_index.Rebuild(m_objects);
    return m_index;
}

// A negative int converted to size_t becomes a huge value, so it fails the range check like a
// position past the end and gives null.
KynObject* Konstruktion::GetObject(size_t position) const {
    return position < m_objects.size() ? m_objects[position] : nullptr;
}

int Konstruktion::PositionOf(const KynObject* object) { return Index().PositionOf(object); }

// A position out of range gives false, since dynamic_cast of a null pointer is null.
template <typename T> bool Konstruktion::IsA(size_t position) const {
    return dynamic_cast<T*>(GetObject(position)) != nullptr;
}

bool Konstruktion::IsPlane(size_t position) const { return IsA<KynPlane>(position); }
bool Konstruktion::IsSlider(size_t position) const { return IsA<KynSchieberegler>(position); }
bool Konstruktion::IsPoint(size_t position) const { return IsA<KynPoint>(position); }
bool Konstruktion::IsVector(size_t position) const { return IsA<KynVector>(position); }
bool Konstruktion::IsLinear(size_t position) const { return IsA<KynLinear>(position); }

ObjectIndexList Konstruktion::GetHiddenObjectIndices() const {
    ObjectIndexList positions;
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i]->IsHidden())
            positions.push_back(static_cast<int>(i));
    return positions;
}

// The result follows the object list, not the order of the items passed in; items that belong to
// no object are left out.
ObjectIndexList Konstruktion::GetIndicesOfTreeItems(const std::vector<TreeItemId>& items) const {
    std::unordered_set<std::uintptr_t> wanted;
    for (TreeItemId item : items)
        wanted.insert(item.value);
    ObjectIndexList positions;
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (wanted.count(m_objects[i]->GetTreeItem().value))
            positions.push_back(static_cast<int>(i));
    return positions;
}

int Konstruktion::FindObjectIndexByTreeItem(TreeItemId item) const {
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i]->GetTreeItem() == item)
            return static_cast<int>(i);
    return -1;
}

std::vector<wxString> Konstruktion::GetObjectNames() const {
    std::vector<wxString> names;
    names.reserve(m_objects.size());
    for (KynObject* object : m_objects)
        names.push_back(object->GetName());
    return names;
}

std::vector<wxString> Konstruktion::GetGivenObjectNames() const {
    KynObjectList given;
    for (KynObject* object : m_objects)
        if (object->GetGivenNumber() > 0)
            given.push_back(object);
    // The given number, not the list position, decides the order: after MarkAsGiven with positions
    // 5 and 2, object 5 bears number 1 and is named first. Objects with equal numbers keep their
    // list order.
    std::stable_sort(given.begin(), given.end(), [](KynObject* a, KynObject* b) {
        return a->GetGivenNumber() < b->GetGivenNumber();
    });
    std::vector<wxString> names;
    for (KynObject* object : given)
        names.push_back(object->GetName());
    return names;
}

std::vector<wxString> Konstruktion::GetRecursionDescriptions() const {
    std::vector<wxString> descriptions;
    for (const KynObjectList& recursion : m_recursions) {
        wxString text;
        // The separator follows the last name too, so a recursion of A and B reads "A, B, ".
        for (KynObject* object : recursion)
            text += object->GetName() + _(", ");
        descriptions.push_back(text);
    }
    return descriptions;
}

int Konstruktion::CountSliders() const {
    // Every slider is a term: the type, a plain virtual call, spares the other objects the cast.
    return static_cast<int>(std::count_if(m_objects.begin(), m_objects.end(), [](KynObject* o) {
        return o->GetType() == KYN_TERM && dynamic_cast<KynSchieberegler*>(o) != nullptr;
    }));
}

KynObject* Konstruktion::FindObjectOwningNode(const osg::Node* node) const {
    KynObject* owner = m_nodeOwners.OwnerOf(node);
    // The work plane counts as no object here, so a hit on its node looks to the caller like a hit
    // on nothing.
    return owner == static_cast<KynObject*>(m_workPlane) ? nullptr : owner;
}

// The heads-up node goes under the heads-up camera; the scene node under the scene group, unless
// it is that same heads-up node (a slider has no other).
void Konstruktion::AttachObjectNodes(KynObject& object) {
    osg::ref_ptr<osg::Node> hudNode = object.GetHudNode();
    osg::ref_ptr<osg::Node> sceneNode = object.GetSceneNode();
    if (hudNode.valid())
        m_hudCamera->addChild(hudNode.get());
    if (sceneNode.valid() && sceneNode != hudNode)
        m_sceneGroup->addChild(sceneNode.get());
    m_nodeOwners.Add(object);
}

void Konstruktion::AddObject(KynObject* object) {
    AttachObjectNodes(*object);
    // Must come before the push: with 7 objects listed and indexed, a check after it would find 8
    // against 7 and rebuild with the new object included, and Append would then enter it a second
    // time.
    Index();
    m_objects.push_back(object);
    object->SetDocument(this);
    m_index.Append(object);
    // The index now holds the name as borne, so the reservation is no longer needed to keep it
    // taken.
    m_handedOutNames.erase(object->GetName());
}

void Konstruktion::UpdateAllObjects() {
    for (KynObject* object : m_objects)
        object->Update();
}

// Visits only the objects and their descendants, so it costs what they are, not the list.
void Konstruktion::UpdateWithDependents(const KynObjectList& objects) {
    // A set, so an object reached through several parents is updated once.
    KynObjectSet reached(objects.begin(), objects.end());
    for (KynObject* object : objects)
        object->CollectDescendants(reached);
    std::vector<std::pair<int, KynObject*>> inOrder;
    for (KynObject* object : reached) {
        const int position = PositionOf(object);
        // Descendants that are not in the list have no position and are skipped.
        if (position >= 0)
            inOrder.emplace_back(position, object);
    }
    // Sorting by position gives list order: objects found at 9, 3 and 5 are updated as 3, 5, 9, so
    // a parent standing earlier is current before its child reads it.
    std::sort(inOrder.begin(), inOrder.end());
    for (const auto& positioned : inOrder)
        positioned.second->Update();
}

// Tells whether list order is also a valid update order for these objects. An object at 4 with
// parents at 1 and 6 gives false, as does one that is its own parent. A parent outside the list
// has a negative position and does not count against a listed object; an empty list gives true.
bool Konstruktion::StandBehindTheirParents(const KynObjectList& objects) {
    for (KynObject* object : objects) {
        const int position = PositionOf(object);
        for (KynObject* parent : object->ParentList())
            if (PositionOf(parent) >= position)
                return false;
    }
    return true;
}
