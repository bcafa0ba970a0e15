// The construction objects that names in term texts stand for: points (models and lights too),
// vectors and terms (sliders too), their values, calls of terms as functions, and the links that
// make a term depend on what its text names.
#pragma once

#include <deque>
#include <wx/string.h>

#include "objects/KynObject.h"
#include "objects/TermInterfaces.h"
#include "terms/KynAlgObject.h"

class ConstructionDocument;

// What a term offers the texts of other terms. KynTerm (and so every slider) implements it.
// The objects read its value through TermValue.
class CallableTerm : public TermValue {
public:
    // The current value, angle flag included.
    virtual KynAlgObject GetValue() const = 0;
    // The term's text evaluated with its parameter names bound to the arguments; undefined when
    // the number of arguments differs from the number of parameter names.
    virtual KynAlgObject CallWithArguments(const std::deque<KynAlgObject>& arguments) = 0;

    double GetNumberValue() const final { return GetValue().GetNumber(); }
    bool GetVectorValue(osg::Vec3f& vector) const final {
        const KynAlgObject value = GetValue();
        if (!value.IsVector())
            return false;
        vector.set(value.GetX(), value.GetY(), value.GetZ());
        return true;
    }
};

// The first object of the document with that exact name that gives a name a value; null when
// there is none.
KynObject* FindTermObject(ConstructionDocument& document, const wxString& name);
// The same among the objects of the list.
KynObject* FindTermObjectIn(const KynObjectList& objects, const wxString& name);
// The value the object gives its name now: a point's position, a vector's direction, a copy of
// a term's value.
KynAlgObject TermObjectValue(KynObject* object);
// The object called as a function; undefined when it is no term.
KynAlgObject CallTermObject(KynObject* object, const std::deque<KynAlgObject>& arguments);
// Whether the object is the term itself or depends on it: naming it would close a cycle.
bool IsSelfOrDescendant(KynObject* object, KynObject* term);
// Makes the object a parent of the term and the term a child of the object.
void LinkTermParent(KynObject* parent, KynObject* term);
