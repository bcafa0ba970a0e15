// KynCircle: the tube that draws a circle, placed at the centre and turned to the normal, built
// once and regenerated in place on every update; and the update itself.
#include <cmath>
#include <osg/LightModel>
#include <osg/ShadeModel>

#include "objects/FiniteResult.h"
#include "objects/Globals.h"
#include "objects/KynCircle.h"
#include "objects/ShapeNodes.h"
#include "objects/SharedStateSets.h"

namespace {

// The tube runs round the circle in 50 steps; its cross-section is a pentagon whose sixth
// point closes it again.
const int TubeSegments = 50;
const int RingPoints = 6;
const float SegmentAngle = 0.12566371f;
const float RingAngle = 1.2566371f;

} // namespace

// In the local frame the circle lies about the origin in the x-y plane. Each segment adds a
// strip of quads between its two ends.
void KynCircle::GenerateTube() {
    m_vertices->clear();
    m_normals->clear();
    const float radius = static_cast<float>(m_radius);
    const float thickness = m_size;
    float phi0 = 0.0f;
    for (int segment = 0; segment < TubeSegments; ++segment) {
        const float phi1 = phi0 + SegmentAngle;
        float theta = 0.0f;
        for (int ring = 0; ring < RingPoints; ++ring) {
            theta += RingAngle;
            const float rho = radius + thickness * std::cos(theta);
            for (const float phi : {phi1, phi0}) {
                m_normals->push_back(osg::Vec3f(std::cos(theta) * std::cos(phi),
                                                -std::cos(theta) * std::sin(phi), std::sin(theta)));
                m_vertices->push_back(osg::Vec3f(rho * std::cos(phi), -rho * std::sin(phi),
                                                 thickness * std::sin(theta)));
            }
        }
        phi0 = phi1;
    }
}

bool KynCircle::HasFiniteResult() const { return AllFinite({m_centre, m_normal}, {m_radius}); }

void KynCircle::Realize() {
    ComputeFromParents();
    m_axesValid = false;
    m_transform = new osg::PositionAttitudeTransform;
    m_geometry = new osg::Geometry;
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_shapeNode = geode;

    m_vertices = new osg::Vec3Array;
    m_normals = new osg::Vec3Array;
    GenerateTube();
    m_colors = new osg::Vec4Array(1);
    (*m_colors)[0] = m_color;
    m_geometry->setColorArray(m_colors.get(), osg::Array::BIND_OVERALL);
    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    m_geometry->setVertexArray(m_vertices.get());
    m_geometry->setNormalArray(m_normals.get(), osg::Array::BIND_PER_VERTEX);
    m_geometry->addPrimitiveSet(
        new osg::DrawArrays(osg::PrimitiveSet::QUAD_STRIP, 0, m_vertices->size()));

    geode->addDrawable(m_geometry.get());
    m_transform->addChild(geode.get());
    m_attitude = RotationFromZAxis(m_normal);
    m_transform->setPosition(m_centre);
    m_transform->setScale(osg::Vec3d(1.0, 1.0, 1.0));
    m_transform->setAttitude(m_attitude);
    m_shadowReceiverNode = m_transform;
    OwnGroup()->addChild(m_transform.get());

    MoveMaterialTo(*geode);
    geode->getOrCreateStateSet()->setAttributeAndModes(SharedBackFaceCulling(),
                                                       osg::StateAttribute::ON);
    OwnStateSet()->setAttributeAndModes(new osg::ShadeModel(osg::ShadeModel::SMOOTH),
                                        osg::StateAttribute::ON);
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    osg::ref_ptr<osg::LightModel> lightModel = new osg::LightModel;
    lightModel->setTwoSided(true);
    OwnStateSet()->setAttributeAndModes(lightModel.get(), osg::StateAttribute::ON);

    SetExportPoints();
    FinishRealize(WithLabel);
}

// Circles that find no cut (spheres apart, a plane missing its sphere) become undefined and
// stay as they were drawn until they find one again.
void KynCircle::Update() {
    ++m_state->updateCounter;
    if (!ComputeFromParents() || !HasFiniteResult()) {
        SetDefined(false, false);
        return;
    }
    SetDefined(true, false);
    m_axesValid = false;
    if (!m_state->batchMode && ObjectTree)
        RefreshTreeItemText();
    if (!m_state->batchMode && !m_hidden && m_geometry.valid()) {
        m_attitude = RotationFromZAxis(m_normal);
        GenerateTube();
        m_vertices->dirty();
        m_normals->dirty();
        (*m_colors)[0] = m_color;
        m_colors->dirty();
        SetRenderBinByAlpha(*OwnStateSet(), m_color);
        m_geometry->dirtyBound();
        m_geometry->dirtyDisplayList();
        UpdateLabel();
        m_transform->setPosition(m_centre);
        m_transform->setAttitude(m_attitude);
        m_transform->dirtyBound();
    }
    m_state->changed = false;
    SetExportPoints();
}

// Centre, normal and the radius along x, for the list export.
void KynCircle::SetExportPoints() {
    m_exportPoints = {m_centre, m_normal, osg::Vec3f(static_cast<float>(m_radius), 0.0f, 0.0f)};
}
