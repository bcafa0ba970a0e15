// Spheres from equations, curves and surfaces from formulas: the document commands behind the
// dialogs.
#include "commands/FormulaCommands.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include <wx/intl.h>

#include "commands/RefusedCreation.h"
#include "document/Konstruktion.h"
#include "document/NamedObjects.h"
#include "objects/GuiServices.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"
#include "objects/TypedNumber.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTerm.h"
#include "terms/TermSyntax.h"

namespace {

using C = CreationCommand;

void ShowFaultyInput() { ShowUserMessage(wxGetTranslation("Fehlerhafte Eingabe!")); }

// False, after saying so, when an object that is no slider bears the name.
bool NameFreeForSlider(Konstruktion& document, const wxString& name) {
    bool exists = false;
    if (FindObjectOfClassByName<KynSchieberegler>(document, name, &exists, -1) || !exists)
        return true;
    ShowUserMessage(wxString::Format(
        wxGetTranslation("Es existiert bereits ein Objekt %1s, das aber kein Schieberegler ist! "
                         "Bitte benennen Sie dieses um, bevor Sie weitermachen!"),
        name));
    return false;
}

// Builds inside an open sequence; the sequence closes with the label whatever happens, so a
// refused creation leaves no sequence open.
class FormulaBuild {
public:
    FormulaBuild(Konstruktion& document, const wxString& label)
        : m_document(document), m_label(label) {
        document.BeginSequence();
    }
    ~FormulaBuild() { m_document.EndSequence(m_label); }
    FormulaBuild(const FormulaBuild&) = delete;
    FormulaBuild& operator=(const FormulaBuild&) = delete;

    // The slider of the name with the range. A new one takes the value 1 where the range holds
    // it; a reused one keeps its knob, and its old range comes back with undo. Either shows the
    // value it holds and saves.
    KynSchieberegler* ParameterSlider(const wxString& name, double from, double to) {
        KynSchieberegler* slider =
            FindObjectOfClassByName<KynSchieberegler>(m_document, name, nullptr, -1);
        const bool made = !slider;
        if (made) {
            slider = m_document.CreateSlider();
            if (!slider)
                return nullptr;
        } else {
            m_document.RecordObjectSettingsChange(slider);
        }
        slider->SetMin(from);
        slider->SetMax(to);
        if (made) {
            slider->SetValue(1.0);
            m_document.RenameObject(slider, name, true);
            result.listed.push_back(slider);
        }
        slider->UpdateDependents();
        return slider;
    }

    KynTerm* Term(const wxString& text, const std::vector<wxString>& parameters,
                  const wxString& name) {
        KynTerm* term = m_document.CreateTerm(text);
        if (!term)
            return nullptr;
        if (!parameters.empty())
            term->SetParameterNames(parameters);
        m_document.RenameObject(term, name, true);
        result.listed.push_back(term);
        return term;
    }

    KynObject* Make(CreationCommand command, std::initializer_list<KynObject*> parents) {
        ObjectIndexList positions;
        for (KynObject* parent : parents)
            positions.push_back(m_document.PositionOf(parent));
        KynObject* made = CreateOrTellWhy(m_document, command, positions);
        if (made)
            result.listed.push_back(made);
        return made;
    }

    // The locus of the point, named after the term, with the sample count when given (one within
    // the locus's bounds: the reading refused any other).
    KynObject* Locus(KynObject* locus, KynTerm* term, std::optional<long> samples) {
        if (!locus)
            return nullptr;
        if (samples)
            if (auto* traced = dynamic_cast<KynLocus*>(locus))
                traced->SetSampleCount(int(*samples));
        m_document.RenameObject(locus, wxGetTranslation("Graph") + "_" + term->GetName(), true);
        return locus;
    }

    FormulaResult Finish(KynObject* last) {
        result.outcome = last ? FormulaOutcome::Built : FormulaOutcome::Refused;
        return result;
    }

    FormulaResult result;

private:
    Konstruktion& m_document;
    wxString m_label;
};

wxString VectorText(const wxString& x, const wxString& y, const wxString& z) {
    return "vec(" + x + "," + y + "," + z + ")";
}

// The surface's numbers: the ranges and a sample count a locus takes.
struct SurfaceNumbers {
    double from1, to1, from2, to2;
    long samples;
};

// The names a surface dialog's labels give its number fields, each range's "bis" told by its
// variable.
struct SurfaceFieldNames {
    const char *from1, *to1, *from2, *to2, *samples;
};
const SurfaceFieldNames HeightFunctionFields = {"x von", "x bis", "y von", "y bis", "Stuetzpunkte"};
const SurfaceFieldNames ParametricSurfaceFields = {"t von", "t bis", "u von", "u bis",
                                                   "Stuetzpunkte"};

} // namespace

