// What the construction objects ask of the document that owns them: its objects in construction
// order, the lookup by name, the undo record of point moves, and a count of the changes to its
// dependency graph. `Konstruktion` implements it; tests use a recording fake.
#pragma once

#include <cstdint>
#include <vector>
#include <wx/string.h>

class KynObject;
class KynPoint;

using KynObjectList = std::vector<KynObject*>;

// An object belongs to at most one document (`KynObject::SetDocument`); its dependents, the
// objects a locus samples through and the names in its term texts are taken from that document
// alone, never from another construction that happens to be open or being loaded.
//
// What a document does besides answering the calls below:
// - give every object it takes in `SetDocument(this)`, and every object it lets go (deleting,
//   handing over to another document) `SetDocument(nullptr)`;
// - call `NoteGraphChanged` when it reorders its list without adding or removing objects (a sort).
// Links added or removed between objects note the change themselves.
class ConstructionDocument {
public:
    virtual ~ConstructionDocument() = default;

    // Every object of the construction in construction order: each stands after all its parents.
    virtual const KynObjectList& GetObjects() const = 0;
    // The object of that exact name, the earliest in the list when two share it; null when none.
    virtual KynObject* FindObjectByName(const wxString& name) = 0;
    // Records one undoable move of the points at their current positions; called before they move.
    virtual void RecordPointsMove(const std::vector<KynPoint*>& points) = 0;

    // Counts the changes to the links between the objects and to the order of the list. A cached
    // list of dependents remembers the count it was built at and is stale once the count moved on,
    // so that a change costs the same however many objects lie above it. Never 0.
    std::uint64_t GetGraphGeneration() const { return m_graphGeneration; }
    void NoteGraphChanged() { ++m_graphGeneration; }

private:
    std::uint64_t m_graphGeneration = 1;
};
