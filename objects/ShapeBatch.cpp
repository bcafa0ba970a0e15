// ShapeBatch: taking the shapes in view during the cull, and drawing their triangles, placed and
// coloured beforehand, with each look's state.
#include "objects/ShapeBatch.h"

#include <algorithm>

#include <osg/CullFace>

#include "objects/BatchPass.h"
#include "objects/ShapeNodes.h"

namespace {

// Texturing switched off, as an object without a texture file has it, counts as none.
bool HasNoTextures(const osg::StateSet& look) {
    if (!look.getTextureAttributeList().empty())
        return false;
    for (const osg::StateSet::ModeList& modes : look.getTextureModeList())
        for (const auto& mode : modes)
            if (mode.second & osg::StateAttribute::ON)
                return false;
    return true;
}

// A state set the batch draws: in the batch's own bin (not among the see-through objects, which
// are sorted by depth), without textures (the batch has no texture coordinates).
bool DrawsInBatch(const osg::StateSet* set) {
    return set &&
           (set->getRenderBinMode() == osg::StateSet::INHERIT_RENDERBIN_DETAILS ||
            set->getBinNumber() == 0) &&
           HasNoTextures(*set);
}

// The look that the state graph adds to the batch's, which it lies below; false when it adds
// more state sets than a look holds, or one the batch does not draw.
bool LookBelow(const osgUtil::StateGraph* batchState, const osgUtil::StateGraph* state,
               ShapeLook& look) {
    look.fill(nullptr);
    size_t depth = 0;
    for (; state != batchState; state = state->_parent) {
        if (!state || depth == look.size() || !DrawsInBatch(state->getStateSet()))
            return false;
        look[depth++] = state->getStateSet();
    }
    std::reverse(look.begin(), look.begin() + depth);
    return true;
}

bool Alike(const osg::StateSet* a, const osg::StateSet* b) {
    return a == b || (a && b && a->compare(*b, true) == 0);
}

template <class Look> bool Alike(const Look& first, const ShapeLook& second) {
    for (size_t i = 0; i < second.size(); ++i)
        if (!Alike(first[i].get(), second[i]))
            return false;
    return true;
}

} // namespace

void BatchedShape::accept(osg::NodeVisitor& visitor) {
    if (!PassedByOrTaken<ShapeBatch>(*this, visitor))
        osg::ShapeDrawable::accept(visitor);
}

ShapeBatch::ShapeBatch()
    : m_vertices(new osg::Vec3Array), m_normals(new osg::Vec3Array),
      m_colors(new osg::Vec4ubArray(osg::Array::BIND_PER_VERTEX)) {
    setName("Shapes");
    setDataVariance(osg::Object::DYNAMIC);
    setSupportsDisplayList(false);
    setUseDisplayList(false);
    setUseVertexBufferObjects(false);
    setCullingActive(false);
    setVertexArray(m_vertices.get());
    setNormalArray(m_normals.get(), osg::Array::BIND_PER_VERTEX);
    setColorArray(m_colors.get());
    // The shapes are closed and opaque: their back faces lie hidden behind their front faces, and
    // the renderer need not set them up at all.
    getOrCreateStateSet()->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK),
                                                osg::StateAttribute::ON);
}

// A shape is taken when only its object's nodes add to the state the batch stands in, and their
// look is one the batch draws.
bool ShapeBatch::Take(BatchedShape& shape, osgUtil::CullVisitor& cull) {
    const BatchPass<ShapeBatch>& pass = BatchPass<ShapeBatch>::Current();
    ShapeLook look;
    if (!pass.Holds(cull) || shape.getStateSet() ||
        !LookBelow(pass.state, cull.getCurrentStateGraph(), look))
        return false;
    if (OutOfView(shape, cull))
        return true;
    pass.batch->m_entries.push_back({&shape, cull.getModelViewMatrix(), look});
    return true;
}

// Compared in place, so that a frame whose shapes stay copies nothing.
void ShapeBatch::TakeBuiltState() const {
    const osg::Matrixd toBatch = osg::Matrixd::inverse(*m_modelView);
    bool same = m_built.size() == m_entries.size();
    for (size_t i = 0; same && i < m_entries.size(); ++i)
        same = m_entries[i].shape.get() == m_built[i].shape.get() &&
               m_entries[i].look == m_built[i].look &&
               m_entries[i].shape->getColor() == m_built[i].color;
    if (!same || !LooksStayAlike()) {
        m_built.clear();
        m_built.reserve(m_entries.size());
        for (const ShapeEntry& entry : m_entries)
            m_built.push_back({entry.shape.get(), entry.look, *entry.modelView * toBatch,
                               entry.shape->getColor()});
        Rebuild();
        return;
    }
    bool moved = false;
    for (size_t i = 0; i < m_built.size(); ++i) {
        const osg::Matrix place = *m_entries[i].modelView * toBatch;
        if (place == m_built[i].place)
            continue;
        m_built[i].place = place;
        PlaceCorners(i);
        moved = true;
    }
    if (moved)
        for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals)})
            array->dirty();
}

