// Projective shadows: a camera at a light draws the casters dark on white into a texture before
// each frame, and that texture is projected from the light onto the receiving node.
#pragma once

#include <osg/Camera>
#include <osg/LightSource>
#include <osg/NodeCallback>
#include <osg/TexGenNode>
#include <osg/Vec3f>
#include <osg/observer_ptr>

// Keeps the camera and the texture projection aimed from the light at the receiver, every frame.
// The light source and the receiver are only watched: the light and the receiving object can be
// deleted while the shadow structure stays, and the structure hangs below the receiver itself.
class UpdateCameraAndTexGenCallback : public osg::NodeCallback {
public:
    UpdateCameraAndTexGenCallback(osg::LightSource* light, osg::Camera* camera,
                                  osg::TexGenNode* texGen, osg::Node* receiver);

    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override;

    // Where the light stood when last read.
    const osg::Vec3f& GetPosition() const { return m_position; }

private:
    // Aims the camera from the position at the receiver's bound; where there is nothing to aim
    // at, the camera and the projection stay as they were.
    void AimCamera();

    osg::Vec3f m_position;
    osg::ref_ptr<osg::Camera> m_camera;
    osg::ref_ptr<osg::TexGenNode> m_texGen;
    osg::observer_ptr<osg::LightSource> m_lightSource;
    osg::observer_ptr<osg::Node> m_receiver;
};

// Builds the shadow of `shadower` (may be null) cast by the light onto `shadowed` (a node),
// using the given texture unit on the receiver's state set. The light source's light stands where
// its light object is, so the light source is all the structure needs of it.
osg::ref_ptr<osg::Group> CreateProjectiveShadowScene(osg::Node* shadower, osg::Node* shadowed,
                                                     osg::LightSource* light, int textureUnit);
