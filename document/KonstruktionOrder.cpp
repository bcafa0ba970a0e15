// Konstruktion: construction order and duplicates. Sorting the list so that parents precede
// children, and finding an earlier object built the same way from the same parents.
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"

namespace {

// Each parent once, however often the object names it (a scalar product v·v, the midpoint of A
// and A): a parent is placed once, so it can release its child only once.
KynObjectList DistinctParents(const KynObject& object) {
    KynObjectList parents = object.GetParents();
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    return parents;
}

// The order that repeated passes over the list give when each pass takes, in list order, every
// object whose parents are all taken: objects by the pass that takes them, in list order within
// a pass. An object's pass follows from its parents' (one later for a parent standing after it),
// so one walk in dependency order finds every pass, without passes over the list and without
// recursion. Nothing when a cycle or a parent outside the list leaves an object that no pass takes.
std::optional<KynObjectList> ConstructionOrder(const KynObjectList& objects) {
    const size_t count = objects.size();
    std::unordered_map<const KynObject*, size_t> positions;
    positions.reserve(count);
    for (size_t i = 0; i < count; ++i)
        positions.emplace(objects[i], i);

    std::vector<std::vector<size_t>> children(count);
    std::vector<size_t> parentsWaiting(count, 0);
    for (size_t i = 0; i < count; ++i) {
        for (KynObject* parent : DistinctParents(*objects[i])) {
            auto found = positions.find(parent);
            if (found == positions.end())
                return std::nullopt;
            children[found->second].push_back(i);
            ++parentsWaiting[i];
        }
    }

    std::vector<size_t> pass(count, 0);
    std::vector<size_t> ready;
    for (size_t i = 0; i < count; ++i)
        if (parentsWaiting[i] == 0)
            ready.push_back(i);
    size_t taken = 0;
    while (!ready.empty()) {
        const size_t parent = ready.back();
        ready.pop_back();
        ++taken;
        for (size_t child : children[parent]) {
            pass[child] = std::max(pass[child], pass[parent] + (parent > child ? 1 : 0));
            if (--parentsWaiting[child] == 0)
                ready.push_back(child);
        }
    }
    if (taken < count)
        return std::nullopt;

    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pass[a] < pass[b]; });
    KynObjectList sorted;
    sorted.reserve(count);
    for (size_t i : order)
        sorted.push_back(objects[i]);
    return sorted;
}

// Points that stand where the user put them (free or bound) or that pick one hit among several
// are never duplicates, whatever their parents.
bool IsNeverDuplicatePoint(const KynObject& object) {
    if (object.GetType() != KYN_POINT)
        return false;
    switch (object.GetKind()) {
    case PointKind::FREE:
    case PointKind::ONPLANE:
    case PointKind::ONLINE:
    case PointKind::ONCIRCLE:
    case PointKind::ONSPHERE:
    case PointKind::ONPOINT:
    case PointKind::OSG_INTERSECT_SECONDARY:
        return true;
    default:
        return false;
    }
}

bool IsSliderObject(KynObject& object) {
    return dynamic_cast<KynSchieberegler*>(&object) != nullptr;
}

// Terms share one object kind; what they measure is their term kind.
int TermKindOf(KynObject& object) {
    const KynTerm* term = object.AsTerm();
    return term ? term->GetTermKind() : -1;
}

} // namespace

bool Konstruktion::SortTopologically() {
    std::optional<KynObjectList> sorted = ConstructionOrder(m_objects);
    if (!sorted)
        return false;
    m_objects = std::move(*sorted);
    m_index.Rebuild(m_objects);
    NoteGraphChanged();
    return true;
}

KynObject* Konstruktion::FindEqualObject(KynObject* object) const {
    if (IsSliderObject(*object))
        return nullptr;
    const KynObjectList& parents = object->ParentList();
    // An equal object has the same parents, so it is a child of each of them: every creation asks
    // this, and the parent with the fewest children offers far fewer candidates than the list.
    // Many objects on one parent (a segment from one point to each of many others) then cost no
    // walk over their siblings. A term of the same text names the same objects, so it has the
    // same parents too; only a term that names none is looked for in the whole list.
    const KynObjectList* candidates = &m_objects;
    for (KynObject* parent : parents)
        if (parent && (candidates == &m_objects || parent->ChildList().size() < candidates->size()))
            candidates = &parent->ChildList();
    if (TermKindOf(*object) == TermKind::STRINGTERM) {
        const wxString& text = object->AsTerm()->GetTermString();
        for (KynObject* other : *candidates)
            if (other != object && other->AsTerm() && other->AsTerm()->GetTermString() == text)
                return other;
        return nullptr;
    }
    if (IsNeverDuplicatePoint(*object) || parents.empty())
        return nullptr;
    for (KynObject* other : *candidates)
        if (other != object && other->GetType() == object->GetType() &&
            other->GetKind() == object->GetKind() && TermKindOf(*other) == TermKindOf(*object) &&
            other->ParentList() == parents)
            return other;
    return nullptr;
}