// A state set changed in place (an object given another colour) can part a shape from the run
// it shares with others.
bool ShapeBatch::LooksStayAlike() const {
    const ShapeLook* lastAlike = nullptr;
    const Range* lastRange = nullptr;
    for (size_t i = 0; i < m_built.size(); ++i) {
        const Range& range = m_ranges[m_rangeOf[i]];
        const ShapeLook& look = m_built[i].look;
        if (lastAlike && *lastAlike == look && lastRange == &range)
            continue;
        if (!Alike(range.look, look))
            return false;
        lastAlike = &look;
        lastRange = &range;
    }
    return true;
}

// Each shape's corners follow one another, and its triangles the run of its look.
void ShapeBatch::Rebuild() const {
    m_vertices->clear();
    m_normals->clear();
    m_colors->clear();
    m_firstCorner.clear();
    m_rangeOf.clear();
    m_ranges.clear();
    // The shapes share a few unit shapes: their triangles are looked up once per shape.
    std::vector<std::pair<const osg::Array*, std::vector<unsigned int>>> shapes;
    auto trianglesOf = [&shapes](const BatchedShape& shape) -> const std::vector<unsigned int>& {
        const osg::Array* corners = shape.getVertexArray();
        for (const auto& known : shapes)
            if (known.first == corners)
                return known.second;
        shapes.emplace_back(corners, TriangleIndices(shape));
        return shapes.back().second;
    };
    // Runs found and sized first, so that a large construction's arrays hold no room to spare.
    unsigned int cornerCount = 0;
    std::vector<unsigned int> rangeSizes;
    m_rangeOf.reserve(m_built.size());
    for (const Built& built : m_built) {
        const osg::Array* corners = built.shape->getVertexArray();
        cornerCount += corners ? corners->getNumElements() : 0;
        if (m_ranges.empty() || !Alike(m_ranges.back().look, built.look)) {
            m_ranges.push_back({{built.look[0], built.look[1]}, nullptr});
            rangeSizes.push_back(0);
        }
        m_rangeOf.push_back(static_cast<unsigned int>(m_ranges.size() - 1));
        rangeSizes.back() += static_cast<unsigned int>(trianglesOf(*built.shape).size());
    }
    for (size_t r = 0; r < m_ranges.size(); ++r) {
        m_ranges[r].triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
        m_ranges[r].triangles->reserve(rangeSizes[r]);
    }
    for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals), AsArray(m_colors)})
        array->reserveArray(cornerCount);
    m_firstCorner.reserve(m_built.size());
    for (size_t i = 0; i < m_built.size(); ++i) {
        const Built& built = m_built[i];
        const osg::Array* corners = built.shape->getVertexArray();
        const unsigned int first = static_cast<unsigned int>(m_vertices->size());
        const unsigned int count = corners ? corners->getNumElements() : 0;
        m_firstCorner.push_back(first);
        m_vertices->resize(first + count);
        m_normals->resize(first + count);
        m_colors->resize(first + count, ColorBytes(built.color));
        PlaceCorners(i);
        osg::DrawElementsUInt& triangles = *m_ranges[m_rangeOf[i]].triangles;
        for (unsigned int index : trianglesOf(*built.shape))
            triangles.push_back(first + index);
    }
    for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals), AsArray(m_colors)})
        array->dirty();
}

// The unit shape's corners placed and its normals turned. A shape is scaled alike across its
// axis (a marker alike in all three): each of its normals lies along that axis or across it, so
// the place turns it as it turns the shape, and it is only made unit length again.
void ShapeBatch::PlaceCorners(size_t index) const {
    const Built& built = m_built[index];
    const auto* corners = dynamic_cast<const osg::Vec3Array*>(built.shape->getVertexArray());
    const auto* normals = dynamic_cast<const osg::Vec3Array*>(built.shape->getNormalArray());
    if (!corners)
        return;
    const unsigned int first = m_firstCorner[index];
    for (size_t c = 0; c < corners->size(); ++c) {
        (*m_vertices)[first + c] = (*corners)[c] * built.place;
        osg::Vec3 normal = normals && c < normals->size()
                               ? osg::Matrix::transform3x3((*normals)[c], built.place)
                               : osg::Vec3(0, 0, 1);
        normal.normalize();
        (*m_normals)[first + c] = normal;
    }
}

// Each look's shapes are drawn with its state sets and the batch's own (the frame applies the
// batch's own state without keeping it for a state pushed later), which are then left again.
void ShapeBatch::drawImplementation(osg::RenderInfo& renderInfo) const {
    BatchPass<ShapeBatch>::Close(*this);
    if (!m_checked) {
        TakeBuiltState();
        m_checked = true;
    }
    if (m_ranges.empty())
        return;
    osg::State& state = *renderInfo.getState();
    state.getCurrentVertexArrayState()->setVertexBufferObjectSupported(false);
    for (const Range& range : m_ranges) {
        size_t pushed = 0;
        for (const auto& set : range.look)
            if (set.valid()) {
                state.pushStateSet(set.get());
                ++pushed;
            }
        state.pushStateSet(getStateSet());
        state.apply();
        drawVertexArraysImplementation(renderInfo);
        range.triangles->draw(state, false);
        for (size_t i = 0; i <= pushed; ++i)
            state.popStateSet();
    }
    state.apply();
}
