// Konstruktion: undo and redo. Picks the records to apply: one record, a whole drag of the same
// points, or everything between a sequence's two markers.
#include <utility>

#include <wx/intl.h>

#include "document/Konstruktion.h"

namespace {

void AppendRemoved(const UndoEvent& applied, ObjectIndexList& positions,
                   std::vector<TreeItemId>& treeItems) {
    positions.insert(positions.end(), applied.removedPositions.begin(),
                     applied.removedPositions.end());
    treeItems.insert(treeItems.end(), applied.removedTreeItems.begin(),
                     applied.removedTreeItems.end());
}

// Applies the top records of `from` in the direction given; the reversing records end up on
// `to`, bracketed again where a sequence was taken back.
void TakeBack(std::vector<UndoEvent>& from, std::vector<UndoEvent>& to, bool redo,
              Konstruktion& document, ObjectIndexList& removedPositions,
              std::vector<TreeItemId>& removedTreeItems) {
    // Records are taken off the stack, not copied: a deletion's record holds every deleted text.
    UndoEvent top = std::move(from.back());
    if (top.type == UndoEvent::POINT_MOVE) {
        // One drag records every step; the points go back to where the drag started.
        for (;;) {
            top.Apply(redo);
            const std::vector<wxString> names = top.movedNames;
            from.pop_back();
            if (from.empty() || from.back().type != UndoEvent::POINT_MOVE ||
                from.back().movedNames != names)
                break;
            top = std::move(from.back());
        }
        return;
    }
    if (top.type == UndoEvent::SEQUENCE_END) {
        from.pop_back();
        const wxString label = wxGetTranslation("Sequenz");
        to.emplace_back(&document, label, UndoEvent::SEQUENCE_BEGIN);
        // A damaged file may leave the begin marker out: the steps down to the bottom then
        // count as the sequence.
        while (!from.empty() && from.back().type != UndoEvent::SEQUENCE_BEGIN) {
            UndoEvent step = std::move(from.back());
            step.Apply(redo);
            AppendRemoved(step, removedPositions, removedTreeItems);
            from.pop_back();
        }
        if (!from.empty())
            from.pop_back();
        to.emplace_back(&document, label, UndoEvent::SEQUENCE_END);
        return;
    }
    top.Apply(redo);
    AppendRemoved(top, removedPositions, removedTreeItems);
    from.pop_back();
}

} // namespace

void Konstruktion::Undo(ObjectIndexList& removedPositions,
                        std::vector<TreeItemId>& removedTreeItems) {
    if (m_undoStack.empty())
        return;
    m_protocol += wxGetTranslation("Undo: ") + m_undoStack.back().label + "\n";
    m_modified = true;
    TakeBack(m_undoStack, m_redoStack, false, *this, removedPositions, removedTreeItems);
}

void Konstruktion::Redo(ObjectIndexList& removedPositions,
                        std::vector<TreeItemId>& removedTreeItems) {
    if (m_redoStack.empty())
        return;
    m_protocol += wxGetTranslation("Redo: ") + m_redoStack.back().label + "\n";
    m_modified = true;
    TakeBack(m_redoStack, m_undoStack, true, *this, removedPositions, removedTreeItems);
}

void Konstruktion::PushUndoRecord(UndoEvent record) { m_undoStack.push_back(std::move(record)); }

void Konstruktion::PushRedoRecord(UndoEvent record) { m_redoStack.push_back(std::move(record)); }

namespace {

bool TopLabel(const std::vector<UndoEvent>& stack, wxString& label) {
    if (stack.empty())
        return false;
    label = stack.back().label;
    return true;
}

} // namespace

bool Konstruktion::GetUndoLabel(wxString& label) const { return TopLabel(m_undoStack, label); }

bool Konstruktion::GetRedoLabel(wxString& label) const { return TopLabel(m_redoStack, label); }
