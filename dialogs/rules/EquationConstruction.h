// Lines and planes from the four equation forms: the numbers a form accepts and the objects it
// builds (its points, or the terms that define them, the origin "O", the line or plane and its
// vectors) as one undo sequence through the document's creation commands.
#pragma once

#include <functional>
#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

class Konstruktion;
class KynObject;

enum class EquationForm { LineParametric, PlaneParametric, PlaneNormal, PlaneCoordinate };

struct EquationFormRow {
    EquationForm form;
    // The dialog's caption and the sequence's label, untranslated.
    const char* label;
    // What the result's "ConstructedAs" says.
    int constructedAs;
    // The texts the dialog holds: 6, 9, 6 or 4.
    size_t textCount;
};
const EquationFormRow& EquationFormRowOf(EquationForm form);

// The name a message gives the form's field at the index, in the order of the dialog's fields
// and untranslated: the vector and its coordinate ("Stuetzvektor (x)", "1. Richtungsvektor (z)",
// "Normalenvektor (y)"), for the coordinate form "Koeffizient von x" ... "Konstante".
const char* EquationFieldName(EquationForm form, size_t field);

// The numbers of a form in number mode and the places of its points (the support point and the
// one to each direction or normal; for the coordinate form the mean of the axis intercepts and
// that plus the normal), or why they give no line or plane: the message the user is shown.
struct EquationNumbers {
    std::vector<double> values;
    std::vector<osg::Vec3d> places;
    wxString refusal;
    explicit operator bool() const { return refusal.empty(); }
};

// The places the numbers give. Refused with "Fehlerhafte Eingabe!": a coordinate equation whose
// coefficients are all 0 in single precision, a place beyond the float range. Refused with a
// word why: a direction or normal that gives the built line or plane none, or two directions
// that span none, as the line, plane and normal vector compute them from the points' float
// coordinates, so that exactly what would be drawn as nothing is refused.
EquationNumbers EquationPlacesOf(EquationForm form, const std::vector<double>& values);

// Each text read as a typed number (a decimal comma standing for the point); the first that does
// not read is refused with a message naming its field; then EquationPlacesOf.
EquationNumbers ReadEquationNumbers(EquationForm form, const std::vector<wxString>& texts);

struct EquationInput {
    EquationForm form;
    std::vector<wxString> texts;
    bool termMode = false;
    bool showAuxiliary = true;
};

// Whether the dialog's OK can build: in number mode numbers that ReadEquationNumbers takes, in
// term mode texts that read back from the file as typed. Tells the user why not, in one message.
bool AcceptsEquationInput(Konstruktion& document, const EquationInput& input);

// Builds the form's objects from texts that passed ReadEquationNumbers (number mode) or from any
// texts (term mode), handing each new object's name to appendName right after its creation.
// Answers the line or plane; null when a creation refused, which ends the sequence there.
KynObject* BuildFromEquation(Konstruktion& document, const EquationInput& input,
                             const std::function<void(const wxString&)>& appendName);
