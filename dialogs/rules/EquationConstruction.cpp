// The equation forms' numbers, points, origin, result and vectors.
#include "dialogs/rules/EquationConstruction.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <wx/intl.h>

#include "dialogs/rules/EquationFields.h"
#include "document/Konstruktion.h"
#include "geometry/Geometry.h"
#include "objects/GuiServices.h"
#include "objects/KynObjectType.h"
#include "objects/KynPoint.h"
#include "objects/TagElements.h"
#include "objects/TaggedText.h"
#include "terms/KynTerm.h"
#include "terms/TermSyntax.h"

namespace {

const EquationFormRow EquationFormRows[] = {
    {EquationForm::LineParametric, "Gerade in Parameterform", 1, 6},
    {EquationForm::PlaneParametric, "Ebene in Parameterform", 1, 9},
    {EquationForm::PlaneNormal, "Ebene in Normalenform", 2, 6},
    {EquationForm::PlaneCoordinate, "Ebene in Koordinatenform", 3, 4},
};

// Closes the sequence with the form's label however the build ends.
class EquationSequence {
public:
    EquationSequence(Konstruktion& document, const char* label)
        : m_document(document), m_label(label) {
        m_document.BeginSequence();
    }
    ~EquationSequence() { m_document.EndSequence(wxGetTranslation(m_label)); }
    EquationSequence(const EquationSequence&) = delete;
    EquationSequence& operator=(const EquationSequence&) = delete;

private:
    Konstruktion& m_document;
    const char* m_label;
};

class EquationBuilder {
public:
    EquationBuilder(Konstruktion& document, const EquationInput& input,
                    const std::function<void(const wxString&)>& appendName)
        : m_document(document), m_input(input), m_appendName(appendName) {}

    KynObject* Build();

private:
    bool BuildPoints();
    bool BuildPointsFromNumbers();
    bool BuildPointsFromTerms();
    KynTerm* Term(const wxString& text);
    KynObject* PointFromTerm(KynTerm* term);
    KynObject* Origin();
    KynObject* Create(CreationCommand command, std::initializer_list<KynObject*> parents);
    void Listed(KynObject* object) { m_appendName(object->GetName()); }

