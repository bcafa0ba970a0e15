// KynObject: refresh once per frame. Updates mark the objects they changed; one flush before the
// next draw refreshes their scene parts and, of the rows the tree shows, those marked.
#include "objects/FrameRefresh.h"
#include "objects/Globals.h"
#include "objects/KynObject.h"

// The objects whose scene parts wait for the flush. Each knows its slot in the queue, so that
// deleting a marked object takes it out in constant time. Rows are not queued: their marks stay
// in the states until the tree shows the rows. Objects whose scene parts follow their places by
// themselves are only listed as moved, for the next sync of stored places.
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
        if (change == Change::Row)
            return;
        if (change == Change::Place && state.placedByState) {
            if (!state.placeBehind) {
                state.placeBehind = true;
                Moved().push_back(&object);
            }
            return;
        }
        state.sceneStale = true;
        if (state.refreshSlot == ObjectState::NoRefreshSlot) {
            state.refreshSlot = static_cast<ObjectState::RefreshSlot>(Marked().size());
            Marked().push_back(&object);
        }
    }

    static void Flush() {
        std::vector<KynObject*> marked;
        marked.swap(Marked());
        for (KynObject* object : marked) {
            if (!object)
                continue;
            ObjectState& state = *object->m_state;
            state.refreshSlot = ObjectState::NoRefreshSlot;
            state.sceneStale = false;
            object->RefreshSceneParts();
        }
        // The next frame marks about as many again: the list keeps its room.
        marked.clear();
        if (Marked().empty())
            Marked().swap(marked);
        RefreshShownRows();
    }

    // Text is formatted only for marked rows the tree shows.
    static void RefreshShownRows() {
        if (!ObjectTree)
            return;
        for (KynObject* owner : ObjectTree->ShownRowOwners())
            if (owner->m_state->rowStale) {
                owner->m_state->rowStale = false;
                owner->RefreshTreeItemText();
            }
    }

    static void SyncMoved() {
        std::vector<KynObject*> moved;
        moved.swap(Moved());
        for (KynObject* object : moved) {
            object->m_state->placeBehind = false;
            object->SyncScenePlaces();
        }
    }

    // A deleted object listed as moved empties the list first: deleting many stays linear.
    static void Forget(KynObject& object) {
        ObjectState& state = *object.m_state;
        if (state.placeBehind)
            SyncMoved();
        state.sceneStale = false;
        if (state.refreshSlot != ObjectState::NoRefreshSlot)
            Marked()[state.refreshSlot] = nullptr;
        state.refreshSlot = ObjectState::NoRefreshSlot;
    }

private:
    static std::vector<KynObject*>& Marked() {
        static std::vector<KynObject*> marked;
        return marked;
    }
    static std::vector<KynObject*>& Moved() {
        static std::vector<KynObject*> moved;
        return moved;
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

void RefreshNowShownRows() { RefreshQueue::RefreshShownRows(); }

void SyncMovedPlaces() { RefreshQueue::SyncMoved(); }
