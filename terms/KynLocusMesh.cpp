// KynLocus: the scene subgraph built once by Realize, the mesh made from the sample grid (a tube
// around a curve, triangles through a surface, smooth normals, jump detection), and the ribbons
// along a curve that intersection points cut.
#include <cmath>
#include <cstdint>

#include <osg/Math>
#include <osg/Vec3>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/ShapeNodes.h"
#include "terms/KynLocus.h"

namespace {

// Half-width vectors of the ribbons: one pass along z when realized, then, for a curve that an
// intersection point cuts, one along z and one along y so that lines in either plane hit it.
const osg::Vec3f FirstRibbonShift(0.0f, 0.0f, 0.1f);
const osg::Vec3f RibbonShifts[] = {{0.0f, 0.0f, 0.01f}, {0.0f, 0.01f, 0.0f}};

// Sample ranges of the eight ribbons of a pass, as fractions of the sample count: piece k runs
// from entry k up to entry k + 1. Piece 0 holds the first eighth, piece 7 the whole curve, the
// pieces between are empty.
const int PieceBoundEighths[] = {0, 1, 0, 0, 0, 0, 0, 0, 8};

// A flat ribbon of half-width |shift| along the samples from..to (excluded): one triangle strip
// per run of consecutive valid samples, so that no ribbon bridges a gap in the curve.
osg::ref_ptr<osg::Geode> MakeRibbon(const KynLocus::Row& samples, const std::vector<bool>& valid,
                                    size_t from, size_t to, const osg::Vec3f& shift) {
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    size_t runStart = 0;
    auto closeRun = [&]() {
        const size_t runLength = vertices->size() - runStart;
        if (runLength >= 4)
            geometry->addPrimitiveSet(new osg::DrawArrays(osg::PrimitiveSet::TRIANGLE_STRIP,
                                                          static_cast<GLint>(runStart),
                                                          static_cast<GLsizei>(runLength)));
        runStart = vertices->size();
    };
    for (size_t s = from; s < to && s < samples.size(); ++s) {
        if (s < valid.size() && valid[s]) {
            vertices->push_back(samples[s] + shift);
            vertices->push_back(samples[s] - shift);
        } else {
            closeRun();
        }
    }
    closeRun();
    geometry->setVertexArray(vertices.get());
    osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array(1);
    (*colours)[0].set(1.0f, 1.0f, 0.0f, 1.0f);
    geometry->setColorArray(colours.get(), osg::Array::BIND_OVERALL);
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(1);
    (*normals)[0].set(0.0f, -1.0f, 0.0f);
    geometry->setNormalArray(normals.get(), osg::Array::BIND_OVERALL);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(geometry.get());
    return geode;
}

// The eight ribbons of one pass, two under each of the four leaf groups.
void AddRibbonPass(osg::Group* const (&leaves)[4], const KynLocus::Row& samples,
                   const std::vector<bool>& valid, const osg::Vec3f& shift) {
    const size_t count = samples.size();
    for (size_t k = 0; k < 8; ++k) {
        const size_t from = PieceBoundEighths[k] * count / 8;
        const size_t to = PieceBoundEighths[k + 1] * count / 8;
        leaves[k / 2]->addChild(MakeRibbon(samples, valid, from, to, shift).get());
    }
}

osg::Group* AddGroup(osg::Group& parent) {
    osg::ref_ptr<osg::Group> group = new osg::Group;
    parent.addChild(group.get());
    return group.get();
}

osg::Vec3f Normalized(osg::Vec3f v) {
    v.normalize();
    return v;
}

} // namespace

void KynLocus::Realize() {
    m_MeshGeometry = new osg::Geometry;
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_shapeNode = geode;
    m_sceneNode = geode;
    m_DriverDependents.clear();
    m_Driver2Dependents.clear();

    Einstellungen& settings = GlobalSettings();
    auto useCurveStyle = [&]() {
        SetColorVec4(settings.Vec4Values["Ortslinienfarbe"]);
        m_size = static_cast<float>(settings.DoubleValues["Ortsliniengr"]);
    };
    if (m_kind == INTERSECTION_LINE) {
        if (!m_parents.empty())
            m_parents[0]->SetIntersectionTarget(true);
        useCurveStyle();
    } else {
        BindDrivers();
        if (m_IsCurve && !m_Loaded) {
            m_Count = 200;
            m_StartX = m_StartY = -20.1f;
            m_DX = m_DY = 0.2f;
            useCurveStyle();
        }
        CollectDependents();
    }
    const bool sampled = Sample(false);
    if (m_IsCurve)
        BuildPieceGroup(true);

    m_ColourArray = new osg::Vec4Array(1);
    m_MeshGeometry->setColorArray(m_ColourArray.get(), osg::Array::BIND_OVERALL);
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    BuildMesh(false);
    m_MeshGeometry->setUseDisplayList(false);
    geode->addDrawable(m_MeshGeometry.get());

    m_MeshClipNode = new osg::ClipNode;
    SetClipSize(m_Clipping);

    m_Busy = false;
    if (sampled)
        LeaveBatch();

    m_shadowReceiverNode = geode;
    m_MeshClipNode->addChild(geode.get());
    OwnGroup()->addChild(m_MeshClipNode.get());
    OwnGroup()->setStateSet(OwnStateSet());
    MoveMaterialTo(*geode);
    FinishRealize(WithLabel);
}

