// Finding and cutting link cycles with one depth-first walk over the links.
#include "objects/LinkCycles.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "objects/Trace.h"

namespace {

enum class Visit { OnPath, Done };

// A link from an object to one that depends on it: the object names it as a child, or the
// other names the object as a parent. Both lists are cut together, so they stay in step.
using Link = std::pair<KynObject*, KynObject*>;

class LinkWalk {
public:
    explicit LinkWalk(const KynObjectList& objects) {
        for (KynObject* object : objects)
            for (KynObject* parent : object->ParentList())
                m_namedAsParentBy[parent].push_back(object);
    }

    // The links that lead back to an object on the walk's current path. Without them the links
    // form no cycle: what is left are the walk's tree links and links to objects walked before.
    std::vector<Link> BackLinks(const KynObjectList& objects) {
        std::vector<Link> back;
        std::vector<std::pair<KynObject*, size_t>> path;
        for (KynObject* root : objects) {
            if (!m_visits.emplace(root, Visit::OnPath).second)
                continue;
            path.emplace_back(root, 0);
            while (!path.empty()) {
                KynObject* object = path.back().first;
                KynObject* next = Dependent(object, path.back().second++);
                if (!next) {
                    m_visits[object] = Visit::Done;
                    path.pop_back();
                    continue;
                }
                auto visit = m_visits.emplace(next, Visit::OnPath);
                if (visit.second)
                    path.emplace_back(next, 0);
                else if (visit.first->second == Visit::OnPath)
                    back.emplace_back(object, next);
            }
        }
        return back;
    }

private:
    // The object's dependents, children first; null past the last.
    KynObject* Dependent(KynObject* object, size_t index) {
        const KynObjectList& children = object->ChildList();
        if (index < children.size())
            return children[index];
        auto named = m_namedAsParentBy.find(object);
        index -= children.size();
        if (named == m_namedAsParentBy.end() || index >= named->second.size())
            return nullptr;
        return named->second[index];
    }

    std::unordered_map<KynObject*, KynObjectList> m_namedAsParentBy;
    std::unordered_map<KynObject*, Visit> m_visits;
};

bool Holds(const KynObjectList& list, const KynObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

KynObjectList CutLinkCycles(const KynObjectList& objects) {
    std::unordered_set<KynObject*> cut;
    for (const Link& link : LinkWalk(objects).BackLinks(objects)) {
        KynObject* object = link.first;
        KynObject* dependent = link.second;
        if (Holds(object->ChildList(), dependent)) {
            object->EraseChild(dependent);
            object->RemoveChildName(dependent->GetName());
        }
        if (Holds(dependent->ParentList(), object))
            dependent->RemoveParent(object);
        cut.insert(object);
        cut.insert(dependent);
    }
    KynObjectList report;
    for (KynObject* object : objects)
        if (cut.count(object)) {
            report.push_back(object);
            Trace("Verweiskreis bei " + object->GetName() + " aufgehoben\n");
        }
    return report;
}
