// Konstruktion: document-wide marks and visibility. The macro marks (given, final, needed),
// fixed points, the blinking of a selection, animation steps and auxiliary objects. None of them
// is an undoable step.
#include "document/Konstruktion.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "terms/KynAnimation.h"

namespace {

template <typename T> std::vector<T*> ObjectsOfClass(const KynObjectList& objects) {
    std::vector<T*> found;
    for (KynObject* object : objects)
        if (T* typed = dynamic_cast<T*>(object))
            found.push_back(typed);
    return found;
}

} // namespace

void Konstruktion::MarkAsGiven(const ObjectIndexList& positions) {
    for (KynObject* object : m_objects)
        object->SetGivenNumber(0);
    int number = 0;
    for (int position : positions) {
        ++number;
        if (KynObject* object = GetObject(size_t(position)))
            object->SetGivenNumber(number);
    }
}

void Konstruktion::MarkAsFinal(const ObjectIndexList& positions) {
    for (KynObject* object : m_objects)
        object->SetFinal(false);
    for (KynObject* object : ObjectsAt(positions))
        object->SetFinal(true);
}

void Konstruktion::FixPoints(const ObjectIndexList& positions) {
    for (KynPoint* point : ObjectsOfClass<KynPoint>(ObjectsAt(positions)))
        if (!point->IsFixed()) {
            point->SetFixed(true);
            m_modified = true; // the file keeps the flag, and no undo step marks the change
        }
}

void Konstruktion::SetObjectsVisible(const ObjectIndexList& positions, bool visible) {
    for (KynObject* object : ObjectsAt(positions))
        if (object != static_cast<KynObject*>(m_workPlane))
            object->SetNodeVisible(visible);
}

void Konstruktion::RestoreVisibility(const ObjectIndexList& positions) {
    for (KynObject* object : ObjectsAt(positions))
        object->ApplyHidden();
}

void Konstruktion::StepAnimations() {
    for (KynAnimation* animation : ObjectsOfClass<KynAnimation>(m_objects))
        animation->Step();
}

void Konstruktion::ResetAnimations() {
    for (KynAnimation* animation : ObjectsOfClass<KynAnimation>(m_objects))
        animation->SetParameter(animation->GetStart());
}

void Konstruktion::MakeHiddenObjectsAuxiliary() {
    for (KynObject* object : m_objects)
        if (object->IsHidden() && !object->IsAuxiliary()) {
            object->SetAuxiliary(true);
            m_modified = true; // the file keeps the flag, and no undo step marks the change
        }
}

void Konstruktion::InvalidateAllDependentLists() { NoteGraphChanged(); }

void Konstruktion::MarkUnneededObjects() {
    KynObjectSet needing;
    for (KynObject* object : m_objects) {
        object->SetNeeded(false);
        if (object->GetGivenNumber() > 0)
            object->CollectDescendantsPreorder(needing);
    }
    for (const KynObjectList& recursion : m_recursions)
        needing.insert(recursion.begin(), recursion.end());
    for (KynObject* object : needing)
        object->MarkNeeded();
    for (KynObject* object : m_objects)
        object->SetUnneeded(!object->IsNeeded());
}
