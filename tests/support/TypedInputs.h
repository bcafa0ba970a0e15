// The inputs a user types or imports, driven without windows as the frame drives them: the term
// dialog (a new term and an edited one), the command line, the curve, height-function and surface
// dialogs, the equation forms, the polygon import and the settings text. Each input is checked as
// the command histories are checked: the construction keeps its rules (saved, loaded and saved
// again it gives the same bytes), and undoing what the input did gives back the object texts from
// before. The core tests give the inputs from tables and a random generator, the fuzz target from
// its input's bytes.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "support/ConstructionChecks.h"

class Konstruktion;

enum class TypedInput {
    // Expression, name, parameter list.
    NewTerm,
    // Expression, parameter list, given to the last term that is no slider.
    EditTerm,
    // The command line.
    CommandLine,
    // x, y, z, parameter, range start, range end.
    Curve,
    // f, x from, x to, y from, y to, samples, x name, y name.
    HeightFunction,
    // x, y, z, t from, t to, u from, u to, samples, t name, u name.
    Surface,
    // The form (its first character's code modulo 4), "1" for term mode, "0" to hide the
    // auxiliary objects, then the form's texts.
    Equation,
    // The file's text, the point size, the edge size.
    PolygonImport,
    // A settings text as the configuration holds it; then a point, a line and a vector are made.
    Settings,
    Count
};

// The construction every run starts from: free points A and B, a slider t, a term T naming A.
void BuildTypedInputStart(Konstruktion& document);

// Runs the input with its fields (missing ones empty) and answers the faults it left; the input's
// steps are undone for the check and done again after it.
Faults RunTypedInput(Konstruktion& document, TypedInput input, const std::vector<wxString>& fields);

// An input's bytes as a list of inputs: records split at '\x1e', in each the first byte picks the
// input and the rest, split at '\x1f', gives its fields, each byte one character.
struct TypedInputRecord {
    TypedInput input;
    std::vector<wxString> fields;
};
std::vector<TypedInputRecord> TypedInputRecords(const std::string& bytes);