    Konstruktion& m_document;
    const EquationInput& m_input;
    const std::function<void(const wxString&)>& m_appendName;
    std::vector<KynObject*> m_points;
    std::vector<KynTerm*> m_terms;
    std::vector<KynObject*> m_hidden;
};

KynObject* EquationBuilder::Create(CreationCommand command,
                                   std::initializer_list<KynObject*> parents) {
    ObjectIndexList positions;
    for (KynObject* parent : parents)
        positions.push_back(m_document.PositionOf(parent));
    KynObject* object = m_document.Create(command, positions);
    if (object)
        Listed(object);
    return object;
}

KynTerm* EquationBuilder::Term(const wxString& text) {
    KynTerm* term = m_document.CreateTerm(text);
    if (term) {
        m_terms.push_back(term);
        Listed(term);
    }
    return term;
}

KynObject* EquationBuilder::PointFromTerm(KynTerm* term) {
    KynObject* point = Create(CreationCommand::CreatePointFromTerm, {term});
    if (point)
        m_points.push_back(point);
    return point;
}

bool EquationBuilder::BuildPointsFromNumbers() {
    const EquationNumbers numbers = ReadEquationNumbers(m_input.form, m_input.texts);
    for (const osg::Vec3d& place : numbers.places) {
        KynPoint* point = m_document.CreateFreePoint();
        Listed(point);
        point->SetPosition(osg::Vec3f(place));
        point->Update();
        m_points.push_back(point);
    }
    return true;
}

bool EquationBuilder::BuildPointsFromTerms() {
    const std::vector<wxString>& t = m_input.texts;
    if (m_input.form == EquationForm::PlaneCoordinate) {
        KynTerm* foot = Term(CoordinateFormTermText(t[0], t[1], t[2], t[3]));
        if (!foot || !PointFromTerm(foot))
            return false;
        KynTerm* twice = Term("2*" + foot->GetName());
        if (!twice || !PointFromTerm(twice))
            return false;
    } else {
        KynTerm* support = Term(VectorTermText(t[0], t[1], t[2]));
        if (!support)
            return false;
        for (size_t i = 3; i + 2 < t.size(); i += 3)
            if (!Term(OffsetTermText(support->GetName(), t[i], t[i + 1], t[i + 2])))
                return false;
        // Only the list of terms exists so far: each point follows from its term.
        const std::vector<KynTerm*> terms = m_terms;
        for (KynTerm* term : terms)
            if (!PointFromTerm(term))
                return false;
    }
    for (KynTerm* term : m_terms) {
        term->SetHidden(true);
        term->SetAuxiliary(true);
    }
    for (KynObject* point : m_points)
        point->Update();
    return true;
}

KynObject* EquationBuilder::Origin() {
    KynObject* existing = m_document.FindObjectByName("O");
    if (existing && existing->GetType() == KYN_POINT &&
        existing->GetAnchorPoint() == osg::Vec3f(0, 0, 0))
        return existing;
    KynPoint* origin = m_document.CreateFreePoint();
    if (!existing)
        m_document.RenameObject(origin, "O", true);
    Listed(origin);
    return origin;
}

KynObject* EquationBuilder::Build() {
    const EquationFormRow& row = EquationFormRowOf(m_input.form);
    EquationSequence sequence(m_document, row.label);
    if (!(m_input.termMode ? BuildPointsFromTerms() : BuildPointsFromNumbers()))
        return nullptr;
    KynObject* origin = Origin();
    KynObject* a = m_points[0];
    KynObject* b = m_points[1];
    KynObject* result = nullptr;
    std::vector<KynObject*> vectors;
    using C = CreationCommand;
    switch (m_input.form) {
    case EquationForm::LineParametric:
        result = Create(C::CreateLineThroughTwoPoints, {a, b});
        if (result)
            vectors.push_back(Create(C::CreateVectorFromTwoPoints, {a, b}));
        break;
    case EquationForm::PlaneParametric:
        result = Create(C::CreatePlaneThroughThreePoints, {a, b, m_points[2]});
        if (result) {
            vectors.push_back(Create(C::CreateVectorFromTwoPoints, {a, b}));
            if (vectors.back())
                vectors.push_back(Create(C::CreateVectorFromTwoPoints, {a, m_points[2]}));
        }
        break;
    case EquationForm::PlaneNormal:
    case EquationForm::PlaneCoordinate:
        if (KynObject* normal = Create(C::CreateVectorFromTwoPoints, {a, b})) {
            vectors.push_back(normal);
            result = Create(C::CreatePlaneFromPointAndNormal, {a, normal});
        }
        break;
    }
    if (!result || std::find(vectors.begin(), vectors.end(), nullptr) != vectors.end())
        return nullptr;
    KynObject* position = Create(C::CreateVectorFromTwoPoints, {origin, a});
    if (!position)
        return nullptr;
    vectors.push_back(position);
    result->SetConstructedAs(row.constructedAs);
    if (m_input.termMode)
        result->SetTypicalInputTerms(m_input.texts);
    if (!m_input.showAuxiliary) {
        // An origin point that was there before is hidden as part of this step.
        if (m_document.PositionOf(origin) < m_document.PositionOf(m_points[0]))
            m_document.RecordObjectSettingsChange(origin);
        std::vector<KynObject*> hidden = m_points;
        hidden.push_back(origin);
        hidden.insert(hidden.end(), vectors.begin(), vectors.end());
        for (KynObject* object : hidden)
            object->SetHidden(true);
    }
    return result;
}

// The fields' names by form, in the order of the dialog's fields.
const char* const LineNames[] = {"Stuetzvektor (x)",    "Stuetzvektor (y)",
                                 "Stuetzvektor (z)",    "Richtungsvektor (x)",
                                 "Richtungsvektor (y)", "Richtungsvektor (z)"};
const char* const PlaneNames[] = {
    "Stuetzvektor (x)",       "Stuetzvektor (y)",       "Stuetzvektor (z)",
    "1. Richtungsvektor (x)", "1. Richtungsvektor (y)", "1. Richtungsvektor (z)",
    "2. Richtungsvektor (x)", "2. Richtungsvektor (y)", "2. Richtungsvektor (z)"};
const char* const NormalNames[] = {"Stuetzvektor (x)",   "Stuetzvektor (y)",
                                   "Stuetzvektor (z)",   "Normalenvektor (x)",
                                   "Normalenvektor (y)", "Normalenvektor (z)"};
const char* const CoordinateNames[] = {"Koeffizient von x", "Koeffizient von y",
                                       "Koeffizient von z", "Konstante"};

const char* const FaultyInput = "Fehlerhafte Eingabe!";

// Whether a line or plane takes a direction from the vector as it computes it in single
// precision: it normalizes the vector, which leaves one of squared length 0 as it is and turns
// one of infinite squared length into 0 or NaN; the line through two points then has no
// direction (KynLine), the plane no normal (KynPlane; KynTransform's HasNormal), and neither is
// drawn.
bool GivesDirection(const osg::Vec3f& vector) { return UnitVector(vector).length2() > 0.0f; }

// Why the points at the places, as the document holds them (in single precision), give the form
// no line or plane; empty when they give one. A vector that is not 0 in single precision but too
// short or too long to be normalized there is refused as a faulty input.
wxString DegenerateRefusal(EquationForm form, const std::vector<osg::Vec3d>& places) {
    std::vector<osg::Vec3f> points;
    for (const osg::Vec3d& place : places)
        points.emplace_back(place);
    const osg::Vec3f zero;
    // The line's span, the first direction or the normal vector, as the line, the plane through
    // three points or the normal vector computes it from the points.
    const osg::Vec3f first = points[1] - points[0];
    switch (form) {
    case EquationForm::LineParametric:
        if (GivesDirection(first))
            return wxString();
        return wxGetTranslation(
            first == zero ? "Der Richtungsvektor darf nicht der Nullvektor sein!" : FaultyInput);
    case EquationForm::PlaneParametric: {
        const osg::Vec3f second = points[2] - points[0];
        if (GivesDirection(first ^ second))
            return wxString();
        if (first == zero)
            return wxGetTranslation("Der 1. Richtungsvektor darf nicht der Nullvektor sein!");
        if (second == zero)
            return wxGetTranslation("Der 2. Richtungsvektor darf nicht der Nullvektor sein!");
        return wxGetTranslation((first ^ second) == zero
                                    ? "Die Richtungsvektoren spannen keine Ebene auf!"
                                    : FaultyInput);
    }
    case EquationForm::PlaneNormal:
        if (GivesDirection(first))
            return wxString();
        return wxGetTranslation(first == zero ? "Der Normalenvektor darf nicht der Nullvektor sein!"
                                              : FaultyInput);
    case EquationForm::PlaneCoordinate:
        // Coefficients all but 0 beside the support point.
        return GivesDirection(first) ? wxString() : wxGetTranslation(FaultyInput);
    }
    return wxString();
}

} // namespace

