// KynPoint: recomputing the position from the parents by construction kind, and the update's
// common tail (defined state, tree text, label, export point).
#include "objects/KynObjectMixins.h"
#include "objects/KynPoint.h"

// One entry per kind; null computes nothing, so the point keeps the position it has.
const KynPoint::Computation KynPoint::KindComputations[PointKind::Count] = {
    nullptr,                   // FREE: set by the user
    nullptr,                   // ONPLANE
    nullptr,                   // GERADE_EBENE
    nullptr,                   // EEE
    nullptr,                   // LL
    &KynPoint::ComputeOnCurve, // ONLINE
    nullptr,                   // MP
    nullptr,                   // KK1
    nullptr,                   // KK2
    nullptr,                   // LK1
    nullptr,                   // LK2
    nullptr,                   // LS1
    nullptr,                   // LS2
    nullptr,                   // ABB
    &KynPoint::ComputeOnCurve, // ONCIRCLE
    nullptr,                   // ONSPHERE
    nullptr,                   // TERM: the term computes its own value
    nullptr,                   // AUS_TERM
    &KynPoint::ComputeOnPoint, // ONPOINT
    &KynPoint::ComputeObjectLineIntersection, // OSG_INTERSECT
    &KynPoint::ComputeFurtherIntersection,    // OSG_INTERSECT_SECONDARY
    nullptr,                   // ONLINEAR: nothing to compute
    nullptr,                   // VEKTORSPITZE
    nullptr,                   // KREIS_KUGEL1
    nullptr,                   // KREIS_KUGEL2
    nullptr,                   // KREIS_EBENE1
    nullptr,                   // KREIS_EBENE2
};

void KynPoint::Update() {
    ++m_updateCounter;
    if (!m_inheritedDefined)
        return;
    // A kind outside the table can only come from a damaged file: there is no position to find.
    if (m_kind < 0 || m_kind >= PointKind::Count) {
        Fail();
        return;
    }
    const Computation compute = KindComputations[m_kind];
    if (compute && !(this->*compute)())
        return;

    if (!m_ownDefined)
        SetDefined(true, false);
    const bool shown = !m_batchMode && !IsModel();
    if (shown)
        RefreshTreeItemText();
    if (shown && !m_hidden)
        UpdateLabel();
    m_changed = false;

    if (m_exportPoints.empty())
        m_exportPoints.push_back(m_position);
    else
        m_exportPoints.front() = m_position;
}

bool KynPoint::Fail() {
    if (m_ownDefined)
        SetDefined(false, false);
    return false;
}

// On a line or circle: a moved point (changed mark set) is projected onto the curve and its
// parameter follows; otherwise the point follows its parameter as the curve moves.
bool KynPoint::ComputeOnCurve() {
    KynLinear* curve = m_parents.empty() ? nullptr : m_parents.front()->AsLinear();
    if (!curve)
        return Fail();
    if (m_changed) {
        SetPosition(curve->GetNearestPoint(m_position));
        m_curveParameter = curve->GetParameterOf(m_position);
    } else {
        SetPosition(curve->GetPointAt(m_curveParameter));
    }
    return true;
}

bool KynPoint::ComputeOnPoint() {
    if (!m_boundToPoint && !m_parents.empty())
        m_boundToPoint = dynamic_cast<KynPoint*>(m_parents.front());
    if (!m_boundToPoint)
        return Fail();
    SetPosition(m_boundToPoint->GetPosition());
    return true;
}
