// Lines and planes from the four equation forms: the numbers a form accepts and the objects it
// builds (its points, or the terms that define them, the origin "O", the line or plane and its
// vectors) as one undo sequence through the document's creation commands.
#pragma once

#include <functional>
#include <optional>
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

// The texts as numbers in number mode: each a decimal within the float range, for the coordinate
// form not all three coefficients 0 in single precision, and every point they give a place of
// float coordinates; none otherwise.
std::optional<std::vector<double>> ReadEquationNumbers(EquationForm form,
                                                       const std::vector<wxString>& texts);

// The points the numbers of the texts give: the support point and the one to each direction or
// normal; for the coordinate form the mean of the axis intercepts and that plus the normal. None
// when ReadEquationNumbers refuses the texts.
std::optional<std::vector<osg::Vec3d>> EquationPlaces(EquationForm form,
                                                      const std::vector<wxString>& texts);

struct EquationInput {
    EquationForm form;
    std::vector<wxString> texts;
    bool termMode = false;
    bool showAuxiliary = true;
};

// Whether the dialog's OK can build: in number mode the numbers ("Fehlerhafte Eingabe!"
// otherwise), in term mode texts that read back from the file as typed. Tells the user why not.
bool AcceptsEquationInput(Konstruktion& document, const EquationInput& input);

// Builds the form's objects from texts that passed ReadEquationNumbers (number mode) or from any
// texts (term mode), handing each new object's name to appendName right after its creation.
// Answers the line or plane; null when a creation refused, which ends the sequence there.
KynObject* BuildFromEquation(Konstruktion& document, const EquationInput& input,
                             const std::function<void(const wxString&)>& appendName);