const EquationFormRow& EquationFormRowOf(EquationForm form) {
    return EquationFormRows[static_cast<int>(form)];
}

const char* EquationFieldName(EquationForm form, size_t field) {
    const auto pick = [field](const auto& names) {
        return field < std::size(names) ? names[field] : "";
    };
    switch (form) {
    case EquationForm::LineParametric:
        return pick(LineNames);
    case EquationForm::PlaneParametric:
        return pick(PlaneNames);
    case EquationForm::PlaneNormal:
        return pick(NormalNames);
    case EquationForm::PlaneCoordinate:
        return pick(CoordinateNames);
    }
    return "";
}

EquationNumbers EquationPlacesOf(EquationForm form, const std::vector<double>& v) {
    EquationNumbers numbers{v, {}, wxString()};
    if (v.size() != EquationFormRowOf(form).textCount) {
        numbers.refusal = wxGetTranslation(FaultyInput);
        return numbers;
    }
    std::vector<osg::Vec3d>& places = numbers.places;
    if (form == EquationForm::PlaneCoordinate) {
        const std::optional<osg::Vec3d> support =
            static_cast<float>(v[0]) == 0 && static_cast<float>(v[1]) == 0 &&
                    static_cast<float>(v[2]) == 0
                ? std::nullopt
                : CoordinateFormSupport(v[0], v[1], v[2], v[3]);
        if (!support) {
            numbers.refusal = wxGetTranslation(FaultyInput);
            return numbers;
        }
        // The normal starts at the support point as the document holds it.
        const osg::Vec3f single(*support);
        places = {single, osg::Vec3d(single) + osg::Vec3d(v[0], v[1], v[2])};
    } else {
        const osg::Vec3d support(v[0], v[1], v[2]);
        places = {support};
        for (size_t i = 3; i + 2 < v.size(); i += 3)
            places.push_back(support + osg::Vec3d(v[i], v[i + 1], v[i + 2]));
    }
    // A place beyond the float range would lie at infinity and be stored as 0.
    for (const osg::Vec3d& place : places)
        for (int axis = 0; axis < 3; ++axis)
            if (!IsStorableReal(place[axis])) {
                numbers.refusal = wxGetTranslation(FaultyInput);
                return numbers;
            }
    numbers.refusal = DegenerateRefusal(form, places);
    return numbers;
}

EquationNumbers ReadEquationNumbers(EquationForm form, const std::vector<wxString>& texts) {
    std::vector<double> values;
    for (size_t i = 0; i < texts.size(); ++i) {
        const TypedNumber number = ReadTypedNumber(texts[i]);
        if (!number)
            return {values,
                    {},
                    TypedNumberRefusal(number.fault, wxGetTranslation(EquationFieldName(form, i)))};
        values.push_back(number.value);
    }
    return EquationPlacesOf(form, values);
}

bool AcceptsEquationInput(Konstruktion& document, const EquationInput& input) {
    // A term is kept as typed, so it must read back from the file, and it must parse: a faulty
    // term would give a point, and so a line or plane, of no place.
    if (input.termMode)
        return document.AcceptsStoredTexts(input.texts) && TermTextsParseOrTell(input.texts);
    const EquationNumbers numbers = ReadEquationNumbers(input.form, input.texts);
    if (numbers)
        return true;
    ShowUserMessage(numbers.refusal);
    return false;
}

KynObject* BuildFromEquation(Konstruktion& document, const EquationInput& input,
                             const std::function<void(const wxString&)>& appendName) {
    if (input.texts.size() != EquationFormRowOf(input.form).textCount)
        return nullptr;
    if (!input.termMode && !ReadEquationNumbers(input.form, input.texts))
        return nullptr;
    if (input.termMode &&
        !std::all_of(input.texts.begin(), input.texts.end(),
                     [](const wxString& text) { return IsStorableAsTagValue(text); }))
        return nullptr;
    return EquationBuilder(document, input, appendName).Build();
}
