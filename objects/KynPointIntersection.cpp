// KynPoint: points where a line, or the segments of a locus, meet the drawn geometry of an
// object (kinds 19 and 20), and the candidate list that keeps each such point on its own hit as
// the construction moves.
#include <algorithm>
#include <cmath>

#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>

#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "objects/TermInterfaces.h"
#include "objects/Trace.h"

namespace {

// Hits closer than this along a segment count as one.
constexpr double HitSeparation = 0.01;

// Collects the hits of one intersector in ascending ratio, one per cluster within tolerance,
// numbering them on from nextIndex when numbered. Answers nothing for a segment without length.
void CollectHits(osgUtil::LineSegmentIntersector& intersector, double length, bool fromPrevious,
                 bool numbered, int& nextIndex, std::vector<IntersectionCandidate>& hits) {
    if (!(length > 0.0))
        return;
    const double tolerance = HitSeparation / length;
    double last = -99999.99999;
    for (const auto& intersection : intersector.getIntersections()) {
        if (std::fabs(intersection.ratio - last) <= tolerance)
            continue;
        IntersectionCandidate hit;
        hit.position = intersection.getWorldIntersectPoint();
        hit.fromPrevious = fromPrevious;
        hit.ratio = intersection.ratio;
        hit.index = numbered ? nextIndex++ : -1;
        hits.push_back(hit);
        last = intersection.ratio;
    }
}

// The segment standing for a line: a segment's own two points, an unbounded line 100 units to
// either side of its support point.
void LineSegmentOf(const KynLine& line, osg::Vec3f& start, osg::Vec3f& end) {
    const int kind = line.GetKind();
    if (kind == KynLine::SEGMENT_PP || kind == KynLine::ABB_SEGMENT) {
        start = line.GetSupportPoint();
        end = line.GetSecondPoint();
    } else {
        start = line.GetSupportPoint() - line.GetUnitDirection() * 100.0f;
        end = line.GetSupportPoint() + line.GetUnitDirection() * 100.0f;
    }
}

// The hits of the second parent (a line or a locus) on the first parent's geometry: a locus
// curve offers its ribbons, any other object its scene node. Empty when nothing is hit.
std::vector<IntersectionCandidate> FindHits(KynObject* object, KynObject* lineOrLocus,
                                            bool fromPrevious) {
    std::vector<IntersectionCandidate> hits;
    auto* objectLocus = dynamic_cast<CurveIntersectionGeometry*>(object);
    osg::ref_ptr<osg::Node> node = objectLocus && objectLocus->IsCurve()
                                       ? osg::ref_ptr<osg::Node>(objectLocus->GetPieceGroup())
                                       : object->GetSceneNode();
    if (!node.valid())
        return hits;

    int nextIndex = 0;
    if (auto* line = dynamic_cast<KynLine*>(lineOrLocus)) {
        osg::Vec3f start, end;
        LineSegmentOf(*line, start, end);
        osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
            new osgUtil::LineSegmentIntersector(osg::Vec3d(start), osg::Vec3d(end));
        osgUtil::IntersectionVisitor visitor(intersector.get());
        node->accept(visitor);
        CollectHits(*intersector, (end - start).length(), fromPrevious, fromPrevious, nextIndex,
                    hits);
    } else if (auto* locus = dynamic_cast<CurveIntersectionGeometry*>(lineOrLocus)) {
        osg::ref_ptr<osgUtil::IntersectorGroup> group = locus->CreateSegmentIntersectors();
        osgUtil::IntersectionVisitor visitor(group.get());
        node->accept(visitor);
        for (auto& member : group->getIntersectors()) {
            auto& intersector = static_cast<osgUtil::LineSegmentIntersector&>(*member);
            CollectHits(intersector, (intersector.getEnd() - intersector.getStart()).length(),
                        fromPrevious, fromPrevious, nextIndex, hits);
        }
    }
    return hits;
}

} // namespace