void KynLocus::BuildPieceGroup(bool firstBuild) {
    m_PieceGroup = new osg::Group;
    const std::vector<bool> noValidity;
    const std::vector<bool>& valid = m_Validity.empty() ? noValidity : m_Validity[0];
    if (firstBuild) {
        osg::Group* const leaves[4] = {AddGroup(*m_PieceGroup), AddGroup(*m_PieceGroup),
                                       AddGroup(*m_PieceGroup), AddGroup(*m_PieceGroup)};
        AddRibbonPass(leaves, m_CentreLine, valid, FirstRibbonShift);
        return;
    }
    for (const osg::Vec3f& shift : RibbonShifts) {
        osg::Group* first = AddGroup(*m_PieceGroup);
        osg::Group* second = AddGroup(*m_PieceGroup);
        osg::Group* const leaves[4] = {AddGroup(*first), AddGroup(*first), AddGroup(*second),
                                       AddGroup(*second)};
        AddRibbonPass(leaves, m_CentreLine, valid, shift);
    }
}

// Six more rows around the sampled row, 60 degrees apart, with row 6 on row 0 so that the tube
// closes. The frame (B, A) is carried from sample to sample so that it turns with the curve
// without twisting.
void KynLocus::BuildTube() {
    if (m_Positions.size() != 1)
        return;
    const Row centre = m_Positions[0];
    const std::vector<bool> valid = m_Validity[0];
    m_Positions.resize(7);
    m_Normals.resize(7);
    m_Validity.resize(7);
    const size_t n = centre.size();
    const float angleStep = static_cast<float>(osg::PI / 3.0);
    osg::Vec3f a(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        // A single sample has no tangent; its tube shrinks to the point.
        osg::Vec3f d;
        if (i + 1 < n)
            d = centre[i + 1] - centre[i];
        else if (i > 0)
            d = centre[i] - centre[i - 1];
        osg::Vec3f b = d ^ a;
        for (const osg::Vec3f& axis : {osg::X_AXIS, osg::Y_AXIS, osg::Z_AXIS})
            if (b.length2() < 1e-7f)
                b = d ^ axis;
        a = Normalized(b ^ d);
        b = Normalized(b);
        for (size_t k = 1; k <= 6; ++k) {
            const float angle = static_cast<float>(k) * angleStep;
            m_Positions[k].push_back(centre[i] +
                                     (b * std::cos(angle) + a * std::sin(angle)) * m_size);
            m_Normals[k].push_back(osg::Vec3f());
            m_Validity[k].push_back(valid[i]);
        }
        m_Positions[0][i] = centre[i] + b * m_size;
    }
}

// The normal of a valid grid point: the normalized sum of the cross products of its edges to
// the valid neighbours, taken around the point. Invalid points keep what they hold.
void KynLocus::ComputeNormals() {
    const size_t rows = m_Positions.size();
    for (size_t j = 0; j < rows; ++j) {
        const size_t n = m_Positions[j].size();
        for (size_t i = 0; i < n; ++i) {
            if (!m_Validity[j][i])
                continue;
            const osg::Vec3f& p = m_Positions[j][i];
            auto edge = [&](size_t row, size_t column, osg::Vec3f& out) {
                if (row >= rows || column >= m_Positions[row].size() || !m_Validity[row][column])
                    return false;
                out = m_Positions[row][column] - p;
                return true;
            };
            osg::Vec3f up, right, down, left;
            const bool hasUp = j > 0 && edge(j - 1, i, up);
            const bool hasRight = edge(j, i + 1, right);
            const bool hasDown = edge(j + 1, i, down);
            const bool hasLeft = i > 0 && edge(j, i - 1, left);
            osg::Vec3f sum;
            if (hasUp && hasRight)
                sum += up ^ right;
            if (hasRight && hasDown)
                sum += right ^ down;
            if (hasDown && hasLeft)
                sum += down ^ left;
            if (hasLeft && hasUp)
                sum += left ^ up;
            m_Normals[j][i] = Normalized(sum);
        }
    }
}

