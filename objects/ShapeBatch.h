// ShapeBatch: the unit shapes that a frame's cull found in view (the box markers of points, the
// cylinders of lines), drawn together from one array per look instead of one draw with a matrix
// and a state of its own per shape. Each shape stays a drawable of the scene library below its
// object's transform, so picking, bounds and writing the scene are the library's own; only its
// drawing comes here.
#pragma once

#include <array>
#include <vector>

#include <osg/Geometry>
#include <osg/ShapeDrawable>

#include "objects/BatchPass.h"

// A shape that hands itself to the shape batch of the frame whose cull reaches it, where it draws
// with nothing but its object's look; elsewhere (a shadow, a look with textures, a see-through
// colour, a scene without a batch) it draws itself.
class BatchedShape : public osg::ShapeDrawable {
public:
    BatchedShape(const osg::ShapeDrawable& shape, const osg::CopyOp& copy)
        : osg::ShapeDrawable(shape, copy) {}

    using osg::ShapeDrawable::accept;
    void accept(osg::NodeVisitor& visitor) override;
};

// The state sets that the nodes between the batch and a shape add, outermost first: an object's
// group, and the transform that places its shape. Unused places are null.
using ShapeLook = std::array<const osg::StateSet*, 2>;

// A shape taken in a cull: where it stood, and its look.
struct ShapeEntry {
    osg::ref_ptr<BatchedShape> shape;
    osg::ref_ptr<const osg::RefMatrix> modelView;
    ShapeLook look;
};

class ShapeBatch : public PassBatch<ShapeBatch, ShapeEntry> {
public:
    ShapeBatch();

    void drawImplementation(osg::RenderInfo& renderInfo) const override;

    // Takes the shape into the batch of the cull's pass; false when the shape must draw itself.
    static bool Take(BatchedShape& shape, osgUtil::CullVisitor& cull);

    // Shapes taken in the last cull.
    size_t ShapeCount() const { return m_entries.size(); }
    // Runs of shapes drawn with one look in the last frame.
    size_t LookCount() const { return m_ranges.size(); }

private:
    // What the corners were built from, per shape; held, so that a shape made where a deleted
    // one stood is not taken for it.
    struct Built {
        osg::ref_ptr<const BatchedShape> shape;
        ShapeLook look;
        osg::Matrix place;
        osg::Vec4 color;
    };
    // The shapes drawn with one look, as a run of their triangles. Objects of the same colour
    // each have state sets of their own alike in all they hold: they share a run, drawn with the
    // state sets of its first shape.
    struct Range {
        std::array<osg::ref_ptr<const osg::StateSet>, 2> look;
        osg::ref_ptr<osg::DrawElementsUInt> triangles;
    };

    // Brings the arrays up to the shapes taken: all built again when the shapes, their looks or
    // colours changed, else the corners of those moved rewritten in place.
    void TakeBuiltState() const;
    bool LooksStayAlike() const;
    void Rebuild() const;
    void PlaceCorners(size_t index) const;

    mutable std::vector<Built> m_built;
    // Where each shape's corners start in the arrays, and the run it is drawn in.
    mutable std::vector<unsigned int> m_firstCorner;
    mutable std::vector<unsigned int> m_rangeOf;
    mutable std::vector<Range> m_ranges;
    osg::ref_ptr<osg::Vec3Array> m_vertices;
    osg::ref_ptr<osg::Vec3Array> m_normals;
    // A byte per channel, as the frame buffer holds them.
    osg::ref_ptr<osg::Vec4ubArray> m_colors;
};
