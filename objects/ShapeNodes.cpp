// Scene pieces shared by the objects drawn as solid shapes.
#include "objects/ShapeNodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <osg/TriangleIndexFunctor>

#include "objects/FramePortions.h"
#include "objects/MarkerBatch.h"

osg::Quat RotationFromZAxis(const osg::Vec3f& direction) {
    const float length = direction.length();
    if (length == 0.0f)
        return osg::Quat();
    // Rounding may put the cosine a little beyond ±1, where acos has no value.
    const double angle = std::acos(std::clamp(direction.z() / length, -1.0f, 1.0f));
    if (std::fabs(angle) <= 1e-6)
        return osg::Quat();
    // Along −z the axis vanishes and makeRotate answers the identity.
    osg::Quat rotation;
    rotation.makeRotate(angle, osg::Vec3f(-direction.y(), direction.x(), 0.0f));
    return rotation;
}

void SetRenderBinByAlpha(osg::StateSet& stateSet, const osg::Vec4f& color) {
    const int hint = color.a() < 1.0f ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN;
    if (stateSet.getRenderingHint() != hint)
        stateSet.setRenderingHint(hint);
}

osg::ref_ptr<osg::ShapeDrawable> MakeShapeDrawable(osg::Shape* shape, const osg::Vec4f& color) {
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(1.0f);
    osg::ref_ptr<osg::ShapeDrawable> drawable = new osg::ShapeDrawable(shape, hints.get());
    drawable->setColor(color);
    return drawable;
}

namespace {

// Collects the corners of each triangle a geometry draws.
struct TriangleCollector {
    std::vector<unsigned int>* indices = nullptr;
    void operator()(unsigned int a, unsigned int b, unsigned int c) {
        indices->insert(indices->end(), {a, b, c});
    }
};

} // namespace

std::vector<unsigned int> TriangleIndices(const osg::Geometry& geometry) {
    std::vector<unsigned int> indices;
    osg::TriangleIndexFunctor<TriangleCollector> collector;
    collector.indices = &indices;
    geometry.accept(collector);
    return indices;
}

namespace {

// The arrays that hold a value per corner.
std::vector<osg::Array*> CornerArrays(osg::Geometry& geometry) {
    std::vector<osg::Array*> arrays{geometry.getVertexArray()};
    for (osg::Array* array : {geometry.getNormalArray(), geometry.getColorArray()})
        arrays.push_back(array);
    for (osg::Array* array : geometry.getTexCoordArrayList())
        arrays.push_back(array);
    std::vector<osg::Array*> perCorner;
    for (osg::Array* array : arrays)
        if (array && array->getBinding() == osg::Array::BIND_PER_VERTEX)
            perCorner.push_back(array);
    return perCorner;
}

// The tessellation's strips repeat the corners where they meet (a sphere's rows each have their
// own copy of the ring they share). Each corner alike in every array is kept once, so that the
// renderer transforms it once per draw; the triangles are renumbered to match.
void WeldEqualCorners(osg::Geometry& geometry, std::vector<unsigned int>& indices) {
    if (!geometry.getVertexArray())
        return;
    const std::vector<osg::Array*> arrays = CornerArrays(geometry);
    const unsigned int count = geometry.getVertexArray()->getNumElements();
    std::map<std::string, unsigned int> keptByValue;
    std::vector<unsigned int> renumbered(count);
    std::vector<unsigned int> kept;
    for (unsigned int corner = 0; corner < count; ++corner) {
        std::string value;
        for (const osg::Array* array : arrays)
            value.append(static_cast<const char*>(array->getDataPointer(corner)),
                         array->getElementSize());
        const auto found = keptByValue.emplace(value, static_cast<unsigned int>(kept.size()));
        if (found.second)
            kept.push_back(corner);
        renumbered[corner] = found.first->second;
    }
    for (osg::Array* array : arrays) {
        std::vector<char> values;
        for (unsigned int corner : kept) {
            const auto* bytes = static_cast<const char*>(array->getDataPointer(corner));
            values.insert(values.end(), bytes, bytes + array->getElementSize());
        }
        array->resizeArray(static_cast<unsigned int>(kept.size()));
        std::memcpy(const_cast<GLvoid*>(array->getDataPointer()), values.data(), values.size());
        array->dirty();
    }
    for (unsigned int& index : indices)
        index = renumbered[index];
}

// A shape tessellated into several sets (a sphere by rows, a cylinder by side and caps) draws as
// one list of triangles: one draw call instead of one per set, for every object drawn with it.
void MergeIntoOneTriangleSet(osg::Geometry& geometry) {
    std::vector<unsigned int> indices = TriangleIndices(geometry);
    WeldEqualCorners(geometry, indices);
    geometry.removePrimitiveSet(0, geometry.getNumPrimitiveSets());
    geometry.addPrimitiveSet(
        new osg::DrawElementsUInt(GL_TRIANGLES, indices.begin(), indices.end()));
}

// Points are many and small: their markers are tessellated more coarsely than lines.
osg::ShapeDrawable* MakeUnitShapePrototype(UnitShape shape) {
    osg::ref_ptr<osg::Shape> unit;
    float detail = 1.0f;
    switch (shape) {
    case UnitShape::MarkerSphere:
        unit = new osg::Sphere(osg::Vec3f(), 1.0f);
        detail = 0.5f;
        break;
    case UnitShape::MarkerBox:
        unit = new osg::Box(osg::Vec3f(), 2.0f);
        detail = 0.5f;
        break;
    case UnitShape::Cylinder:
        unit = new osg::Cylinder(osg::Vec3f(), 1.0f, 1.0f);
        break;
    }
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(detail);
    osg::ref_ptr<osg::ShapeDrawable> drawable = new osg::ShapeDrawable(unit.get(), hints.get());
    MergeIntoOneTriangleSet(*drawable);
    // Kept for the whole run: released at exit, it could outlive the graphics state it refers to.
    return drawable.release();
}

} // namespace

osg::ref_ptr<osg::ShapeDrawable> MakeUnitShapeDrawable(UnitShape shape, const osg::Vec4f& color) {
    static osg::ShapeDrawable* const prototypes[] = {
        MakeUnitShapePrototype(UnitShape::MarkerSphere),
        MakeUnitShapePrototype(UnitShape::MarkerBox), MakeUnitShapePrototype(UnitShape::Cylinder)};
    const osg::ShapeDrawable& prototype = *prototypes[static_cast<int>(shape)];
    // Box markers are many: a frame draws them together (see MarkerBatch).
    osg::ref_ptr<osg::ShapeDrawable> drawable =
        shape == UnitShape::MarkerBox
            ? new BatchedMarker(prototype, osg::CopyOp::SHALLOW_COPY)
            : new osg::ShapeDrawable(prototype, osg::CopyOp::SHALLOW_COPY);
    drawable->setColorArray(new osg::Vec4Array(osg::Array::BIND_OVERALL, 1));
    drawable->setColor(color);
    // A display list would copy the shared shape once per object into the driver (about 12 KB a
    // marker sphere) and cost the first frame its compiling, while drawing no faster from it.
    drawable->setUseDisplayList(false);
    drawable->setDrawCallback(PortionCountingDraw());
    return drawable;
}
