// KynPoint: taking the typed parent references by the kind's row, and the update with its common
// tail (defined state, tree text, label, marker, export point).
#include <algorithm>
#include <typeinfo>

#include "objects/FiniteResult.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TermInterfaces.h"

void KynPoint::ClearParentReferences() {
    for (KynPoint** point : {&m_imageSource, &m_firstPoint, &m_secondPoint, &m_boundToPoint})
        *point = nullptr;
    for (KynLine** line : {&m_intersectingLine, &m_carrierLine, &m_firstLine, &m_secondLine})
        *line = nullptr;
    for (KynPlane** plane : {&m_carrierPlane, &m_firstPlane, &m_secondPlane, &m_thirdPlane})
        *plane = nullptr;
    for (KynCircle** circle :
         {&m_intersectedCircle, &m_firstCircle, &m_secondCircle, &m_carrierCircle})
        *circle = nullptr;
    m_intersectedSphere = m_carrierSphere = nullptr;
    m_mapping = nullptr;
    m_carrierCurve = nullptr;
    m_definingTerm = nullptr;
    m_tipVector = nullptr;
    m_segmentParents.clear();
    m_referencedKind = -1;
    m_parentsFit = false;
}

bool KynPoint::ParentsFit() {
    const KindRow& row = RowOf(m_kind);
    if (row.parentCount == AnyParents) {
        // Nothing is read, so nothing taken earlier may linger.
        if (m_referencedKind != -1)
            ClearParentReferences();
        return true;
    }
    if (m_parents.size() != static_cast<size_t>(row.parentCount))
        return false;
    if (m_kind == m_referencedKind &&
        std::equal(m_parents.begin(), m_parents.end(), m_referencedParents))
        return m_parentsFit;
    ClearParentReferences();
    m_referencedKind = m_kind;
    std::copy(m_parents.begin(), m_parents.end(), m_referencedParents);
    for (size_t i = 0; i < m_parents.size(); ++i) {
        // Called through a copy: g++'s sanitizer misreads a call straight through the table entry.
        const ParentRule take = row.parents[i];
        if (!m_parents[i] || !(this->*take)(m_parents[i]))
            return m_parentsFit = false;
    }
    for (KynObject* parent : m_parents)
        if (parent->GetType() == KYN_LINE && parent->IsSegment())
            if (auto* segment = dynamic_cast<KynLine*>(parent))
                m_segmentParents.push_back(segment);
    return m_parentsFit = true;
}

bool KynPoint::ComputeByKind() {
    // A kind outside the table can only come from a damaged file: there is no position to find.
    if (m_kind < 0 || m_kind >= PointKind::Count || !ParentsFit())
        return false;
    const Computation compute = RowOf(m_kind).compute;
    return !compute || (this->*compute)();
}

void KynPoint::Update() {
    CatchUpExportPoints();
    ++m_state->updateCounter;
    if (m_state->inheritedDefined)
        FinishUpdate(ComputeByKind());
}

void KynPoint::UpdateByComputation(Computation compute) {
    CatchUpExportPoints();
    ++m_state->updateCounter;
    if (m_state->inheritedDefined)
        FinishUpdate((this->*compute)());
}

bool KynPoint::HasFiniteResult() const { return AllFinite({m_state->position}); }

void KynPoint::FinishUpdate(bool computed) {
    // The containment test is strict: a point on a segment's end point lies outside it.
    const bool found =
        computed && HasFiniteResult() &&
        std::all_of(m_segmentParents.begin(), m_segmentParents.end(), [this](KynLine* segment) {
            return segment->SegmentContains(m_state->position);
        });
    if (!found) {
        // Undefined: tree text, label and marker keep their last state, the changed mark stays.
        if (m_state->ownDefined)
            SetDefined(false, false);
        return;
    }

    if (!m_state->ownDefined)
        SetDefined(true, false);
    if (!m_state->batchMode && !IsModel())
        MarkForRefresh();
    m_state->changed = false;

    if (m_exportPoints.empty())
        m_exportPoints.push_back(m_state->position);
    else
        m_exportPoints.front() = m_state->position;
}

void KynPoint::RefreshSceneParts() {
    if (m_hidden)
        return;
    MoveLabel();
    RefreshMarker();
}

StateFormula KynPoint::PlannedFormula() {
    if (!PlannedComputation() || !m_segmentParents.empty())
        return StateFormula::None;
    // The formulas read a carrier as its own class; one derived from it may place otherwise.
    auto exactly = [](auto* carrier, const std::type_info& type) {
        return carrier && typeid(*carrier) == type;
    };
    const StateFormula formula = RowOf(m_kind).formula;
    bool parentsTaken = false;
    switch (formula) {
    case StateFormula::Midpoint:
        parentsTaken = m_firstPoint && m_secondPoint;
        break;
    case StateFormula::LineLineIntersection:
        parentsTaken = m_firstLine && m_secondLine;
        break;
    case StateFormula::OnLine:
        parentsTaken =
            exactly(m_parents.front(), typeid(KynLine)) && !m_parents.front()->IsSegment();
        break;
    case StateFormula::OnCircle:
        parentsTaken = exactly(m_parents.front(), typeid(KynCircle));
        break;
    case StateFormula::OnPlane:
        parentsTaken = exactly(m_carrierPlane, typeid(KynPlane));
        break;
    case StateFormula::LinePlaneIntersection:
        parentsTaken = m_carrierLine && exactly(m_carrierPlane, typeid(KynPlane));
        break;
    default:
        break;
    }
    return parentsTaken ? formula : StateFormula::None;
}

void KynPoint::TakeExportPoints() const { m_exportPoints.assign(1, m_state->position); }

KynPoint::Computation KynPoint::PlannedComputation() {
    if (m_kind < 0 || m_kind >= PointKind::Count)
        return nullptr;
    const KindRow& row = RowOf(m_kind);
    if (!row.compute || row.parentCount == AnyParents || !ParentsFit())
        return nullptr;
    return row.compute;
}