FormulaResult BuildSphereFromEquation(Konstruktion& document, const SphereEquationTexts& texts) {
    const std::optional<std::vector<double>> numbers =
        ReadTypedNumbersOrTell({{texts.centreX, "Mittelpunkt (x)"},
                                {texts.centreY, "Mittelpunkt (y)"},
                                {texts.centreZ, "Mittelpunkt (z)"},
                                {texts.radius, "Radius"}});
    if (!numbers)
        return {FormulaOutcome::FaultyInput, {}};
    const float x = static_cast<float>((*numbers)[0]), y = static_cast<float>((*numbers)[1]),
                z = static_cast<float>((*numbers)[2]), r = static_cast<float>((*numbers)[3]);
    // The point on the sphere must be a place as well.
    if (!std::isfinite(x + r)) {
        ShowFaultyInput();
        return {FormulaOutcome::FaultyInput, {}};
    }
    FormulaBuild build(document, wxGetTranslation("Kugel"));
    KynPoint* centre = document.CreateFreePoint();
    KynPoint* boundary = centre ? document.CreateFreePoint() : nullptr;
    if (!boundary)
        return build.Finish(nullptr);
    build.result.listed = {centre, boundary};
    centre->SetPosition({x, y, z});
    boundary->SetPosition(osg::Vec3f(x, y, z) + osg::Vec3f(r, 0, 0));
    centre->Update();
    boundary->Update();
    return build.Finish(build.Make(C::CreateSphereFromCentreAndBoundaryPoint, {centre, boundary}));
}

FormulaResult BuildParametricCurve(Konstruktion& document, const CurveFormulaTexts& typed) {
    // The parameter's name is stored as the file gives it back, without white space at its ends.
    CurveFormulaTexts texts = typed;
    texts.parameter = TrimWhitespace(typed.parameter);
    if (!document.AcceptsStoredTexts({texts.parameter}) ||
        !NameFreeForSlider(document, texts.parameter))
        return {};
    const std::optional<std::vector<double>> range = ReadTypedNumbersOrTell(
        {{texts.from, "Definitionsbereich von"}, {texts.to, "Definitionsbereich bis"}});
    if (!range || !TermTextsParseOrTell({texts.x, texts.y, texts.z}))
        return {FormulaOutcome::FaultyInput, {}};
    const double from = (*range)[0], to = (*range)[1];
    FormulaBuild build(document, wxGetTranslation("Parametrische Kurve"));
    KynSchieberegler* slider = build.ParameterSlider(texts.parameter, from, to);
    KynTerm* term =
        slider ? build.Term(VectorText(texts.x, texts.y, texts.z), {texts.parameter}, "phi")
               : nullptr;
    if (!term)
        return build.Finish(nullptr);
    term->Update();
    KynObject* point = build.Make(C::CreatePointFromTerm, {term});
    KynObject* locus =
        point ? build.Locus(build.Make(C::CreateLocus, {slider, point}), term, std::nullopt)
              : nullptr;
    term->Update();
    return build.Finish(locus);
}

