// KynObject: links between objects, update propagation, the defined state, batch updates, the
// document's marks and sort steps, relinking by name and renaming.
#include <algorithm>
#include <iterator>
#include <utility>

#include <wx/intl.h>

#include "objects/ConstructionDocument.h"
#include "objects/KynObject.h"
#include "objects/TermInterfaces.h"
#include "objects/UpdatePlan.h"

namespace {

bool Contains(const KynObjectList& list, const KynObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

void EraseFirst(KynObjectList& list, const KynObject* object) {
    auto it = std::find(list.begin(), list.end(), object);
    if (it != list.end())
        list.erase(it);
}

// A slider or any object of the point type can drive a locus.
bool CanDriveLoci(KynObject& object) {
    return object.GetKindName() == "SCHIEBEREGLER" || object.GetType() == KYN_POINT;
}

} // namespace

void KynObject::AddChild(KynObject* child) {
    if (!m_childIndex.Contains(m_children, child)) {
        m_children.push_back(child);
        m_childIndex.Added(child);
        m_childNames.push_back(child->GetName());
        InvalidateDependents();
        UpdatePlan::StructureChanged();
    }
    if (m_final) {
        ShowUserMessage(wxGetTranslation("Das Objekt ") + m_name +
                        wxGetTranslation(" war als abschlieszend markiert. Dieses Attribut wird "
                                         "aufgehoben"));
        m_final = false;
    }
}

void KynObject::Define(int kind, KynObjectList parents, bool marksChanged) {
    m_kind = kind;
    m_parents = std::move(parents);
    UpdatePlan::StructureChanged();
    if (marksChanged)
        m_state->changed = true;
}

void KynObject::SetParents(KynObjectList parents) {
    m_parents = std::move(parents);
    UpdatePlan::StructureChanged();
}

void KynObject::AddParent(KynObject* parent) {
    if (!Contains(m_parents, parent)) {
        m_parents.push_back(parent);
        UpdatePlan::StructureChanged();
    }
}

void KynObject::RemoveChild(KynObject* child, bool invalidate) {
    EraseChild(child);
    if (invalidate)
        InvalidateDependents();
}

void KynObject::EraseChild(KynObject* child) {
    // A child stands in the list once, and the index says whether it does at all: a deleted
    // object lets go of its parents twice. It is looked for from the back: undoing a creation
    // takes away the child added last, which then costs no walk over its siblings.
    if (!m_childIndex.Contains(m_children, child))
        return;
    auto it = std::find(m_children.rbegin(), m_children.rend(), child);
    if (it != m_children.rend())
        m_children.erase(std::next(it).base());
    m_childIndex.Removed(child);
    UpdatePlan::StructureChanged();
}

void KynObject::RemoveParent(KynObject* parent) {
    EraseFirst(m_parents, parent);
    auto name = std::find(m_parentNames.begin(), m_parentNames.end(), parent->GetName());
    if (name != m_parentNames.end())
        m_parentNames.erase(name);
}

// Every cached list that could hold a descendant of this object (its own and those of all its
// ancestors) goes stale at once, since each one checks the document's graph generation. The
// lists are not emptied here: an update may be walking one of them.
void KynObject::InvalidateDependents() {
    UpdatePlan::StructureChanged();
    m_dependentsGeneration = 0;
    if (m_document)
        m_document->NoteGraphChanged();
}

bool KynObject::IsDependentsDirty() const {
    return !m_document || m_dependentsGeneration != m_document->GetGraphGeneration();
}

const KynObjectList& KynObject::GetDependents() const {
    static const KynObjectList none;
    return IsDependentsDirty() ? none : m_dependents;
}

// Leaving or joining a document changes both documents' graphs; a list cached for the old one
// is of no use in the new one.
void KynObject::SetDocument(ConstructionDocument* document) {
    if (document == m_document)
        return;
    if (m_document)
        m_document->NoteGraphChanged();
    m_document = document;
    m_dependentsGeneration = 0;
    if (m_document)
        m_document->NoteGraphChanged();
}

// Iterative, so that the depth of the graph is bounded by memory only. Inserting before descending
// visits each object once and ends on a cycle; the set is ordered by identity, so the order of the
// walk does not show in the result.
void KynObject::CollectDescendants(KynObjectSet& descendants) {
    KynObjectList pending{this};
    while (!pending.empty()) {
        KynObject* object = pending.back();
        pending.pop_back();
        for (KynObject* child : object->m_children)
            if (descendants.insert(child).second)
                pending.push_back(child);
    }
}

void KynObject::CollectDescendantsPreorder(KynObjectSet& descendants) {
    CollectDescendants(descendants);
}

bool KynObject::HasDescendant(KynObject* other) {
    KynObjectSet descendants;
    CollectDescendants(descendants);
    return descendants.count(other) > 0;
}

// The descendants in the order of the document's list, from this object on; none when the object
// is not in the list.
void KynObject::RebuildDependents(const ConstructionDocument& document) {
    BusyGuard busy;
    m_dependents.clear();
    KynObjectSet descendants;
    CollectDescendants(descendants);
    const KynObjectList& objects = document.GetObjects();
    for (auto it = std::find(objects.begin(), objects.end(), this); it != objects.end(); ++it)
        if (descendants.count(*it))
            m_dependents.push_back(*it);
    m_dependentsGeneration = document.GetGraphGeneration();
}

// An object outside any document updates only itself.
void KynObject::UpdateDependents() {
    const bool listCollected = m_document && IsDependentsDirty();
    if (listCollected)
        RebuildDependents(*m_document);

    // The update clears the changed mark that tells the driven loci to take note.
    const bool changed = m_state->changed && !IsModel();
    Update();

    // The loci this object drives are known to the plan, so a step reads no other child.
    const UpdatePlan& plan = CurrentUpdatePlan(GetDependents(), listCollected);
    const KynObjectList& loci = plan.GetDrivenLoci();
    if (changed)
        for (KynObject* locus : loci)
            if (locus->IsDrivingParent(this))
                locus->SetDriverChanged(true);
    plan.Run();
    for (KynObject* locus : loci)
        locus->SetDriverChanged(false);
}

const UpdatePlan& KynObject::CurrentUpdatePlan(const KynObjectList& dependents,
                                               bool listCollected) {
    if (listCollected || !m_updatePlan || !m_updatePlan->IsCurrent() ||
        m_updatePlan->GetStepCount() != dependents.size()) {
        KynObjectList loci;
        if (CanDriveLoci(*this))
            std::copy_if(m_children.begin(), m_children.end(), std::back_inserter(loci),
                         [](KynObject* child) { return child->GetType() == KYN_LOCUS; });
        m_updatePlan = std::make_unique<UpdatePlan>(dependents, std::move(loci));
    }
    return *m_updatePlan;
}

// Spreads without recursion: each object that takes the state passes it to its children, and one
// that already holds it stops there (which also ends a cycle).
void KynObject::SetDefined(bool value, bool inherited) {
    if (!TakeDefinedState(value, inherited))
        return;
    KynObjectList pending(m_children.rbegin(), m_children.rend());
    while (!pending.empty()) {
        KynObject* object = pending.back();
        pending.pop_back();
        if (object->TakeDefinedState(value, true))
            pending.insert(pending.end(), object->m_children.rbegin(), object->m_children.rend());
    }
}

bool KynObject::TakeDefinedState(bool value, bool inherited) {
    if (m_state->Defined(inherited) == value)
        return false;
    if (GetType() == KYN_LOCUS) {
        m_state->ownDefined = true;
        return false;
    }
    m_state->SetDefined(inherited, value);
    if (m_sceneNode.valid()) {
        if (value && m_state->ownDefined) {
            if (!m_hidden)
                SetSceneNodeShown(true);
        } else {
            SetSceneNodeShown(false);
        }
    }
    if (!m_state->batchMode)
        MarkRowForRefresh();
    return true;
}

void KynObject::SetOwnDefined(bool value) {
    if (value == m_state->ownDefined)
        return;
    m_state->ownDefined = value;
    if (!value)
        SetSceneNodeShown(false);
    else if (!m_hidden)
        SetSceneNodeShown(true);
    if (!m_state->batchMode)
        MarkRowForRefresh();
}

void KynObject::SetBatchUpdate(bool batch, KynObjectList* list) {
    m_batchList = list;
    if (list)
        for (KynObject* object : *list)
            object->SetBatchFlag(batch);
    m_state->batchMode = batch;
}

void KynObject::UpdateBatchList() {
    if (!m_batchList)
        return;
    for (KynObject* object : *m_batchList) {
        object->Update();
        if (!object->IsOwnDefined())
            break;
    }
}

KynObjectList KynObject::MarkForDeletion() {
    if (m_markedForDeletion)
        return {};
    m_markedForDeletion = true;
    KynObjectList marked{this};
    // The list is its own queue: each object's children are looked at once it is in the list.
    for (size_t next = 0; next < marked.size(); ++next)
        for (KynObject* child : marked[next]->m_children)
            if (!child->m_markedForDeletion) {
                child->m_markedForDeletion = true;
                marked.push_back(child);
            }
    return marked;
}

// Given objects are where the walk up stops: their parents are not needed on their account.
void KynObject::MarkNeeded() {
    if (m_neededMark)
        return;
    m_neededMark = true;
    KynObjectList pending{this};
    while (!pending.empty()) {
        KynObject* object = pending.back();
        pending.pop_back();
        if (object->m_givenNumber > 0)
            continue;
        for (KynObject* parent : object->m_parents)
            if (!parent->m_neededMark) {
                parent->m_neededMark = true;
                pending.push_back(parent);
            }
    }
}

void KynObject::ResetUpdateCounters() {
    KynObjectSet descendants;
    CollectDescendants(descendants);
    m_state->updateCounter = 0;
    for (KynObject* object : descendants)
        object->m_state->updateCounter = 0;
}

void KynObject::ResetSortState() {
    m_remainingParents = static_cast<int>(m_parents.size());
    m_notSorted = true;
}

bool KynObject::TakeIfReady(KynObjectList& sorted) {
    if (m_remainingParents != 0 || !m_notSorted)
        return false;
    m_notSorted = false;
    for (KynObject* child : m_children)
        --child->m_remainingParents;
    sorted.push_back(this);
    return true;
}

// A parent named at two places (the midpoint of A and A, the scalar product v·v) keeps both:
// the kind reads its parents by place.
void KynObject::ResolveParentLinks(ConstructionDocument& document) {
    UpdatePlan::StructureChanged();
    m_parents.clear();
    for (const wxString& name : m_parentNames)
        if (KynObject* parent = document.FindObjectByName(name))
            m_parents.push_back(parent);
}

void KynObject::ResolveChildLinks(ConstructionDocument& document) {
    UpdatePlan::StructureChanged();
    m_children.clear();
    m_childIndex.Cleared();
    std::vector<wxString> linkedNames;
    for (const wxString& name : m_childNames) {
        KynObject* child = document.FindObjectByName(name);
        if (child && !m_childIndex.Contains(m_children, child)) {
            m_children.push_back(child);
            m_childIndex.Added(child);
            linkedNames.push_back(name);
        }
    }
    m_childNames = std::move(linkedNames);
    InvalidateDependents();
}

void KynObject::SetName(wxString name) {
    wxString oldName = m_name;
    m_name = name;
    // Children may read the name in their own data (terms), so their plans are compiled anew.
    // Reading an object's text gives it its name again, which changes no reference.
    UpdatePlan::StructureChanged();
    KynObjectList children = m_children;
    if (name != oldName)
        for (KynObject* child : children)
            child->RenameReference(oldName, name);
    for (PropertyWindow* dialog : {m_editDialog, m_colourDialog})
        if (dialog)
            dialog->SetTitle(name);
    if (!m_children.empty())
        UpdateDependents();
    if (m_ownGroup.valid())
        m_ownGroup->setName(name.utf8_string());
}

// Measuring terms take their parents without naming them; only naming terms use an object.
bool KynObject::IsUsedByTerm() {
    for (KynObject* child : m_children) {
        const auto* term = dynamic_cast<const ObjectNamingTerm*>(child);
        if (term && term->NamesItsParents())
            return true;
    }
    return false;
}
