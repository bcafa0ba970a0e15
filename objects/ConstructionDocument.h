// What the construction objects ask of the document that owns them. `Konstruktion` implements it;
// tests use a recording fake.
#pragma once

#include <vector>
#include <wx/string.h>

class KynObject;
class KynPoint;

class ConstructionDocument {
public:
    virtual ~ConstructionDocument() = default;
    // The object of that exact name, the earliest in the list when two share it; null when none.
    virtual KynObject* FindObjectByName(const wxString& name) = 0;
    // Records one undoable move of the points at their current positions; called before they move.
    virtual void RecordPointsMove(const std::vector<KynPoint*>& points) = 0;
};
