// The construction objects that names in term texts stand for: points (models and lights too),
// vectors and terms (sliders too), their values, calls of terms as functions, and the links that
// make a term depend on what its text names.
#pragma once

#include <deque>
#include <wx/string.h>

#include "terms/KynAlgObject.h"

class ConstructionDocument;
class KynObject;

// What a term offers the texts of other terms. KynTerm (and so every slider) implements it.
class CallableTerm {
public:
    virtual ~CallableTerm() = default;
    // The current value, angle flag included.
    virtual KynAlgObject GetValue() const = 0;
    // The term's text evaluated with its parameter names bound to the arguments; undefined when
    // the number of arguments differs from the number of parameter names.
    virtual KynAlgObject CallWithArguments(const std::deque<KynAlgObject>& arguments) = 0;
};

// The first object of the document with that exact name that gives a name a value; null when
// there is none.
KynObject* FindTermObject(const ConstructionDocument& document, const wxString& name);
// The value the object gives its name now: a point's position, a vector's direction, a copy of
// a term's value.
KynAlgObject TermObjectValue(KynObject* object);
// The object called as a function; undefined when it is no term.
KynAlgObject CallTermObject(KynObject* object, const std::deque<KynAlgObject>& arguments);
// Whether the object is the term itself or depends on it: naming it would close a cycle.
bool IsSelfOrDescendant(KynObject* object, KynObject* term);
// Makes the object a parent of the term and the term a child of the object.
void LinkTermParent(KynObject* parent, KynObject* term);
