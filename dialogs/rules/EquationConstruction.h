// Lines and planes from the four equation forms: the numbers a form accepts and the objects it
// builds (its points, or the terms that define them, the origin "O", the line or plane and its
// vectors) as one undo sequence through the document's creation commands.
#pragma once

#include <functional>
#include <optional>
#include <vector>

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

// The texts as numbers in number mode: each a finite decimal, and for the coordinate form not
// all three coefficients 0 in single precision; none otherwise.
std::optional<std::vector<double>> ReadEquationNumbers(EquationForm form,
                                                       const std::vector<wxString>& texts);

struct EquationInput {
    EquationForm form;
    std::vector<wxString> texts;
    bool termMode = false;
    bool showAuxiliary = true;
};

// Builds the form's objects from texts that passed ReadEquationNumbers (number mode) or from any
// texts (term mode), handing each new object's name to appendName right after its creation.
// Answers the line or plane; null when a creation refused, which ends the sequence there.
KynObject* BuildFromEquation(Konstruktion& document, const EquationInput& input,
                             const std::function<void(const wxString&)>& appendName);
