// Constructions for tests of loci and of what cuts them: free points, lines, planes, points on
// carriers, and traced points computed from their parents by a function (undefined where the
// function gives nothing), all realized and updated as the document does.
#pragma once

#include <functional>
#include <optional>

#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "support/FakeDocument.h"
#include "support/FakeGui.h"
#include "terms/KynLocus.h"
#include "terms/KynTerm.h"

class MappedPoint : public KynPoint {
public:
    // From the positions of the point parents, in parent order; a term or slider parent gives
    // its value, a number n as (n, 0, 0).
    using Map = std::function<std::optional<osg::Vec3f>(const std::vector<osg::Vec3f>&)>;

    explicit MappedPoint(Map map) : m_map(std::move(map)) {}

    // Like a constructed point: not recomputed while a parent is undefined.
    void Update() override {
        ++updates;
        if (!m_state->inheritedDefined)
            return;
        std::vector<osg::Vec3f> sources;
        for (KynObject* parent : m_parents) {
            if (KynTerm* term = parent->AsTerm()) {
                const KynAlgObject value = term->GetValue();
                sources.push_back(value.IsVector()
                                      ? osg::Vec3f(value.GetX(), value.GetY(), value.GetZ())
                                      : osg::Vec3f(static_cast<float>(value.GetNumber()), 0, 0));
            } else if (auto* point = dynamic_cast<KynPoint*>(parent)) {
                sources.push_back(point->GetPosition());
            }
        }
        const std::optional<osg::Vec3f> position = m_map(sources);
        if (!position) {
            SetDefined(false, false);
            return;
        }
        m_state->position = *position;
        if (!m_state->ownDefined)
            SetDefined(true, false);
    }

    int updates = 0;

private:
    Map m_map;
};

// The map of a point that stands where its first parent stands.
inline std::optional<osg::Vec3f> Same(const std::vector<osg::Vec3f>& p) { return p[0]; }

struct LocusConstruction {
    FakeObjectTree tree;
    FakeDocument document;

    KynPoint* Point(const wxString& name, osg::Vec3f position);
    // A line through two new free points at a and b.
    KynLine* Line(const wxString& name, osg::Vec3f a, osg::Vec3f b);
    KynLine* Segment(const wxString& name, osg::Vec3f a, osg::Vec3f b);
    // The plane through three new free points.
    KynPlane* Plane(const wxString& name, osg::Vec3f a, osg::Vec3f b, osg::Vec3f c);
    // The circle about centre through boundary, in the plane parallel to z = 0.
    KynCircle* Circle(const wxString& name, osg::Vec3f centre, osg::Vec3f boundary);
    // A point bound by the define-as operation to the carrier, standing at position.
    KynPoint* PointOn(const wxString& name, void (KynPoint::*define)(KynObject*),
                      KynObject* carrier, osg::Vec3f position);
    MappedPoint* Mapped(const wxString& name, KynObjectList sources, MappedPoint::Map map);
    // Realized and updated, as after a creation command.
    KynLocus* Locus(KynLocus* locus);
    KynLocus* LocusOf(const wxString& name, KynPoint* driver, KynPoint* traced);
};

// The number of segments the locus offers to intersection points.
size_t SegmentCount(const KynLocus& locus);
