// The projective shadow structure (render-to-texture camera, texture generator, receiver state)
// and the per-frame callback that aims it from the light.
#include "objects/ProjectiveShadow.h"

#include <osg/Material>
#include <osg/Notify>
#include <osg/TexGen>
#include <osg/Texture2D>

#include "objects/StatePlacedTransform.h"

namespace {

const int ShadowTextureWidth = 1024;
const int ShadowTextureHeight = 512;

// Looking along the y axis, the usual up direction (0, 1, 0) leaves the view without a side
// direction; the z axis serves instead.
osg::Vec3f UpDirectionFor(osg::Vec3f view) {
    const osg::Vec3f up(0.0f, 1.0f, 0.0f);
    view.normalize();
    return (view ^ up).length2() < 1e-6f ? osg::Vec3f(0.0f, 0.0f, 1.0f) : up;
}

osg::ref_ptr<osg::Texture2D> MakeShadowTexture() {
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D;
    texture->setTextureSize(ShadowTextureWidth, ShadowTextureHeight);
    texture->setInternalFormat(GL_RGB);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_BORDER);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_BORDER);
    // Beyond the camera's view nothing casts a shadow.
    texture->setBorderColor(osg::Vec4d(1.0, 1.0, 1.0, 1.0));
    return texture;
}

// Every caster comes out flat dark grey on the white background.
osg::ref_ptr<osg::Material> MakeCasterMaterial() {
    osg::ref_ptr<osg::Material> material = new osg::Material;
    const auto faces = osg::Material::FRONT_AND_BACK;
    material->setAmbient(faces, osg::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    material->setDiffuse(faces, osg::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    material->setEmission(faces, osg::Vec4(0.2f, 0.2f, 0.2f, 1.0f));
    material->setShininess(faces, 0.0f);
    return material;
}

osg::ref_ptr<osg::Camera> MakeShadowCamera(osg::Texture2D* texture, osg::Node* shadower) {
    osg::ref_ptr<osg::Camera> camera = new osg::Camera;
    camera->setClearColor(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    camera->setViewport(0, 0, ShadowTextureWidth, ShadowTextureHeight);
    camera->setRenderOrder(osg::Camera::PRE_RENDER, 0);
    camera->setRenderTargetImplementation(osg::Camera::FRAME_BUFFER);
    // Absolute from the start, so that the casters below it never count in the receiver's bound.
    camera->setReferenceFrame(osg::Camera::ABSOLUTE_RF);
    camera->setCullingActive(true);
    camera->attach(osg::Camera::COLOR_BUFFER, texture, 0, 0, false);
    if (shadower)
        camera->addChild(shadower);
    camera->getOrCreateStateSet()->setAttribute(MakeCasterMaterial().get(),
                                                osg::StateAttribute::OVERRIDE);
    return camera;
}

} // namespace

UpdateCameraAndTexGenCallback::UpdateCameraAndTexGenCallback(osg::LightSource* light,
                                                             osg::Camera* camera,
                                                             osg::TexGenNode* texGen,
                                                             osg::Node* receiver)
    : m_camera(camera), m_texGen(texGen), m_lightSource(light), m_receiver(receiver) {
    if (light && light->getLight()) {
        const osg::Vec4& position = light->getLight()->getPosition();
        m_position.set(position.x(), position.y(), position.z());
    }
}

// The light's own position says where its object stands; while it shadows, it shines from
// there as a point light even when it is a directional one.
void UpdateCameraAndTexGenCallback::operator()(osg::Node* node, osg::NodeVisitor* visitor) {
    osg::ref_ptr<osg::LightSource> lightSource;
    const bool lit = m_lightSource.lock(lightSource) && lightSource->getLight();
    if (lit) {
        osg::Light* light = lightSource->getLight();
        const osg::Vec4& position = light->getPosition();
        m_position.set(position.x(), position.y(), position.z());
        light->setPosition(osg::Vec4(m_position, 1.0f));
    }
    traverse(node, visitor);
    if (lit)
        AimCamera();
}

void UpdateCameraAndTexGenCallback::AimCamera() {
    osg::ref_ptr<osg::Node> receiver;
    if (!m_receiver.lock(receiver))
        return;
    // A receiver that follows its object's place has its bound from the place it now has.
    if (auto* placed = dynamic_cast<StatePlacedTransform*>(receiver.get()))
        placed->SyncMatrix();
    const osg::BoundingSphere& bound = receiver->getBound();
    if (bound.radius() < 0.0f) {
        OSG_WARN << "bb invalid" << m_camera.get() << std::endl;
        return;
    }
    const osg::Vec3f centre = bound.center();
    const float radius = bound.radius();
    const float distance = (m_position - centre).length();
    // A light at the receiver's centre or a receiver without extent leaves no view to set up.
    if (!(distance > 0.0f) || !(radius > 0.0f))
        return;
    float zNear = distance - radius;
    if (zNear < 0.001f * distance)
        zNear = 0.001f * distance;
    // The far plane passes through the receiver's centre.
    const float zFar = distance;
    const float top = (radius / distance) * zNear;

    m_camera->setProjectionMatrixAsFrustum(-top, top, -top, top, zNear, zFar);
    m_camera->setViewMatrixAsLookAt(m_position, centre, UpDirectionFor(centre - m_position));

    // From the eye to texture coordinates in [0, 1].
    const osg::Matrixd toTexture = m_camera->getViewMatrix() * m_camera->getProjectionMatrix() *
                                   osg::Matrixd::translate(1.0, 1.0, 1.0) *
                                   osg::Matrixd::scale(0.5, 0.5, 0.5);
    m_texGen->getTexGen()->setMode(osg::TexGen::EYE_LINEAR);
    m_texGen->getTexGen()->setPlanesFromMatrix(toTexture);
}

osg::ref_ptr<osg::Group> CreateProjectiveShadowScene(osg::Node* shadower, osg::Node* shadowed,
                                                     osg::LightSource* light, int textureUnit) {
    osg::ref_ptr<osg::Group> shadow = new osg::Group;
    osg::ref_ptr<osg::Texture2D> texture = MakeShadowTexture();
    osg::ref_ptr<osg::Camera> camera = MakeShadowCamera(texture.get(), shadower);
    shadow->addChild(camera.get());

    osg::ref_ptr<osg::TexGenNode> texGen = new osg::TexGenNode;
    texGen->setTextureUnit(textureUnit);
    shadow->addChild(texGen.get());
    shadow->setUpdateCallback(
        new UpdateCameraAndTexGenCallback(light, camera.get(), texGen.get(), shadowed));

    osg::StateSet* receiving = shadowed->getOrCreateStateSet();
    receiving->setTextureAttributeAndModes(textureUnit, texture.get(), osg::StateAttribute::ON);
    for (GLenum mode : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
        receiving->setTextureMode(textureUnit, mode, osg::StateAttribute::ON);
    return shadow;
}
