// KynTerm: construction, the term kinds with their define-as operations and measurements, the
// value and display text, and calls of the term as a function.
#include "terms/KynTerm.h"

#include <cmath>

#include <wx/intl.h>

#include "objects/KynLine.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynVector.h"
#include "terms/AngleUnit.h"

namespace {

constexpr double HalfPi = 1.5707963267948966;
constexpr double DegreesPerRadian = 57.29577951308232;

// Shown for a term text with errors until the text changes.
wxString FaultyText() { return wxGetTranslation("Fehlerhafter Term!"); }
const char* const UndefinedValueText = "Wert ist nicht definiert!";

// The angle between two directions, between 0 and pi; nothing when one of them has no length (or
// no finite one), where no angle exists. It is taken in double precision from the sine and the
// cosine together: an arc cosine of the cosine alone loses most of its digits near 0 and pi, and a
// cosine in single precision would put a right angle some hundredths of a degree off.
std::optional<double> AngleBetween(const osg::Vec3d& u, const osg::Vec3d& v) {
    const double lengthU = u.length();
    const double lengthV = v.length();
    if (!(lengthU > 0.0 && lengthV > 0.0 && std::isfinite(lengthU) && std::isfinite(lengthV)))
        return std::nullopt;
    return std::atan2((u ^ v).length(), u * v);
}

// An angle value: against a flat object the angle to its plane, in the user's unit.
std::optional<KynAlgObject> AngleValue(const osg::Vec3d& u, const osg::Vec3d& v, bool normalCase) {
    std::optional<double> a = AngleBetween(u, v);
    if (!a)
        return KynAlgObject();
    double angle = normalCase ? std::fabs(HalfPi - *a) : std::fabs(*a);
    if (IsDegreeSettingOn())
        angle *= DegreesPerRadian;
    KynAlgObject value(angle);
    value.SetAngle(true);
    return value;
}

bool IsFlat(KynObject* object) { return dynamic_cast<KynWithNormal*>(object) != nullptr; }

} // namespace

KynTerm::KynTerm() : m_parser(this) {
    m_kind = PointKind::TERM;
    // The material keeps the point colour given above; only the term's own colour is black.
    OwnMaterial();
    m_color.set(0.0f, 0.0f, 0.0f, 1.0f);
}

void KynTerm::DefineTerm(int termKind, const KynObjectList& parents) {
    const bool marksChanged = SetsChangedMark(FindRow(termKind));
    Define(PointKind::TERM, parents, marksChanged);
    m_parser.SetNamedObjects(TermParser::NamedObjects::BecomeParents);
    m_termKind = termKind;
    if (!marksChanged)
        m_state->changed = false;
}

void KynTerm::DefineAsVectorLength(KynVector* vector) {
    DefineTerm(TermKind::VECTOR_LENGTH, {vector});
}

void KynTerm::DefineAsScalarProduct(KynVector* first, KynVector* second) {
    DefineTerm(TermKind::SCALAR_PRODUCT, {first, second});
}

void KynTerm::DefineAsExpression(const wxString& text) {
    DefineTerm(TermKind::STRINGTERM, {});
    m_termText = text;
}

void KynTerm::DefineAsSegmentLength(KynLine* segment) {
    DefineTerm(TermKind::SEGMENT_LENGTH, {segment});
}

void KynTerm::DefineAsAngleBetweenObjects(HasDirectionOrNormal* first,
                                          HasDirectionOrNormal* second) {
    DefineTerm(TermKind::ANGLE_BETWEEN_OBJECTS, {first, second});
}

void KynTerm::DefineAsAngleAtPoints(KynPoint* onFirstLeg, KynPoint* vertex, KynPoint* onSecondLeg) {
    DefineTerm(TermKind::ANGLE_AT_POINTS, {onFirstLeg, vertex, onSecondLeg});
}

void KynTerm::SetTermString(const wxString& text) {
    m_termText = text;
    m_reparsePending = true;
    Reparse();
}

void KynTerm::Reparse() {
    for (KynObject* parent : m_parents)
        parent->RemoveChild(this, true);
    m_faulty = false;
    m_parents.clear();
    m_parser.SetNamedObjects(TermParser::NamedObjects::BecomeParents);
    // The typed parents went with the list; a measurement now finds none.
    m_firstVector = nullptr;
    m_secondVector = nullptr;
    m_segment = nullptr;
    m_parser.Reset();
}

void KynTerm::TakeParentsFromNames() {
    m_parser.SetNamedObjects(TermParser::NamedObjects::AmongParents);
    m_reparsePending = true;
    TakeTypedParents();
}

KynAlgObject KynTerm::CallWithArguments(const std::deque<KynAlgObject>& arguments) {
    if (m_termKind != TermKind::STRINGTERM)
        return KynAlgObject();
    return m_parser.CompileWithArguments(m_parameterNames, arguments);
}

wxString KynTerm::GetKindName() {
    if (m_termKind == TermKind::STRINGTERM)
        return m_termText;
    return KindNameOf(FindRow(m_termKind), KynObject::GetKindName());
}

wxString KynTerm::NameAndValueText() const { return m_name + ": " + m_value.ToText(); }