void KynPoint::RealizeObjectLineIntersection() {
    if (m_parents.size() < 2)
        return;
    m_parents[0]->SetIntersectionTarget(true);
    const std::vector<IntersectionCandidate> hits = FindHits(m_parents[0], m_parents[1], true);
    for (const IntersectionCandidate& hit : hits) {
        m_previousCandidates.insert(hit);
        m_candidates.push_back(hit);
    }
    SetPosition(hits.empty() ? osg::Vec3f() : osg::Vec3f(hits.front().position));
}

// Takes its candidate's place, found or not; the first update decides whether it is defined.
void KynPoint::RealizeFurtherIntersection() {
    if (KynPoint* first = ParentAs<KynPoint>(0))
        first->GetCandidate(m_secondaryNumber, m_state->position);
}

bool KynPoint::ComputeObjectLineIntersection() {
    for (IntersectionCandidate& candidate : m_candidates)
        candidate.valid = false;
    std::vector<IntersectionCandidate> hits;
    if (m_parents.size() >= 2) {
        if (dynamic_cast<KynLine*>(m_parents[1]))
            Trace("IntersectionLine\n");
        hits = FindHits(m_parents[0], m_parents[1], false);
    }
    if (hits.empty()) {
        SetPosition(osg::Vec3f());
        return false;
    }
    if (dynamic_cast<KynLine*>(m_parents[1]))
        Trace("ContainsIntersections\n");
    m_newHits.clear();
    m_newHits.insert(hits.begin(), hits.end());
    PairCandidates();
    SetPosition(osg::Vec3f(m_candidates[0].position));
    if (!m_candidates[0].valid) {
        // Only this point hides; further points whose hits were found stay shown. The update
        // then finds it undefined already and leaves the children alone.
        SetOwnDefined(false);
        return false;
    }
    return true;
}

bool KynPoint::ComputeFurtherIntersection() {
    KynPoint* first = ParentAs<KynPoint>(0);
    return first && first->GetCandidate(m_secondaryNumber, m_state->position);
}

bool KynPoint::GetCandidate(int ordinal, osg::Vec3f& position) const {
    if (ordinal < 0 || static_cast<size_t>(ordinal) >= m_candidates.size())
        return false;
    position = osg::Vec3f(m_candidates[ordinal].position);
    return m_candidates[ordinal].valid;
}

void KynPoint::ResizeCandidates(size_t n) { m_candidates.resize(n); }

void KynPoint::PairCandidates() {
    if (m_candidates.size() < m_newHits.size())
        ResizeCandidates(m_newHits.size());
    for (IntersectionCandidate& candidate : m_candidates)
        candidate.valid = false;

    struct Pairing {
        IntersectionCandidate previous, hit;
        double distance2;
    };
    std::vector<Pairing> pairings;
    pairings.reserve(m_previousCandidates.size() * m_newHits.size());
    for (const IntersectionCandidate& previous : m_previousCandidates)
        for (const IntersectionCandidate& hit : m_newHits)
            pairings.push_back({previous, hit, (previous.position - hit.position).length2()});
    std::stable_sort(pairings.begin(), pairings.end(),
                     [](const Pairing& a, const Pairing& b) { return a.distance2 < b.distance2; });
    for (const Pairing& pairing : pairings) {
        if (!m_previousCandidates.count(pairing.previous) || !m_newHits.count(pairing.hit))
            continue;
        m_previousCandidates.erase(pairing.previous);
        m_newHits.erase(pairing.hit);
        const int index = pairing.previous.index;
        if (index >= 0 && static_cast<size_t>(index) < m_candidates.size())
            m_candidates[index] = pairing.hit;
    }

    // Candidates without a hit wait at placeholders far from any real hit and from each other.
    m_previousCandidates.clear();
    for (size_t k = 0; k < m_candidates.size(); ++k) {
        IntersectionCandidate& candidate = m_candidates[k];
        candidate.fromPrevious = true;
        candidate.index = static_cast<int>(k);
        if (!candidate.valid) {
            const float placeholder = 1009.0f + 10.0f * static_cast<float>(k);
            candidate.position.set(placeholder, placeholder, placeholder);
            candidate.ratio = placeholder;
        }
        m_previousCandidates.insert(candidate);
    }
}
