// UndoEvent: one step of the document's history. Objects are named and stored as their saved
// texts, never by pointer, so a record stays valid while the objects it names come and go.
#pragma once

#include <functional>
#include <vector>

#include <osg/Vec3f>
#include <wx/string.h>

#include "document/KeptTexts.h"
#include "document/ObjectIndexList.h"
#include "objects/GuiServices.h"

class Konstruktion;

// A recursion a step took away with its objects: its place in the document's list of recursions
// and its objects' names, in order.
struct KeptRecursion {
    size_t place = 0;
    std::vector<wxString> names;
};

class UndoEvent {
public:
    enum Type {
        OBJECT_CHANGE = 0,
        RENAME = 1,
        SEQUENCE_BEGIN = 2,
        SEQUENCE_END = 3,
        POINT_MOVE = 4,
    };

    // The label ends before its first tag, as one read from a file does: it may come from a file
    // name (a macro's), and it is stored as it stands, in the record and in the protocol.
    UndoEvent(Konstruktion* owner, const wxString& label, int type);

    wxString ToText() const;
    // Fills a freshly made record from ToText's form; the tags may come in any order, and only
    // the record's own elements count. Names come back trimmed and ending before any tag a
    // damaged text put into them; the label keeps blanks at its ends ("Bewegung ").
    // Answers whether the text read as a whole record: no tag of it, nor of the object texts it
    // keeps, lost or damaged, so that every element ends at its own close tag and nothing stands
    // outside them.
    bool FromText(const wxString& text);
    // The record's entry in the construction protocol: the time of day, a tab and the label,
    // then a line naming what the step created, deleted, renamed or moved.
    wxString GetDescription(const wxString& timeOfDay) const;
    // The texts of the objects the record keeps (changed and deleted ones), each given to visit;
    // EditObjectTexts lets edit change them, edit answering whether it changed the one given.
    void VisitObjectTexts(const std::function<void(const wxString&)>& visit) const;
    void EditObjectTexts(const std::function<bool(wxString&)>& edit);
    // Carries the step out backward (undo) or forward (redo) on the owner, and pushes the record
    // that reverses it onto the redo stack (undo) or the undo stack (redo).
    void Apply(bool redo);

    wxString label;
    std::vector<wxString> addedObjects;
    // Saved texts of objects as they were before the step.
    std::vector<wxString> changedObjects;
    // Saved texts of the objects the step removed, in list order.
    KeptTexts deletedObjects;
    // Where each of them stood in the list before the step, when the record was made in this
    // run; records read from a file bring their objects back at the end of the list.
    std::vector<int> deletedPositions;
    wxString oldName;
    wxString newName;
    // Positions of the moved points before the step, parallel to movedNames.
    std::vector<osg::Vec3f> positions;
    std::vector<wxString> movedNames;
    // The recursions the step took away with the objects it removed; carrying the record out
    // brings them back. Kept while the program runs, never written: a file keeps only the
    // recursions its construction has.
    std::vector<KeptRecursion> recursions;
    // Set by Apply: the list positions (descending) and tree items of the objects it removed.
    ObjectIndexList removedPositions;
    std::vector<TreeItemId> removedTreeItems;
    int type = OBJECT_CHANGE;
    // The document the record belongs to; not owned.
    Konstruktion* owner = nullptr;

private:
    wxString DeletedObjectsText() const;
    void AppendDeletedName(wxString& text, size_t index) const;
};
