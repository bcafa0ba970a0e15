// Konstruktion: linking objects rebuilt from their texts (loading, undo and redo, macros) by the
// names the texts stored, so that parent and child links mirror each other on both sides; and the
// messages naming the objects whose texts were cut or whose parents are missing.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/LinkCycles.h"
#include "objects/NameList.h"
#include "terms/KynTerm.h"

namespace {

bool ListHolds(const KynObjectList& list, const KynObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// The parent lists say how each object is built; the child lists only mirror them. A file that
// lists a child its parent does not, or the other way round, is brought in step with the parent
// lists, so that every update reaches what depends on it and nothing else.
void MatchChildLinksToParents(const KynObjectList& objects) {
    for (KynObject* object : objects) {
        KynObjectList strayChildren;
        for (KynObject* child : object->ChildList())
            if (!ListHolds(child->ParentList(), object))
                strayChildren.push_back(child);
        for (KynObject* child : strayChildren)
            object->RemoveChild(child, true);
    }
    for (KynObject* object : objects)
        for (KynObject* parent : object->ParentList())
            parent->AddChild(object);
}

// The links an object held before it was linked by the names of its text: an object that was
// reloaded (undo, redo) holds those it had in the construction, or those a term linked while
// its text was read.
struct HeldLinks {
    KynObject* object;
    KynObjectList parents;
    KynObjectList children;
};

std::vector<HeldLinks> HeldLinksOf(const KynObjectList& objects) {
    std::vector<HeldLinks> held;
    for (KynObject* object : objects)
        if (!object->ParentList().empty() || !object->ChildList().empty())
            held.push_back({object, object->ParentList(), object->ChildList()});
    return held;
}

// The other side of the links the texts changed: a former parent that the object no longer names
// lets it go, and a former child that still names the object among its parents stays its child.
void MirrorChangedLinks(const std::vector<HeldLinks>& held) {
    for (const HeldLinks& links : held) {
        KynObject* object = links.object;
        for (KynObject* parent : links.parents)
            if (!ListHolds(object->ParentList(), parent))
                parent->RemoveChild(object, true);
        // An object may have many children: each is looked up once.
        const std::unordered_set<const KynObject*> children(object->ChildList().begin(),
                                                            object->ChildList().end());
        for (KynObject* child : links.children)
            if (!children.count(child) && ListHolds(child->ParentList(), object))
                object->AddChild(child);
    }
}

} // namespace

void Konstruktion::ReportCutTexts(const KynObjectList& cut) {
    if (!cut.empty())
        ShowUserMessage(wxGetTranslation("In den Texten dieser Objekte standen Tags, wo keine "
                                         "hingehoeren; ihre Werte enden vor dem ersten Tag: ") +
                        NameListText(cut));
}

KynObjectList Konstruktion::LinkObjectsByName(const KynObjectList& objects) {
    const std::vector<HeldLinks> held = HeldLinksOf(objects);
    KynObjectList orphans;
    for (KynObject* object : objects) {
        const std::vector<wxString> parentNames = object->GetParentNames();
        if (std::any_of(parentNames.begin(), parentNames.end(),
                        [this](const wxString& name) { return !FindObjectByName(name); }))
            orphans.push_back(object);
        object->ResolveParentLinks(*this);
        object->ResolveChildLinks(*this);
    }
    for (KynObject* orphan : orphans)
        orphan->SetParents({});
    MatchChildLinksToParents(objects);
    MirrorChangedLinks(held);
    CutLinkCycles(objects);
    for (KynObject* object : objects)
        if (KynTerm* term = object->AsTerm())
            term->TakeParentsFromNames();
    if (!orphans.empty())
        ShowUserMessage(wxGetTranslation("Diese Objekte nennen Eltern, die es nicht gibt, und "
                                         "bleiben undefiniert: ") +
                        NameListText(orphans));
    return orphans;
}

void Konstruktion::MakeUndefined(const KynObjectList& objects) {
    for (KynObject* object : objects)
        object->SetDefined(false, false);
}
