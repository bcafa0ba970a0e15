// KynFlatSurface: building and editing the drawn polygon of flat objects, their render state and
// their texture.
#include "objects/KynFlatSurface.h"

#include <osg/LightModel>
#include <osg/ShadeModel>

#include "objects/ObjectFiles.h"

namespace {

// Keeps one geometry whose arrays are created in BuildPolygon and overwritten by ReshapePolygon,
// so a moved surface keeps its nodes. ArrayOf casts without a check, so the array types named in
// ReshapePolygon must be those BuildPolygon created. Texture changes wait as flags in m_texture
// until ApplyPendingTexturing carries them out. Without a polygon, before building or after
// release, reshaping and texturing do nothing.
template <typename ArrayT> ArrayT& ArrayOf(osg::Array* array) {
    return *static_cast<ArrayT*>(array);
}

} // namespace

osg::ref_ptr<osg::Vec2Array> KynFlatSurface::ScaledTexCoords() const {
    const size_t corners = m_polygon->getVertexArray()->getNumElements();
    osg::ref_ptr<osg::Vec2Array> pairs = new osg::Vec2Array(corners);
    for (size_t i = 0; i < corners && i < m_texture.coords.size(); ++i) {
        // A pair (1, 0.5) with repeat counts 3 and 2 becomes (3, 1).
        const osg::Vec2f& pair = m_texture.coords[i];
        (*pairs)[i].set(pair.x() * m_texture.repeatX, pair.y() * m_texture.repeatY);
    }
    return pairs;
}

void KynFlatSurface::PrepareTranslucentState() {
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    osg::ref_ptr<osg::LightModel> lightModel = new osg::LightModel;
    lightModel->setTwoSided(true);
    OwnStateSet()->setAttributeAndModes(lightModel.get(), osg::StateAttribute::ON);
    OwnStateSet()->setAttributeAndModes(new osg::ShadeModel(osg::ShadeModel::SMOOTH),
                                        osg::StateAttribute::ON);
}

void KynFlatSurface::BuildPolygon(const std::vector<osg::Vec3f>& corners,
                                  const osg::Vec3f& normal) {
    m_polygon = new osg::Geometry;
    PrepareTranslucentState();
    // The vertex array comes before the texture coordinates, because ScaledTexCoords takes the
    // corner count from it.
    m_polygon->setVertexArray(new osg::Vec3Array(corners.size()));
    m_polygon->setTexCoordArray(0, ScaledTexCoords().get());
    // One colour and one normal for the whole polygon.
    m_polygon->setColorArray(new osg::Vec4Array(1), osg::Array::BIND_OVERALL);
    m_polygon->setNormalArray(new osg::Vec3Array(1), osg::Array::BIND_OVERALL);
    m_polygon->addPrimitiveSet(
        new osg::DrawArrays(osg::PrimitiveSet::POLYGON, 0, static_cast<GLsizei>(corners.size())));
    // Fills the arrays just attached, so first build and later edits share one path; it has to
    // follow the set calls, since it fetches the arrays from the geometry.
    ReshapePolygon(corners, normal);

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(m_polygon.get());
    MoveMaterialTo(*geode);
    m_shapeNode = geode;
    m_shadowReceiverNode = geode;
    OwnGroup()->addChild(geode.get());
    m_sceneNode = OwnGroup();
}

void KynFlatSurface::ReshapePolygon(const std::vector<osg::Vec3f>& corners,
                                    const osg::Vec3f& normal) {
    if (!m_polygon.valid())
        return;
    auto& vertices = ArrayOf<osg::Vec3Array>(m_polygon->getVertexArray());
    // Stops at the shorter of the two: the number of corners drawn was fixed in BuildPolygon.
    for (size_t i = 0; i < vertices.size() && i < corners.size(); ++i)
        vertices[i] = corners[i];
    vertices.dirty();
    auto& colors = ArrayOf<osg::Vec4Array>(m_polygon->getColorArray());
    colors[0] = m_color;
    colors.dirty();
    auto& normals = ArrayOf<osg::Vec3Array>(m_polygon->getNormalArray());
    normals[0] = normal;
    normals.dirty();
    // An alpha of 1 draws in the opaque bin; 0.99 already goes to the transparent bin, which is
    // drawn later and sorted by depth.
    OwnStateSet()->setRenderingHint(m_color.a() >= 1.0f ? osg::StateSet::OPAQUE_BIN
                                                        : osg::StateSet::TRANSPARENT_BIN);
    m_polygon->dirtyBound();
    // A compiled display list would go on showing the old corners.
    m_polygon->dirtyDisplayList();
}

void KynFlatSurface::ApplyPendingTexturing() {
    if (!m_polygon.valid())
        return;
    if (m_texture.coordsPending) {
        m_texture.coordsPending = false;
        m_polygon->setTexCoordArray(0, ScaledTexCoords().get());
    }
    if (m_texture.pending) {
        m_texture.pending = false;
        // Setting the same state again replaces the earlier attributes, so repeated texturing does
        // not pile them up.
        PrepareTranslucentState();
        ApplyTextureImage(*OwnStateSet(), m_texture.file, m_texture.wrap);
    }
}

void KynFlatSurface::ReleaseSceneGraph() {
    KynObject::ReleaseSceneGraph();
    m_polygon = nullptr;
}
