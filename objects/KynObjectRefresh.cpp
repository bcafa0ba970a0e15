// KynObject: refresh once per frame. Updates mark the objects they changed; one flush before the
// next draw refreshes their scene parts and the tree rows the tree shows.
#include "objects/FrameRefresh.h"
#include "objects/Globals.h"
#include "objects/KynObject.h"

// The marked objects and the rows left stale. Each object knows its slot in either list, so that
// deleting a marked object takes it out in constant time.
class RefreshQueue {
public:
    static inline bool OncePerFrame = false;

    // What changed: the row's text alone, the place alone, or whatever the scene parts show.
    enum class Change { Row, Place, Scene };

    static void Mark(KynObject& object, ObjectState& state, Change change) {
        if (!OncePerFrame) {
            if (change != Change::Row)
                object.RefreshSceneParts();
            object.RefreshTreeItemText();
            return;
        }
        state.rowStale = true;
        if (change == Change::Scene || (change == Change::Place && !state.placedByState))
            state.sceneStale = true;
        if (state.refreshSlot == ObjectState::NoRefreshSlot)
            Add(Marked(), object, state.refreshSlot);
    }

    static void Flush() {
        std::vector<KynObject*> marked;
        marked.swap(Marked());
        for (KynObject* object : marked) {
            if (!object)
                continue;
            ObjectState& state = *object->m_state;
            state.refreshSlot = ObjectState::NoRefreshSlot;
            if (state.sceneStale) {
                state.sceneStale = false;
                object->RefreshSceneParts();
            }
            if (state.rowStale)
                RefreshRow(*object);
        }
        // The next frame marks about as many again: the list keeps its room.
        marked.clear();
        if (Marked().empty())
            Marked().swap(marked);
    }

    static void RefreshStaleRows() {
        std::vector<KynObject*> stale;
        stale.swap(StaleRows());
        for (KynObject* object : stale)
            if (object) {
                object->m_staleRowSlot = ObjectState::NoRefreshSlot;
                RefreshRow(*object);
            }
    }

    static void Forget(KynObject& object) {
        ObjectState& state = *object.m_state;
        state.sceneStale = false;
        Remove(Marked(), state.refreshSlot);
        Remove(StaleRows(), object.m_staleRowSlot);
    }

private:
    // Text is formatted only for a row the tree shows; another keeps its mark for later.
    static void RefreshRow(KynObject& object) {
        const TreeItemId item = object.GetTreeItem();
        if (ObjectTree && item.IsOk() && !ObjectTree->IsItemShown(item)) {
            if (object.m_staleRowSlot == ObjectState::NoRefreshSlot)
                Add(StaleRows(), object, object.m_staleRowSlot);
            return;
        }
        object.m_state->rowStale = false;
        Remove(StaleRows(), object.m_staleRowSlot);
        object.RefreshTreeItemText();
    }

    static void Add(std::vector<KynObject*>& list, KynObject& object,
                    ObjectState::RefreshSlot& slot) {
        slot = static_cast<ObjectState::RefreshSlot>(list.size());
        list.push_back(&object);
    }
    static void Remove(std::vector<KynObject*>& list, ObjectState::RefreshSlot& slot) {
        if (slot != ObjectState::NoRefreshSlot)
            list[slot] = nullptr;
        slot = ObjectState::NoRefreshSlot;
    }

    static std::vector<KynObject*>& Marked() {
        static std::vector<KynObject*> marked;
        return marked;
    }
    static std::vector<KynObject*>& StaleRows() {
        static std::vector<KynObject*> stale;
        return stale;
    }
};

void KynObject::MarkRowForRefresh() {
    RefreshQueue::Mark(*this, *m_state, RefreshQueue::Change::Row);
}

void KynObject::MarkForRefresh() {
    RefreshQueue::Mark(*this, *m_state, RefreshQueue::Change::Scene);
}

void KynObject::ForgetPendingRefresh() { RefreshQueue::Forget(*this); }

void KynObject::MarkPlaceForRefresh(KynObject& object, ObjectState& state) {
    RefreshQueue::Mark(object, state, RefreshQueue::Change::Place);
}

void SetRefreshOncePerFrame(bool once) {
    if (!once)
        RefreshQueue::Flush();
    RefreshQueue::OncePerFrame = once;
}

void FlushPendingRefresh() { RefreshQueue::Flush(); }

void RefreshNowShownRows() { RefreshQueue::RefreshStaleRows(); }