osg::Vec3f KynTerm::ExportPoint() const {
    if (m_value.IsNumber())
        return osg::Vec3f(static_cast<float>(m_value.GetNumber()), 0.0f, 0.0f);
    return osg::Vec3f(m_value.GetX(), m_value.GetY(), m_value.GetZ());
}

// The measurements of vectors and segments read these rather than the parent list.
void KynTerm::TakeTypedParents() {
    const bool ofVectors =
        m_termKind == TermKind::VECTOR_LENGTH || m_termKind == TermKind::SCALAR_PRODUCT;
    m_firstVector = ofVectors ? ParentAs<KynVector>(0) : nullptr;
    m_secondVector = m_termKind == TermKind::SCALAR_PRODUCT ? ParentAs<KynVector>(1) : nullptr;
    m_segment = m_termKind == TermKind::SEGMENT_LENGTH ? ParentAs<KynLine>(0) : nullptr;
}

void KynTerm::ComputeValue(bool realizing) {
    if (m_termKind == TermKind::TEXT_DISPLAY) {
        m_displayText = m_termText;
        m_state->changed = false;
        return;
    }
    if (realizing)
        TakeTypedParents();
    if (m_termKind == TermKind::STRINGTERM)
        ComputeExpression(realizing);
    else
        Measure();
    m_state->changed = false;
    if (m_state->batchMode)
        return;
    RefreshTreeItemText();
    if (realizing || m_exportPoints.empty())
        m_exportPoints.push_back(ExportPoint());
    else
        m_exportPoints.assign(1, ExportPoint());
}

// Parents that do not fit the kind (a damaged file, a text set on a measurement) make the term
// undefined; a fitting measurement without a value (a leg of length 0) only leaves the value
// undefined.
void KynTerm::Measure() {
    const KindRow* row = FindRow(m_termKind);
    const Measurement measure = row ? row->compute : nullptr;
    std::optional<KynAlgObject> value = measure ? (this->*measure)() : std::nullopt;
    if (!value) {
        m_value = KynAlgObject();
        m_displayText = UndefinedValueText;
        if (m_state->ownDefined)
            SetDefined(false, false);
        return;
    }
    if (!m_state->ownDefined)
        SetDefined(true, false);
    m_value = value->FiniteOrUndefined();
    m_displayText = m_value.IsUndefined() ? wxString(UndefinedValueText) : NameAndValueText();
}

void KynTerm::ComputeExpression(bool realizing) {
    // Only moved: the value and its text stay.
    if (!realizing && m_state->changed && !m_reparsePending)
        return;
    m_displayText.clear();
    m_parser.SetText(m_termText);
    if (realizing || m_reparsePending) {
        m_parser.Reset();
    } else if (m_faulty) {
        m_displayText = FaultyText();
        return;
    }
    m_reparsePending = false;
    m_value = m_parser.Compile().FiniteOrUndefined();
    if (m_parser.GetErrorCount() != 0) {
        m_displayText = FaultyText();
        m_faulty = true;
        return;
    }
    m_faulty = false;
    m_displayText = m_value.IsUndefined() ? wxString(UndefinedValueText) : NameAndValueText();
}

std::optional<KynAlgObject> KynTerm::MeasureVectorLength() {
    if (!m_firstVector)
        return std::nullopt;
    return KynAlgObject(m_firstVector->GetDirection().length());
}

std::optional<KynAlgObject> KynTerm::MeasureScalarProduct() {
    if (!m_firstVector || !m_secondVector)
        return std::nullopt;
    return KynAlgObject(m_firstVector->GetDirection() * m_secondVector->GetDirection());
}

// From the support point to the second point: a segment's two end points.
std::optional<KynAlgObject> KynTerm::MeasureSegmentLength() {
    if (!m_segment)
        return std::nullopt;
    return KynAlgObject((m_segment->GetSecondPoint() - m_segment->GetSupportPoint()).length());
}

std::optional<KynAlgObject> KynTerm::MeasureAngleBetweenObjects() {
    auto* first = ParentAs<HasDirectionOrNormal>(0);
    auto* second = ParentAs<HasDirectionOrNormal>(1);
    if (!first || !second)
        return std::nullopt;
    // Against exactly one flat object the angle is measured to its plane, not its normal.
    const bool normalCase = IsFlat(m_parents[0]) != IsFlat(m_parents[1]);
    return AngleValue(first->GetDirection(), second->GetDirection(), normalCase);
}

std::optional<KynAlgObject> KynTerm::MeasureAngleAtPoints() {
    auto* onFirstLeg = ParentAs<KynPoint>(0);
    auto* vertex = ParentAs<KynPoint>(1);
    auto* onSecondLeg = ParentAs<KynPoint>(2);
    if (!onFirstLeg || !vertex || !onSecondLeg)
        return std::nullopt;
    // The legs are the exact differences of the single-precision positions.
    const osg::Vec3d v = vertex->GetPosition();
    return AngleValue(osg::Vec3d(onFirstLeg->GetPosition()) - v,
                      osg::Vec3d(onSecondLeg->GetPosition()) - v, false);
}

void KynTerm::Update() {
    ComputeValue(false);
    RefreshNodes();
}

void KynTerm::Realize() {
    ComputeValue(true);
    BuildNodes();
}