// The mesh from the grid: vertex j·n + i is grid point (j, i). A full update (not the first build)
// also sets the texture coordinates and, with jump detection on, drops triangles with an edge
// along a row or column of Sprunggroesse or more.
void KynLocus::BuildMesh(bool fullUpdate) {
    if (m_IsCurve)
        BuildTube();
    ComputeNormals();

    const size_t rows = m_Positions.size();
    const size_t n = rows ? m_Positions[0].size() : 0;
    const size_t size = rows * n;
    osg::ref_ptr<osg::Vec3Array> vertices =
        dynamic_cast<osg::Vec3Array*>(m_MeshGeometry->getVertexArray());
    osg::ref_ptr<osg::Vec3Array> normals =
        dynamic_cast<osg::Vec3Array*>(m_MeshGeometry->getNormalArray());
    if (!vertices.valid() || !normals.valid()) {
        vertices = new osg::Vec3Array;
        normals = new osg::Vec3Array;
    }
    vertices->resize(size);
    normals->resize(size);
    for (size_t j = 0; j < rows; ++j)
        for (size_t i = 0; i < n; ++i) {
            (*vertices)[j * n + i] = m_Positions[j][i];
            (*normals)[j * n + i] = m_Normals[j][i];
        }

    if (fullUpdate) {
        osg::ref_ptr<osg::Vec2Array> texCoords =
            dynamic_cast<osg::Vec2Array*>(m_MeshGeometry->getTexCoordArray(0));
        if (!texCoords.valid())
            texCoords = new osg::Vec2Array;
        texCoords->resize(size);
        const float rowStep = rows ? 1.0f / static_cast<float>(rows) : 0.0f;
        const float columnStep = n ? 1.0f / static_cast<float>(n) : 0.0f;
        float s = 0.0f;
        for (size_t j = 0; j < rows; ++j, s += rowStep) {
            float t = 0.0f;
            for (size_t i = 0; i < n; ++i, t += columnStep)
                (*texCoords)[j * n + i].set(s, t);
        }
        texCoords->dirty();
        m_MeshGeometry->setTexCoordArray(0, texCoords.get(), osg::Array::BIND_PER_VERTEX);
    }

    if (!m_TriangleSet.valid()) {
        m_TriangleSet = new osg::DrawElementsUInt(osg::PrimitiveSet::TRIANGLES);
        m_MeshGeometry->addPrimitiveSet(m_TriangleSet.get());
    }
    m_TriangleSet->clear();
    const bool jumps = fullUpdate && m_Sprung;
    const float jump2 = static_cast<float>(static_cast<std::int64_t>(m_Sprunggroesse) *
                                           static_cast<std::int64_t>(m_Sprunggroesse));
    auto valid = [&](size_t j, size_t i) { return m_Validity[j][i]; };
    auto longEdge = [&](size_t j1, size_t i1, size_t j2, size_t i2) {
        return jumps && (m_Positions[j1][i1] - m_Positions[j2][i2]).length2() >= jump2;
    };
    auto add = [&](size_t j, size_t i) { m_TriangleSet->push_back(j * n + i); };
    for (size_t j = 0; j + 1 < rows; ++j)
        for (size_t i = 0; i + 1 < n; ++i) {
            if (valid(j, i) && valid(j, i + 1) && valid(j + 1, i) && !longEdge(j, i, j, i + 1) &&
                !longEdge(j, i, j + 1, i)) {
                add(j, i), add(j, i + 1), add(j + 1, i);
            }
            if (valid(j, i + 1) && valid(j + 1, i + 1) && valid(j + 1, i) &&
                !longEdge(j + 1, i + 1, j + 1, i) && !longEdge(j + 1, i + 1, j, i + 1)) {
                add(j, i + 1), add(j + 1, i + 1), add(j + 1, i);
            }
        }
    // Nothing to draw: one degenerate triangle at the origin keeps the geometry well-formed.
    if (m_TriangleSet->empty()) {
        if (vertices->size() < 3) {
            vertices->resize(3);
            normals->resize(3);
        }
        for (size_t k = 0; k < 3; ++k) {
            (*vertices)[k] = osg::Vec3f();
            (*normals)[k] = osg::Vec3f();
            m_TriangleSet->push_back(k);
        }
    }

    vertices->dirty();
    normals->dirty();
    m_MeshGeometry->setVertexArray(vertices.get());
    m_MeshGeometry->setNormalArray(normals.get(), osg::Array::BIND_PER_VERTEX);
    m_TriangleSet->dirty();
    (*m_ColourArray)[0] = m_color;
    m_ColourArray->dirty();
    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    m_MeshGeometry->dirtyBound();
    m_MeshGeometry->dirtyDisplayList();
}
