// MarkerBatch: the box markers of points that a frame's cull found in view, drawn together from
// one array per look instead of one draw with a matrix and a colour of its own per point. Each
// marker stays a drawable of the scene library below its point's transform, so picking, bounds and
// writing the scene are the library's own; only its drawing comes here.
#pragma once

#include <vector>

#include <osg/Geometry>
#include <osg/ShapeDrawable>

#include "objects/BatchPass.h"

// A marker that hands itself to the marker batch of the frame whose cull reaches it, where it
// draws with nothing but its group's look; elsewhere (a shadow, a group with a look of its own,
// a see-through colour, a scene without a batch) it draws itself.
class BatchedMarker : public osg::ShapeDrawable {
public:
    BatchedMarker(const osg::ShapeDrawable& shape, const osg::CopyOp& copy)
        : osg::ShapeDrawable(shape, copy) {}

    using osg::ShapeDrawable::accept;
    void accept(osg::NodeVisitor& visitor) override;
};

// A marker taken in a cull: where it stood, and the look of its group.
struct MarkerEntry {
    osg::ref_ptr<BatchedMarker> piece;
    osg::ref_ptr<const osg::RefMatrix> modelView;
    const osg::StateSet* look;
};

class MarkerBatch : public PassBatch<MarkerBatch, MarkerEntry> {
public:
    MarkerBatch();

    void drawImplementation(osg::RenderInfo& renderInfo) const override;

    // Takes the marker into the batch of the cull's pass; false when the marker must draw itself.
    static bool Take(BatchedMarker& marker, osgUtil::CullVisitor& cull);

    // Markers taken in the last cull.
    size_t MarkerCount() const { return m_entries.size(); }

private:
    // What the corners were built from, per marker; held, so that a marker made where a deleted
    // one stood is not taken for it.
    struct Built {
        osg::ref_ptr<const BatchedMarker> marker;
        const osg::StateSet* look;
        osg::Matrix place;
        osg::Vec4 color;
    };
    // The markers drawn with one look, as a run of their triangles.
    struct Range {
        osg::ref_ptr<const osg::StateSet> look;
        osg::ref_ptr<osg::DrawElementsUInt> triangles;
    };

    // Brings the arrays up to the markers taken: all built again when markers came or their looks
    // changed, else the corners of those gone taken out and of those moved or coloured rewritten
    // in place.
    void TakeBuiltState() const;
    // Whether the markers taken are those built but some that left, in the same order and looks;
    // if so the corners and triangles of those that left are taken out of the arrays.
    bool DropMarkersGone() const;
    void Rebuild() const;
    void PlaceCorners(size_t index) const;

    mutable std::vector<Built> m_built;
    // Where each marker's corners start in the arrays.
    mutable std::vector<unsigned int> m_firstCorner;
    mutable std::vector<Range> m_ranges;
    osg::ref_ptr<osg::Vec3Array> m_vertices;
    osg::ref_ptr<osg::Vec3Array> m_normals;
    // A byte per channel, as the frame buffer holds them.
    osg::ref_ptr<osg::Vec4ubArray> m_colors;
};
