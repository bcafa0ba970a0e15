// KynPoint: the table of construction kinds (computation, parents, marker), taking the typed
// parent references, and the update with its common tail (defined state, tree text, label,
// marker, export point).
#include <algorithm>

#include "objects/FiniteResult.h"
#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynVector.h"
#include "objects/TermInterfaces.h"

template <typename T, T* KynPoint::*Reference, int Type>
bool KynPoint::TakeParent(KynObject* parent) {
    this->*Reference = parent->GetType() == Type ? dynamic_cast<T*>(parent) : nullptr;
    return this->*Reference != nullptr;
}

// Lines and circles are taken by their curve operations alone, which is all a point riding on
// them needs.
template <int Type> bool KynPoint::TakeCurve(KynObject* parent) {
    m_carrierCurve = parent->GetType() == Type ? parent->AsLinear() : nullptr;
    return m_carrierCurve != nullptr;
}

const KynPoint::KindRow& KynPoint::RowOf(int kind) {
    using P = KynPoint;
    constexpr ParentRule carrierPlane = &P::TakeParent<KynPlane, &P::m_carrierPlane, KYN_PLANE>;
    constexpr ParentRule carrierLine = &P::TakeParent<KynLine, &P::m_carrierLine, KYN_LINE>;
    constexpr ParentRule firstPlane = &P::TakeParent<KynPlane, &P::m_firstPlane, KYN_PLANE>;
    constexpr ParentRule secondPlane = &P::TakeParent<KynPlane, &P::m_secondPlane, KYN_PLANE>;
    constexpr ParentRule thirdPlane = &P::TakeParent<KynPlane, &P::m_thirdPlane, KYN_PLANE>;
    constexpr ParentRule firstLine = &P::TakeParent<KynLine, &P::m_firstLine, KYN_LINE>;
    constexpr ParentRule secondLine = &P::TakeParent<KynLine, &P::m_secondLine, KYN_LINE>;
    constexpr ParentRule firstPoint = &P::TakeParent<KynPoint, &P::m_firstPoint, KYN_POINT>;
    constexpr ParentRule secondPoint = &P::TakeParent<KynPoint, &P::m_secondPoint, KYN_POINT>;
    constexpr ParentRule boundToPoint = &P::TakeParent<KynPoint, &P::m_boundToPoint, KYN_POINT>;
    constexpr ParentRule tipVector = &P::TakeParent<KynVector, &P::m_tipVector, KYN_VECTOR>;
    constexpr ParentRule imageSource = &P::TakeParent<KynPoint, &P::m_imageSource, KYN_POINT>;
    constexpr ParentRule mapping = &P::TakeParent<PointMapping, &P::m_mapping, KYN_TRANSFORM>;
    constexpr ParentRule definingTerm = &P::TakeParent<TermValue, &P::m_definingTerm, KYN_TERM>;
    constexpr ParentRule intersectingLine =
        &P::TakeParent<KynLine, &P::m_intersectingLine, KYN_LINE>;
    constexpr ParentRule intersectedCircle =
        &P::TakeParent<KynCircle, &P::m_intersectedCircle, KYN_CIRCLE>;
    constexpr ParentRule intersectedSphere =
        &P::TakeParent<KynSphere, &P::m_intersectedSphere, KYN_SPHERE>;
    constexpr ParentRule firstCircle = &P::TakeParent<KynCircle, &P::m_firstCircle, KYN_CIRCLE>;
    constexpr ParentRule secondCircle = &P::TakeParent<KynCircle, &P::m_secondCircle, KYN_CIRCLE>;
    constexpr ParentRule carrierCircle = &P::TakeParent<KynCircle, &P::m_carrierCircle, KYN_CIRCLE>;
    constexpr ParentRule carrierSphere = &P::TakeParent<KynSphere, &P::m_carrierSphere, KYN_SPHERE>;
    constexpr ParentRule lineCurve = &P::TakeCurve<KYN_LINE>;
    constexpr ParentRule circleCurve = &P::TakeCurve<KYN_CIRCLE>;

    static const KindRow rows[PointKind::Count] = {
        /* FREE */ {nullptr, AnyParents, {}, true},
        /* ONPLANE */ {&P::ComputeOnPlane, 1, {carrierPlane}, true},
        /* GERADE_EBENE */
        {&P::ComputeLinePlaneIntersection, 2, {carrierLine, carrierPlane}, false},
        /* EEE */
        {&P::ComputeThreePlaneIntersection, 3, {firstPlane, secondPlane, thirdPlane}, false},
        /* LL */ {&P::ComputeLineLineIntersection, 2, {firstLine, secondLine}, false},
        /* ONLINE */ {&P::ComputeOnCurve, 1, {lineCurve}, true},
        /* MP */ {&P::ComputeMidpoint, 2, {firstPoint, secondPoint}, false},
        /* KK1 */ {&P::ComputeCircleCircleIntersection, 2, {firstCircle, secondCircle}, false},
        /* KK2 */ {&P::ComputeCircleCircleIntersection, 2, {firstCircle, secondCircle}, false},
        /* LK1 */
        {&P::ComputeLineCircleIntersection, 2, {intersectingLine, intersectedCircle}, false},
        /* LK2 */
        {&P::ComputeLineCircleIntersection, 2, {intersectingLine, intersectedCircle}, false},
        /* LS1 */
        {&P::ComputeLineSphereIntersection, 2, {intersectingLine, intersectedSphere}, false},
        /* LS2 */
        {&P::ComputeLineSphereIntersection, 2, {intersectingLine, intersectedSphere}, false},
        /* ABB */ {&P::ComputeImage, 2, {imageSource, mapping}, false},
        /* ONCIRCLE */ {&P::ComputeOnCurve, 1, {circleCurve}, true},
        /* ONSPHERE */ {&P::ComputeOnSphere, 1, {carrierSphere}, true},
        /* TERM */ {nullptr, AnyParents, {}, false}, // the term computes its own value
        /* AUS_TERM */ {&P::ComputeFromTerm, 1, {definingTerm}, false},
        /* ONPOINT */ {&P::ComputeOnPoint, 1, {boundToPoint}, false},
        /* OSG_INTERSECT */ {&P::ComputeObjectLineIntersection, AnyParents, {}, false},
        /* OSG_INTERSECT_SECONDARY */ {&P::ComputeFurtherIntersection, AnyParents, {}, false},
        /* ONLINEAR */ {nullptr, AnyParents, {}, false},
        /* VEKTORSPITZE */ {&P::ComputeVectorTip, 1, {tipVector}, false},
        /* KREIS_KUGEL1 */
        {&P::ComputeCircleSphereIntersection, 2, {intersectedCircle, intersectedSphere}, false},
        /* KREIS_KUGEL2 */
        {&P::ComputeCircleSphereIntersection, 2, {intersectedCircle, intersectedSphere}, false},
        /* KREIS_EBENE1 */
        {&P::ComputeCirclePlaneIntersection, 2, {carrierCircle, carrierPlane}, false},
        /* KREIS_EBENE2 */
        {&P::ComputeCirclePlaneIntersection, 2, {carrierCircle, carrierPlane}, false},
    };
    return rows[kind];
}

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
    ++m_updateCounter;
    if (m_inheritedDefined)
        FinishUpdate(ComputeByKind());
}

