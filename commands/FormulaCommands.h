// The commands that build a sphere from its equation and curves and surfaces from formulas, run
// on the texts their dialogs hand back. Each works on the document alone: it answers the objects
// it made in the order the object list shows them, shows its messages through the prompter and
// leaves drawing to the caller. A command that builds anything builds it as one undo sequence.
#pragma once

#include <vector>

#include <wx/string.h>

class Konstruktion;
class KynObject;

struct SphereEquationTexts {
    wxString centreX, centreY, centreZ, radius;
};

struct CurveFormulaTexts {
    wxString x, y, z;
    wxString parameter;
    wxString from, to;
};

// The height function reads only x, its expression f(x, y); the ranges pair from1 with to1 for
// the first parameter and from2 with to2 for the second. The numbers take a decimal comma, as
// the sphere's and the curve's range do.
struct SurfaceFormulaTexts {
    wxString x, y, z;
    wxString from1, to1, from2, to2;
    wxString samples;
    wxString parameter1, parameter2;
};

enum class FormulaOutcome {
    Built,
    // The dialog closes, the user told why: a parameter name held by another object or given to
    // both parameters of a surface (nothing is built), or a creation the document refused (what
    // was built before it stays, listed).
    Refused,
    // A number field was refused, in one message: a text that is no number or too large for the
    // file, naming the field ("Radius muss eine Zahl sein!"), a sample count that is no whole
    // number within a locus's bounds, or "Fehlerhafte Eingabe!" for a sphere whose point at the
    // radius lies beyond the file's range. The dialog comes back with the texts kept.
    FaultyInput,
};

struct FormulaResult {
    FormulaOutcome outcome = FormulaOutcome::Refused;
    // Every object the object list gains, in its order; a reused slider is not among them.
    std::vector<KynObject*> listed;
};

// Centre, a point at radius along x from it, and the sphere through that point.
FormulaResult BuildSphereFromEquation(Konstruktion& document, const SphereEquationTexts& texts);
// A slider for the parameter, the term "phi" = vec(x,y,z), a point from it, and its locus.
FormulaResult BuildParametricCurve(Konstruktion& document, const CurveFormulaTexts& texts);
// Sliders for both variables, the term "f", the hidden point term "f_p", its point and the locus
// surface over both ranges.
FormulaResult BuildHeightFunction(Konstruktion& document, const SurfaceFormulaTexts& texts);
// Sliders for both parameters, the term "phi" = vec(x,y,z), a point and its locus surface.
FormulaResult BuildParametricSurface(Konstruktion& document, const SurfaceFormulaTexts& texts);
