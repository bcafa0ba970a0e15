// UndoEvent: carrying a record out on its document. A record and the record that reverses it have
// the same form, so one operation serves undo and redo; the direction only decides which stack
// the reversing record goes to.
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "document/ObjectFactory.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"

namespace {

void Push(Konstruktion& document, UndoEvent& inverse, bool redo) {
    if (redo)
        document.PushUndoRecord(std::move(inverse));
    else
        document.PushRedoRecord(std::move(inverse));
}

// The object's text in the form the record keeps it: without the children's names where the
// record's text has none (a creation step keeps its parents so), else whole.
wxString CurrentTextLike(KynObject& object, const wxString& recorded) {
    return HasTag("NamenChildren", recorded) ? object.Save() : object.SaveWithoutChildNames();
}

// The texts are widened a batch at a time, so that each batch's wide texts take the memory the
// batch before gave back, however many objects come back.
KynObjectList CreateObjectsFromKeptTexts(Konstruktion& document, const KeptTexts& texts,
                                         KynObjectList& cut) {
    constexpr size_t BatchSize = 256;
    KynObjectList created;
    created.reserve(texts.size());
    std::vector<wxString> batch;
    for (size_t start = 0; start < texts.size(); start += BatchSize) {
        batch.clear();
        for (size_t i = start; i < std::min(texts.size(), start + BatchSize); ++i) {
            batch.emplace_back();
            texts[i].swap(batch.back());
        }
        const KynObjectList made = document.CreateObjectsFromTexts(batch, cut);
        created.insert(created.end(), made.begin(), made.end());
    }
    return created;
}

// Which of the record's changed objects the step did not change itself but only hung objects on
// or took them off. A step that made or removed objects (a creation, a macro play, a deletion,
// and each of their reversals) keeps the texts of their parents only for the links. In any other
// step (settings, binding, releasing) such an object is a parent, before the step or now, of
// another changed object that the step linked anew: one whose parents differ between the record
// and now, or a term whose text does. That is the carrier of a bound point, or a parent of a term
// given a new text. `now` holds the changed objects' texts as they are, none for one that is gone.
std::vector<bool> OnlyLinkedObjects(const UndoEvent& record,
                                    const std::vector<std::optional<wxString>>& now) {
    std::vector<bool> onlyLinked(record.changedObjects.size(), true);
    if (!record.addedObjects.empty() || !record.deletedObjects.empty())
        return onlyLinked;
    std::set<wxString> relinked;
    std::set<wxString> relinking;
    for (size_t i = 0; i < now.size(); ++i) {
        if (!now[i])
            continue;
        const wxString& before = record.changedObjects[i];
        const std::vector<wxString> parentsBefore = ReadTagList("NamenParents", before);
        const std::vector<wxString> parentsNow = ReadTagList("NamenParents", *now[i]);
        if (parentsBefore == parentsNow &&
            GetTagValue("TermString", before) == GetTagValue("TermString", *now[i]))
            continue;
        relinking.insert(NameInObjectText(before));
        relinked.insert(parentsBefore.begin(), parentsBefore.end());
        relinked.insert(parentsNow.begin(), parentsNow.end());
    }
    for (size_t i = 0; i < onlyLinked.size(); ++i) {
        const wxString name = NameInObjectText(record.changedObjects[i]);
        onlyLinked[i] = relinked.count(name) && !relinking.count(name);
    }
    return onlyLinked;
}

// An object the step only hung others on, or took them off, takes its children in the order the
// record saw them, those it gained since behind them; linking by name resolves the names. A
// text without children's names (a creation step's) leaves the children as they are.
void TakeRecordedChildOrder(KynObject& object, const wxString& recorded) {
    object.RefreshLinkNames();
    if (!HasTag("NamenChildren", recorded))
        return;
    std::vector<wxString> names = ReadTagList("NamenChildren", recorded);
    const std::vector<wxString> now = object.GetChildNames();
    if (!now.empty()) {
        const std::set<wxString> recordedNames(names.begin(), names.end());
        for (const wxString& name : now)
            if (!recordedNames.count(name))
                names.push_back(name);
    }
    object.SetChildNames(std::move(names));
}

// A new child takes the final mark from its parent (see KynObject::AddChild): a parent left
// without children takes back the mark the record saw.
void TakeRecordedFinalMark(KynObject& object, const wxString& recorded) {
    if (!object.IsFinal() && object.ChildList().empty() &&
        TextToInt(GetTagValue("ObjFinal", recorded)) != 0)
        object.SetFinal(true);
}

// Reloads an object the step changed itself from the text before the step; its tree row moves
// under the root its auxiliary flag names now.
void ReloadObject(KynObject& object, const wxString& text, KynObjectList& cut) {
    const bool auxiliary = object.IsAuxiliary();
    if (LoadObjectText(object, text))
        cut.push_back(&object);
    object.ApplyHidden();
    if (object.IsAuxiliary() != auxiliary) {
        object.RemoveFromObjectTree();
        object.AddToObjectTree();
    }
}

// Deletes what the step added, reloads what it changed itself from the texts before the step,
// re-creates what it deleted and gives back the recursions it took. The objects it only hung
// others on, or took them off, keep everything they have now but those links. Stops, with
// nothing changed and nothing pushed, when an added object is gone: a later step must have
// deleted it, and its texts no longer fit.
// An object whose text is as recorded is left as it is; one whose text names no children keeps
// the children it has. Only what the step re-created or reloaded, and what depends on it, is
// updated, so undoing one creation costs what that object is, not the construction.
void ApplyObjectChange(UndoEvent& record, bool redo) {
    Konstruktion& document = *record.owner;
    document.InvalidateAllDependentLists();
    UndoEvent inverse(&document, record.label, record.type);
    ObjectIndexList added;
    for (const wxString& name : record.addedObjects) {
        const int position = document.FindObjectIndexByName(name);
        if (position < 0) {
            ShowUserMessage(wxGetTranslation("Das Objekt konnte nicht gefunden werden!"));
            return;
        }
        added.push_back(position);
        wxString text = document.GetObject(size_t(position))->Save();
        inverse.deletedObjects.Take(text);
        inverse.deletedPositions.push_back(position);
    }
    std::vector<std::optional<wxString>> now;
    for (const wxString& text : record.changedObjects) {
        KynObject* object = document.FindObjectByName(NameInObjectText(text));
        now.push_back(object ? std::optional<wxString>(CurrentTextLike(*object, text))
                             : std::nullopt);
    }
    const std::vector<bool> onlyLinked = OnlyLinkedObjects(record, now);
    std::vector<bool> asRecorded;
    for (size_t i = 0; i < now.size(); ++i) {
        asRecorded.push_back(now[i] && *now[i] == record.changedObjects[i]);
        if (now[i])
            inverse.changedObjects.push_back(std::move(*now[i]));
    }

    record.removedTreeItems.clear();
    record.removedPositions =
        document.DeleteObjects(added, &record.removedTreeItems, true, &inverse.recursions);

    KynObjectList reloaded;
    KynObjectList linkedOnly;
    std::vector<const wxString*> linkedOnlyTexts;
    KynObjectList cut;
    for (size_t i = 0; i < record.changedObjects.size(); ++i) {
        const wxString& text = record.changedObjects[i];
        if (asRecorded[i])
            continue;
        KynObject* object = document.FindObjectByName(NameInObjectText(text));
        if (!object)
            continue;
        if (onlyLinked[i]) {
            TakeRecordedChildOrder(*object, text);
            linkedOnly.push_back(object);
            linkedOnlyTexts.push_back(&text);
        } else {
            ReloadObject(*object, text, cut);
            reloaded.push_back(object);
        }
    }
    KynObjectList relinked = CreateObjectsFromKeptTexts(document, record.deletedObjects, cut);
    Konstruktion::ReportCutTexts(cut);
    const KynObjectList created = relinked;
    if (record.deletedPositions.size() == created.size())
        document.MoveToPlaces(created, record.deletedPositions);
    for (KynObject* object : created)
        inverse.addedObjects.push_back(object->GetName());
    relinked.insert(relinked.end(), reloaded.begin(), reloaded.end());
    KynObjectList updated = relinked;
    relinked.insert(relinked.end(), linkedOnly.begin(), linkedOnly.end());
    const KynObjectList orphans = document.LinkObjectsByName(relinked);
    for (size_t i = 0; i < linkedOnly.size(); ++i)
        TakeRecordedFinalMark(*linkedOnly[i], *linkedOnlyTexts[i]);
    document.InvalidateAllDependentLists();
    document.RealizeAtTheirPlaces(created);
    document.RestoreRecursions(record.recursions);
    if (!document.StandBehindTheirParents(relinked))
        document.SortTopologically();
    document.UpdateWithDependents(updated);
    // An update moves a label; its text, size and colours come back only through a refresh.
    for (KynObject* object : reloaded)
        object->UpdateLabel();
    Konstruktion::MakeUndefined(orphans);
    Push(document, inverse, redo);
}

// Gives the object named by the new name the old one back. A label that followed the name
// follows it back, so that the object's text is again the one before the step.
void ApplyRename(UndoEvent& record, bool redo) {
    Konstruktion& document = *record.owner;
    if (KynObject* object = document.FindObjectByName(record.newName)) {
        if (object->GetLabelString() == record.newName)
            object->SetLabelString(record.oldName);
        object->SetName(record.oldName);
        object->UpdateLabel();
        object->Update();
    }
    UndoEvent inverse(&document, wxGetTranslation("Name aendern"), UndoEvent::RENAME);
    inverse.oldName = record.newName;
    inverse.newName = record.oldName;
    Push(document, inverse, redo);
}

// Puts every moved point back where the record saw it, keeping where it is now for the inverse.
// Names no point bears any more are skipped.
void ApplyMove(UndoEvent& record, bool redo) {
    Konstruktion& document = *record.owner;
    UndoEvent inverse(&document, record.label, UndoEvent::POINT_MOVE);
    for (size_t i = 0; i < record.movedNames.size() && i < record.positions.size(); ++i) {
        auto* point = dynamic_cast<KynPoint*>(document.FindObjectByName(record.movedNames[i]));
        if (!point)
            continue;
        inverse.positions.push_back(point->GetPosition());
        inverse.movedNames.push_back(record.movedNames[i]);
        point->SetPosition(record.positions[i]);
        point->UpdateDependents();
    }
    Push(document, inverse, redo);
}

} // namespace

void UndoEvent::Apply(bool redo) {
    switch (type) {
    case OBJECT_CHANGE:
        // The index follows the objects the step removes and appends, under the names their texts
        // give them.
        ApplyObjectChange(*this, redo);
        owner->ForgetHandedOutNames();
        return;
    case RENAME:
        ApplyRename(*this, redo);
        break;
    case POINT_MOVE:
        ApplyMove(*this, redo);
        break;
    default:
        return;
    }
    // The names changed behind the document's back; no later unique name may repeat one.
    owner->RebuildNameIndex();
}