namespace {

// The parameters' names as the file gives them back: without white space at their ends.
SurfaceFormulaTexts TrimmedNames(const SurfaceFormulaTexts& typed) {
    SurfaceFormulaTexts texts = typed;
    texts.parameter1 = TrimWhitespace(typed.parameter1);
    texts.parameter2 = TrimWhitespace(typed.parameter2);
    return texts;
}

// The ranges and the sample count in the order of the dialog's fields; none after the first
// refused, naming its field: one that is no number, or a sample count that is no whole number a
// locus takes.
std::optional<SurfaceNumbers> ReadSurfaceNumbers(const SurfaceFormulaTexts& texts,
                                                 const SurfaceFieldNames& names) {
    const std::optional<std::vector<double>> v =
        ReadTypedNumbersOrTell({{texts.from1, names.from1},
                                {texts.to1, names.to1},
                                {texts.from2, names.from2},
                                {texts.to2, names.to2},
                                {texts.samples, names.samples}});
    if (!v)
        return std::nullopt;
    const double samples = (*v)[4];
    if (!(samples >= KynLocus::MinSampleCount && samples <= KynLocus::MaxSampleCount &&
          std::trunc(samples) == samples)) {
        ShowUserMessage(wxString::Format(
            wxGetTranslation("%s muss eine ganze Zahl von %d bis %d sein!"),
            wxGetTranslation(names.samples), KynLocus::MinSampleCount, KynLocus::MaxSampleCount));
        return std::nullopt;
    }
    return SurfaceNumbers{(*v)[0], (*v)[1], (*v)[2], (*v)[3], static_cast<long>(samples)};
}

// The steps both surfaces share: names, numbers, the expressions, sliders; then the surface's own
// terms give the traced point, and the locus surface follows.
template <typename MakeTracedPoint>
FormulaResult BuildSurface(Konstruktion& document, const SurfaceFormulaTexts& texts,
                           const SurfaceFieldNames& names, const std::vector<wxString>& expressions,
                           const wxString& label, MakeTracedPoint makeTracedPoint) {
    if (!document.AcceptsStoredTexts({texts.parameter1, texts.parameter2}) ||
        !NameFreeForSlider(document, texts.parameter1) ||
        !NameFreeForSlider(document, texts.parameter2))
        return {};
    // One slider cannot drive the surface in both directions: the document would refuse the
    // surface only after the sliders and terms were built.
    if (texts.parameter1 == texts.parameter2) {
        ShowUserMessage(RepeatedObjectMessage(texts.parameter1));
        return {};
    }
    const std::optional<SurfaceNumbers> numbers = ReadSurfaceNumbers(texts, names);
    if (!numbers || !TermTextsParseOrTell(expressions))
        return {FormulaOutcome::FaultyInput, {}};
    FormulaBuild build(document, label);
    KynSchieberegler* first = build.ParameterSlider(texts.parameter1, numbers->from1, numbers->to1);
    KynSchieberegler* second =
        first ? build.ParameterSlider(texts.parameter2, numbers->from2, numbers->to2) : nullptr;
    KynTerm* term = nullptr;
    KynObject* point = second ? makeTracedPoint(build, *first, *second, term) : nullptr;
    KynObject* locus =
        point ? build.Locus(build.Make(C::CreateLocusSurfaceTwoDrivers, {first, second, point}),
                            term, numbers->samples)
              : nullptr;
    if (term)
        term->Update();
    return build.Finish(locus);
}

} // namespace

FormulaResult BuildHeightFunction(Konstruktion& document, const SurfaceFormulaTexts& typed) {
    const SurfaceFormulaTexts texts = TrimmedNames(typed);
    return BuildSurface(
        document, texts, HeightFunctionFields, {texts.x}, wxGetTranslation("Hoehenfunktion"),
        [&](FormulaBuild& build, KynSchieberegler& first, KynSchieberegler& second,
            KynTerm*& term) -> KynObject* {
            term = build.Term(texts.x, {texts.parameter1, texts.parameter2}, "f");
            if (!term)
                return nullptr;
            term->Update();
            const wxString sx = first.GetName(), sy = second.GetName();
            KynTerm* place =
                build.Term(VectorText(sx, sy, term->GetName() + "(" + sx + "," + sy + ")"), {},
                           term->GetName() + "_p");
            if (!place)
                return nullptr;
            place->SetHidden(true);
            place->SetAuxiliary(true);
            return build.Make(C::CreatePointFromTerm, {place});
        });
}

FormulaResult BuildParametricSurface(Konstruktion& document, const SurfaceFormulaTexts& typed) {
    const SurfaceFormulaTexts texts = TrimmedNames(typed);
    return BuildSurface(document, texts, ParametricSurfaceFields, {texts.x, texts.y, texts.z},
                        wxGetTranslation("Parametrische Flaeche"),
                        [&](FormulaBuild& build, KynSchieberegler&, KynSchieberegler&,
                            KynTerm*& term) -> KynObject* {
                            term = build.Term(VectorText(texts.x, texts.y, texts.z),
                                              {texts.parameter1, texts.parameter2}, "phi");
                            if (!term)
                                return nullptr;
                            term->Update();
                            return build.Make(C::CreatePointFromTerm, {term});
                        });
}
