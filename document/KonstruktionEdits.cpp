// Konstruktion: undoable edits. Creation steps, settings, moves, renames and sequences become
// records on the undo stack, and their descriptions entries of the construction protocol.
#include <unordered_set>
#include <utility>

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"

namespace {

// The texts a settings step keeps: those of the objects whose look it may change, each once. A
// group gives its colour and size to its members, a group among them to its own members.
std::vector<wxString> SettingsTexts(const KynObjectList& objects) {
    KynObjectList reach;
    std::unordered_set<const KynObject*> seen;
    for (KynObject* object : objects)
        if (seen.insert(object).second)
            reach.push_back(object);
    for (size_t i = 0; i < reach.size(); ++i)
        if (reach[i]->GetType() == KYN_GROUP)
            for (KynObject* member : reach[i]->ParentList())
                if (seen.insert(member).second)
                    reach.push_back(member);
    std::vector<wxString> texts;
    for (KynObject* object : reach)
        texts.push_back(object->Save());
    return texts;
}

} // namespace

void Konstruktion::Log(const UndoEvent& record) {
    m_protocol += record.GetDescription(m_timeOfDay());
}

// A new step makes the undone steps above it unreachable: redoing one of them could re-create an
// object whose parent is gone by now, or silently take back the new step.
void Konstruktion::PushRecord(UndoEvent record, bool logged) {
    m_redoStack.clear();
    m_modified = true;
    if (logged)
        Log(record);
    m_undoStack.push_back(std::move(record));
}

// A drag records every step but logs once: a move is logged only when it describes something
// else than the record before it. Both descriptions carry the same time of day, so a clock that
// ticks between them cannot make one drag log twice.
void Konstruktion::PushMoveRecord(const UndoEvent& record) {
    const wxString timeOfDay = m_timeOfDay();
    const wxString description = record.GetDescription(timeOfDay);
    m_redoStack.clear();
    m_modified = true;
    if (m_undoStack.empty() || m_undoStack.back().GetDescription(timeOfDay) != description)
        m_protocol += description;
    m_undoStack.push_back(record);
}

void Konstruktion::BeginUndoStep(ObjectIndexList parents, const wxString& label) {
    m_modified = true;
    m_currentUndoEvent = UndoEvent(this, label, UndoEvent::OBJECT_CHANGE);
    // The step gives each parent one child more, which undoing takes away again; the record keeps
    // the rest of the parent, so that it does not grow with the parent's children.
    for (int position : parents)
        m_currentUndoEvent.changedObjects.push_back(m_objects[position]->SaveWithoutChildNames());
}

void Konstruktion::FinishCreationUndoStep(KynObject* object) {
    if (KynObject* equal = FindEqualObject(object))
        ShowUserMessage(wxString::Format(wxGetTranslation("Das Objekt %1s gibt es schon unter "
                                                          "dem Namen %2s"),
                                         object->GetName(), equal->GetName()));
    FinishUndoStepForObjects({object});
}

void Konstruktion::FinishUndoStepForObjects(std::vector<KynObject*> objects) {
    for (KynObject* object : objects)
        m_currentUndoEvent.addedObjects.push_back(object->GetName());
    PushRecord(m_currentUndoEvent, !m_sequenceOpen);
}

void Konstruktion::RecordObjectSettingsChange(KynObject* object) {
    UndoEvent record(this, wxGetTranslation("Einstellungen ") + object->GetName(),
                     UndoEvent::OBJECT_CHANGE);
    record.changedObjects = SettingsTexts({object});
    PushRecord(record, !m_sequenceOpen);
}

void Konstruktion::RecordObjectsSettingsChange(ObjectIndexList positions) {
    UndoEvent record(this, wxGetTranslation("Einstellungen mehrere Objekte"),
                     UndoEvent::OBJECT_CHANGE);
    record.changedObjects = SettingsTexts(ObjectsAt(positions));
    PushRecord(record, !m_sequenceOpen);
}

void Konstruktion::RecordPointMove(KynPoint* point) {
    UndoEvent record(this, wxGetTranslation("Bewegung von ") + point->GetName(),
                     UndoEvent::POINT_MOVE);
    record.movedNames.push_back(point->GetName());
    record.positions.push_back(point->GetPosition());
    PushMoveRecord(record);
}

void Konstruktion::RecordPointsMove(const std::vector<KynPoint*>& points) {
    UndoEvent record(this, wxGetTranslation("Bewegung "), UndoEvent::POINT_MOVE);
    for (KynPoint* point : points) {
        record.movedNames.push_back(point->GetName());
        record.positions.push_back(point->GetPosition());
    }
    PushMoveRecord(record);
}

void Konstruktion::RecordRename(KynObject* object, const wxString& newName) {
    UndoEvent record(this, wxGetTranslation("Name aendern"), UndoEvent::RENAME);
    record.oldName = object->GetName();
    record.newName = newName;
    PushRecord(record, !m_sequenceOpen);
}

void Konstruktion::BeginSequence() {
    PushRecord(UndoEvent(this, wxString(), UndoEvent::SEQUENCE_BEGIN), false);
    m_sequenceOpen = true;
}

void Konstruktion::EndSequence(const wxString& label) {
    // Ending a sequence changes nothing of the construction by itself.
    const bool wasModified = m_modified;
    PushRecord(UndoEvent(this, label, UndoEvent::SEQUENCE_END), true);
    m_modified = wasModified;
    m_sequenceOpen = false;
}
