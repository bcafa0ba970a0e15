// The rules every construction keeps, whatever was done to it: names unique, links mirrored on
// both sides, parents before children, no defined object at a coordinate that is not finite, and
// a saved text that loads into a fresh document and saves as the same bytes. Each check answers
// the faults it found, one line each, so that the core tests report them and the fuzz targets
// stop on them alike.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "objects/KynObject.h"

class Konstruktion;

using Faults = std::vector<std::string>;

// Two objects bearing one name.
Faults NameFaults(const KynObjectList& objects);
// A parent gone or after its child, a parent not holding its child once among its children, a
// child gone or not naming its parent.
Faults LinkFaults(const KynObjectList& objects);
// A defined object whose coordinates, lengths or value, read from the object, are not finite.
Faults NonFiniteFaults(const KynObjectList& objects);
// The saved text does not load into a fresh document, or that document saves other bytes or
// breaks the link rules.
Faults SaveLoadSaveFaults(Konstruktion& document);
// The rules on the construction as it stands: names, links and numbers.
Faults InMemoryFaults(Konstruktion& document);
// All of the above.
Faults ConstructionFaults(Konstruktion& document);

// Every object's saved text by name. The unneeded marks are worked out from the construction
// whenever it is saved, as the checks save it: the texts compare with them worked out.
using ObjectTexts = std::map<wxString, wxString>;
ObjectTexts TextsOf(Konstruktion& document);
// The first object whose text the two sets differ in; "no object" when they agree.
std::string FirstChangedObject(const ObjectTexts& expected, const ObjectTexts& actual);

// The first line two texts differ in, with its number: "line N: A | B".
std::string FirstDifference(const wxString& a, const wxString& b);
// The faults as one text, a line each.
std::string FaultText(const Faults& faults);
