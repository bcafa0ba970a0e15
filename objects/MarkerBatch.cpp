// MarkerBatch: taking the markers in view during the cull, and drawing their triangles, placed
// and coloured beforehand, with each look's state.
#include "objects/MarkerBatch.h"

#include <algorithm>

#include "objects/BatchPass.h"
#include "objects/FramePortions.h"
#include "objects/ShapeNodes.h"
#include "objects/SharedStateSets.h"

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

// A look the batch draws: in the batch's own bin (not among the see-through objects, which are
// sorted by depth), without textures (the batch has no texture coordinates).
bool DrawsInBatch(const osg::StateSet* look) {
    return look &&
           (look->getRenderBinMode() == osg::StateSet::INHERIT_RENDERBIN_DETAILS ||
            look->getBinNumber() == 0) &&
           HasNoTextures(*look);
}

} // namespace

void BatchedMarker::accept(osg::NodeVisitor& visitor) {
    if (!PassedByOrTaken<MarkerBatch>(*this, visitor))
        osg::ShapeDrawable::accept(visitor);
}

MarkerBatch::MarkerBatch()
    : m_vertices(new osg::Vec3Array), m_normals(new osg::Vec3Array),
      m_colors(new osg::Vec4ubArray(osg::Array::BIND_PER_VERTEX)) {
    setName("Markers");
    setDataVariance(osg::Object::DYNAMIC);
    setSupportsDisplayList(false);
    setUseDisplayList(false);
    setUseVertexBufferObjects(false);
    setCullingActive(false);
    setVertexArray(m_vertices.get());
    setNormalArray(m_normals.get(), osg::Array::BIND_PER_VERTEX);
    setColorArray(m_colors.get());
    // The markers are closed and opaque: their back faces lie hidden behind their front faces, and
    // the renderer need not set them up at all.
    getOrCreateStateSet()->setAttributeAndModes(SharedBackFaceCulling(), osg::StateAttribute::ON);
}

// A marker is taken when only its point's group adds to the state the batch stands in, and that
// look is one the batch draws.
bool MarkerBatch::Take(BatchedMarker& marker, osgUtil::CullVisitor& cull) {
    const BatchPass<MarkerBatch>& pass = BatchPass<MarkerBatch>::Current();
    if (!pass.Holds(cull) || marker.getStateSet())
        return false;
    const osgUtil::StateGraph* state = cull.getCurrentStateGraph();
    if (!state || state->_parent != pass.state || !DrawsInBatch(state->getStateSet()))
        return false;
    if (OutOfView(marker, cull))
        return true;
    pass.batch->m_entries.push_back({&marker, cull.getModelViewMatrix(), state->getStateSet()});
    return true;
}

// Compared in place, so that a frame whose markers stay copies nothing.
void MarkerBatch::TakeBuiltState() const {
    const osg::Matrixd toBatch = osg::Matrixd::inverse(*m_modelView);
    bool same = m_built.size() == m_entries.size();
    for (size_t i = 0; same && i < m_entries.size(); ++i)
        same = m_entries[i].piece.get() == m_built[i].marker.get() &&
               m_entries[i].look == m_built[i].look;
    if (!same && !DropMarkersGone()) {
        m_built.clear();
        for (const MarkerEntry& entry : m_entries)
            m_built.push_back({entry.piece.get(), entry.look, *entry.modelView * toBatch,
                               entry.piece->getColor()});
        Rebuild();
        return;
    }
    bool moved = false;
    for (size_t i = 0; i < m_built.size(); ++i) {
        const osg::Matrix place = *m_entries[i].modelView * toBatch;
        const osg::Vec4& color = m_entries[i].piece->getColor();
        if (place == m_built[i].place && color == m_built[i].color)
            continue;
        m_built[i].place = place;
        m_built[i].color = color;
        PlaceCorners(i);
        moved = true;
    }
    if (moved)
        for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals), AsArray(m_colors)})
            array->dirty();
}

// A deletion takes a few markers out of many: the corners of those that stay move up in the
// arrays as they are, and their triangles follow, instead of every marker being placed again.
bool MarkerBatch::DropMarkersGone() const {
    const std::optional<std::vector<bool>> staying =
        StayingInOrder(m_built, m_entries, [](const Built& built, const MarkerEntry& entry) {
            return built.marker.get() == entry.piece.get() && built.look == entry.look;
        });
    if (!staying)
        return false;
    const std::vector<bool>& stays = *staying;
    constexpr unsigned int Gone = ~0u;
    // Where each corner stands now, or that it is gone.
    std::vector<unsigned int> cornerNow(m_vertices->size(), Gone);
    unsigned int corners = 0;
    size_t kept = 0;
    for (size_t i = 0; i < m_built.size(); ++i) {
        if (!stays[i])
            continue;
        const unsigned int start = m_firstCorner[i];
        const unsigned int end = i + 1 < m_built.size()
                                     ? m_firstCorner[i + 1]
                                     : static_cast<unsigned int>(m_vertices->size());
        m_firstCorner[kept] = corners;
        for (unsigned int corner = start; corner < end; ++corner, ++corners) {
            (*m_vertices)[corners] = (*m_vertices)[corner];
            (*m_normals)[corners] = (*m_normals)[corner];
            (*m_colors)[corners] = (*m_colors)[corner];
            cornerNow[corner] = corners;
        }
        if (kept != i)
            m_built[kept] = m_built[i];
        ++kept;
    }
    m_built.resize(kept);
    m_firstCorner.resize(kept);
    m_vertices->resize(corners);
    m_normals->resize(corners);
    m_colors->resize(corners);
    // A triangle's corners belong to one marker: they go or stay together.
    for (const Range& range : m_ranges) {
        osg::DrawElementsUInt& triangles = *range.triangles;
        size_t written = 0;
        for (unsigned int corner : triangles)
            if (cornerNow[corner] != Gone)
                triangles[written++] = cornerNow[corner];
        triangles.resize(written);
        triangles.dirty();
    }
    m_ranges.erase(std::remove_if(m_ranges.begin(), m_ranges.end(),
                                  [](const Range& range) { return range.triangles->empty(); }),
                   m_ranges.end());
    for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals), AsArray(m_colors)})
        array->dirty();
    return true;
}