void KynPoint::UpdateByComputation(Computation compute) {
    ++m_updateCounter;
    if (m_inheritedDefined)
        FinishUpdate((this->*compute)());
}

void KynPoint::FinishUpdate(bool computed) {
    // The containment test is strict: a point on a segment's end point lies outside it.
    const bool found =
        computed && AllFinite({m_position}) &&
        std::all_of(m_segmentParents.begin(), m_segmentParents.end(),
                    [this](KynLine* segment) { return segment->SegmentContains(m_position); });
    if (!found) {
        // Undefined: tree text, label and marker keep their last state, the changed mark stays.
        if (m_ownDefined)
            SetDefined(false, false);
        return;
    }

    if (!m_ownDefined)
        SetDefined(true, false);
    if (!m_batchMode && !IsModel())
        MarkForRefresh();
    m_changed = false;

    if (m_exportPoints.empty())
        m_exportPoints.push_back(m_position);
    else
        m_exportPoints.front() = m_position;
}

void KynPoint::RefreshSceneParts() {
    if (m_hidden)
        return;
    UpdateLabel();
    RefreshMarker();
}

KynPoint::Computation KynPoint::PlannedComputation() {
    if (m_kind < 0 || m_kind >= PointKind::Count)
        return nullptr;
    const KindRow& row = RowOf(m_kind);
    if (!row.compute || row.parentCount == AnyParents || !ParentsFit())
        return nullptr;
    return row.compute;
}
