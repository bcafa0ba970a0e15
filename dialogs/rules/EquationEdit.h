// Changing a line or plane that was entered as an equation, without its dialog: the equation as
// it stands (the typed terms, or the numbers of its defining points), the check of what the user
// typed, and the change itself: the defining points moved or their terms rewritten, a plane's
// change as one undo step.
#pragma once

#include <optional>
#include <vector>

#include <osg/Vec3d>
#include <wx/string.h>

#include "dialogs/rules/EquationConstruction.h"

class Konstruktion;
class KynObject;
class KynPoint;
class KynTerm;

class EquationEdit {
public:
    // The edit of the object's equation; none for an object built from others or whose parents
    // do not fit its equation.
    static std::optional<EquationEdit> Of(KynObject& object);

    EquationForm Form() const { return m_form; }
    // Whether the equation's typed terms are edited (its points are given by terms), else its
    // numbers.
    bool TermMode() const { return m_terms[0] != nullptr; }
    // Why the equation cannot be changed here: a term equation whose typed terms or terms are
    // missing (made by an older version); empty when it can.
    wxString Refusal() const;
    // The texts the dialog opens with, in formula order.
    const std::vector<wxString>& Shown() const { return m_shown; }

    enum class Verdict {
        Unchanged, // the texts as shown: nothing to do
        Refused,   // a typed term would not read back from the file or does not parse; said why
        // A field that is no number, naming it, or numbers that give no line or plane, refused
        // as a new equation of the form refuses them; the user was told why, in one message.
        Faulty,
        Valid,
    };
    Verdict Check(Konstruktion& document, const std::vector<wxString>& typed);
    // The texts that passed Check, carried out on the document and its dependents.
    void Apply(Konstruktion& document, const std::vector<wxString>& typed);

private:
    EquationEdit() = default;
    // The numbers mode's values: the support point and the offsets of the other points, or the
    // coordinate equation's coefficients (the normal) and constant.
    std::vector<double> ExactValues() const;

    KynObject* m_object = nullptr;
    EquationForm m_form = EquationForm::LineParametric;
    // The points the equation defines, support point first, then the points it offsets (the
    // direction tips, or the normal's tip), and the terms that place them where they are given
    // by terms.
    std::vector<KynPoint*> m_points;
    std::vector<KynTerm*> m_terms;
    // The undo step's label; none for a line.
    wxString m_undoLabel;
    // Said when a term-based equation lacks its input texts, with the two terms' names.
    wxString m_termsMessage;
    std::vector<double> m_exact;
    std::vector<wxString> m_shown;
    // The points' new places, from the last valid numbers.
    std::vector<osg::Vec3d> m_places;
};