// Each marker's corners follow one another, and its triangles the run of its look.
void MarkerBatch::Rebuild() const {
    m_vertices->clear();
    m_normals->clear();
    m_colors->clear();
    m_firstCorner.clear();
    m_ranges.clear();
    // The markers share a few unit shapes: their triangles are looked up once per shape.
    std::vector<std::pair<const osg::Array*, std::vector<unsigned int>>> shapes;
    auto trianglesOf = [&shapes](const BatchedMarker& marker) -> const std::vector<unsigned int>& {
        const osg::Array* corners = marker.getVertexArray();
        for (const auto& shape : shapes)
            if (shape.first == corners)
                return shape.second;
        shapes.emplace_back(corners, TriangleIndices(marker));
        return shapes.back().second;
    };
    // Sized first, so that a large construction's arrays hold no room to spare.
    unsigned int cornerCount = 0;
    std::vector<unsigned int> rangeSizes;
    for (size_t i = 0; i < m_built.size(); ++i) {
        const osg::Array* corners = m_built[i].marker->getVertexArray();
        cornerCount += corners ? corners->getNumElements() : 0;
        if (i == 0 || m_built[i].look != m_built[i - 1].look)
            rangeSizes.push_back(0);
        rangeSizes.back() += static_cast<unsigned int>(trianglesOf(*m_built[i].marker).size());
    }
    for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals), AsArray(m_colors)})
        array->reserveArray(cornerCount);
    m_firstCorner.reserve(m_built.size());
    for (size_t i = 0; i < m_built.size(); ++i) {
        const Built& built = m_built[i];
        if (m_ranges.empty() || m_ranges.back().look != built.look) {
            m_ranges.push_back({built.look, new osg::DrawElementsUInt(GL_TRIANGLES)});
            m_ranges.back().triangles->reserve(rangeSizes[m_ranges.size() - 1]);
        }
        const osg::Array* corners = built.marker->getVertexArray();
        const unsigned int first = static_cast<unsigned int>(m_vertices->size());
        const unsigned int count = corners ? corners->getNumElements() : 0;
        m_firstCorner.push_back(first);
        m_vertices->resize(first + count);
        m_normals->resize(first + count);
        m_colors->resize(first + count);
        PlaceCorners(i);
        for (unsigned int index : trianglesOf(*built.marker))
            m_ranges.back().triangles->push_back(first + index);
    }
    for (osg::Array* array : {AsArray(m_vertices), AsArray(m_normals), AsArray(m_colors)})
        array->dirty();
}

// The unit shape's corners placed, its normals turned (and kept of unit length), and its colour.
void MarkerBatch::PlaceCorners(size_t index) const {
    const Built& built = m_built[index];
    const auto* corners = dynamic_cast<const osg::Vec3Array*>(built.marker->getVertexArray());
    const auto* normals = dynamic_cast<const osg::Vec3Array*>(built.marker->getNormalArray());
    if (!corners)
        return;
    const unsigned int first = m_firstCorner[index];
    const osg::Vec4ub color = ColorBytes(built.color);
    for (size_t c = 0; c < corners->size(); ++c) {
        (*m_vertices)[first + c] = (*corners)[c] * built.place;
        osg::Vec3 normal = normals && c < normals->size()
                               ? osg::Matrix::transform3x3((*normals)[c], built.place)
                               : osg::Vec3(0, 0, 1);
        normal.normalize();
        (*m_normals)[first + c] = normal;
        (*m_colors)[first + c] = color;
    }
}

// Each look's markers are drawn with its state and the batch's own (the frame applies the batch's
// own state without keeping it for a state pushed later), which are then left again.
void MarkerBatch::drawImplementation(osg::RenderInfo& renderInfo) const {
    BatchPass<MarkerBatch>::Close(*this);
    if (!m_checked) {
        TakeBuiltState();
        m_checked = true;
    }
    if (m_ranges.empty())
        return;
    osg::State& state = *renderInfo.getState();
    state.getCurrentVertexArrayState()->setVertexBufferObjectSupported(false);
    for (const Range& range : m_ranges) {
        state.pushStateSet(range.look.get());
        state.pushStateSet(getStateSet());
        state.apply();
        drawVertexArraysImplementation(renderInfo);
        DrawInPortions(*range.triangles, BatchedMarkerCornerWeight);
        state.popStateSet();
        state.popStateSet();
    }
    state.apply();
}
