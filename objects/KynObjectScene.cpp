// KynObject: colour and material, the label with its anchor line, the texture, projective
// shadows falling onto the object, and taking the object's nodes out of the scene.
#include <osg/LineStipple>
#include <osgDB/FileUtils>
#include <osgText/Font>
#include <wx/filename.h>

#include "objects/Globals.h"
#include "objects/KynObject.h"
#include "objects/ObjectFiles.h"
#include "objects/ProjectiveShadow.h"

namespace {

const osg::Node::NodeMask AllBits = 0xFFFFFFFF;

void RemoveFromAllParents(osg::Node* node) {
    if (!node)
        return;
    osg::Node::ParentList parents = node->getParents();
    for (osg::Group* parent : parents)
        parent->removeChild(node);
}

osg::Vec4 Opaque(const osg::Vec3d& rgb) { return osg::Vec4(rgb.x(), rgb.y(), rgb.z(), 1.0f); }

} // namespace

void KynObject::SetSceneNodeShown(bool shown) {
    if (m_sceneNode.valid())
        m_sceneNode->setNodeMask(shown ? AllBits : 0);
}

void KynObject::MoveMaterialTo(osg::Node& node) {
    m_stateSet->removeAttribute(m_material.get());
    node.getOrCreateStateSet()->setAttribute(m_material.get(), osg::StateAttribute::ON);
}

void KynObject::SetColor(float r, float g, float b, float a) {
    m_color.set(r, g, b, a);
    const osg::Vec4 color(r, g, b, a);
    const auto faces = osg::Material::FRONT_AND_BACK;
    m_material->setAmbient(faces, color);
    m_material->setDiffuse(faces, color);
    m_material->setSpecular(faces, color);
    m_material->setShininess(faces, 120.0f);
}

void KynObject::SetColorVec4(const osg::Vec4f& color) {
    SetColor(color.r(), color.g(), color.b(), color.a());
}

void KynObject::SetSize(float size) { m_size = size; }

osg::Vec3f KynObject::GetAnchorPoint() { return osg::Vec3f(0.0f, 0.0f, 0.0f); }

osg::Vec3f KynObject::GetLabelPosition(double dx, double dy, double dz) {
    return GetAnchorPoint() + osg::Vec3f(dx, dy, dz);
}

osg::Vec3f KynObject::GetLabelAnchor(double, double, double) { return GetAnchorPoint(); }

void KynObject::DetachFromScene(osg::Group* sceneGroup, bool invalidateParents) {
    if (sceneGroup) {
        if (m_sceneNode.valid() && sceneGroup->containsNode(m_sceneNode.get()))
            sceneGroup->removeChild(m_sceneNode.get());
        if (m_hudNode.valid() && sceneGroup->containsNode(m_hudNode.get()))
            sceneGroup->removeChild(m_hudNode.get());
    }
    for (KynObject* parent : m_parents)
        parent->RemoveChild(this, invalidateParents);
}

void KynObject::ReleaseSceneGraph() {
    RemoveFromAllParents(m_sceneNode.get());
    RemoveFromAllParents(m_shadowReceiverNode.get());
    RemoveFromAllParents(m_hudNode.get());
    m_spareNode0 = nullptr;
    m_sceneNode = nullptr;
    m_shadowReceiverNode = nullptr;
    m_ownGroup = nullptr;
    m_material = nullptr;
    m_hudNode = nullptr;
    m_spareNode1 = nullptr;
    m_spareNode2 = nullptr;
}

void KynObject::CreateLabel() {
    m_labelText->setFont(LabelFont());
    if (m_labelString.empty())
        m_labelString = m_name;
    const osg::Vec3d& d = m_labelDisplacement;
    m_labelText->setPosition(GetLabelPosition(d.x(), d.y(), d.z()));
    m_labelText->setCharacterSize(m_labelFontSize, 1.0f);
    m_labelText->setAutoRotateToScreen(true);
    m_labelText->setFontResolution(80, 80);
    m_labelText->setBackdropType(osgText::Text::OUTLINE);
    m_labelText->setColor(Opaque(m_labelColor));
    m_labelText->setBackdropColor(Opaque(m_labelOutlineColor));

    osg::ref_ptr<osg::Geode> labelGeode = new osg::Geode;
    labelGeode->addDrawable(m_labelText.get());
    m_ownGroup->addChild(labelGeode.get());

    m_anchorGeode = new osg::Geode;
    m_labelText->setText(m_showLabel ? m_labelString.utf8_string() : std::string(),
                         osgText::String::ENCODING_UTF8);

    m_anchorGeometry = new osg::Geometry;
    m_anchorVertices = new osg::Vec3Array(2);
    (*m_anchorVertices)[0] = GetLabelPosition(d.x(), d.y(), d.z());
    (*m_anchorVertices)[1] = GetLabelAnchor(d.x(), d.y(), d.z());
    m_anchorGeometry->setVertexArray(m_anchorVertices.get());
    m_anchorGeode->setNodeMask(m_showLabelAnchor ? AllBits : 0);

    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(1);
    (*colors)[0].set(0.0f, 0.0f, 0.0f, 1.0f);
    m_anchorGeometry->setColorArray(colors.get(), osg::Array::BIND_OVERALL);
    m_anchorGeometry->getOrCreateStateSet()->setAttributeAndModes(
        new osg::LineStipple(1, 0x000F), osg::StateAttribute::ON);
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(1);
    (*normals)[0].set(0.0f, -1.0f, 0.0f);
    m_anchorGeometry->setNormalArray(normals.get(), osg::Array::BIND_OVERALL);
    m_anchorGeometry->addPrimitiveSet(new osg::DrawArrays(osg::PrimitiveSet::LINES, 0, 2));

    m_anchorGeode->addDrawable(m_anchorGeometry.get());
    m_ownGroup->addChild(m_anchorGeode.get());
}

void KynObject::UpdateLabel() {
    if (!m_anchorGeode.valid())
        return;
    if (!m_showLabel) {
        m_labelText->setText(std::string());
        m_anchorGeode->setNodeMask(0);
        m_anchorGeometry->dirtyBound();
        return;
    }
    const osg::Vec3d& d = m_labelDisplacement;
    m_labelText->setText(m_labelString.utf8_string(), osgText::String::ENCODING_UTF8);
    m_labelText->setPosition(GetLabelPosition(d.x(), d.y(), d.z()));
    m_labelText->setCharacterSize(static_cast<float>(m_labelFontSize), 1.0f);
    if (m_labelText->getColor() != Opaque(m_labelColor))
        m_labelText->setColor(Opaque(m_labelColor));
    if (m_labelText->getBackdropColor() != Opaque(m_labelOutlineColor))
        m_labelText->setBackdropColor(Opaque(m_labelOutlineColor));
    (*m_anchorVertices)[0] = GetLabelPosition(d.x(), d.y(), d.z());
    (*m_anchorVertices)[1] = GetLabelAnchor(d.x(), d.y(), d.z());
    m_anchorVertices->dirty();
    m_anchorGeode->setNodeMask(m_showLabelAnchor ? AllBits : 0);
    m_anchorGeometry->dirtyBound();
}

void KynObject::LoadTexture(wxString name) {
    m_textureFile = name;
    m_texturePending = true;
    if (!m_stateSet.valid())
        return;
    if (name.empty()) {
        m_stateSet->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
        return;
    }
    if (!wxFileName::FileExists(name))
        m_textureFile = TextureFolderPath(name);
    ApplyTextureImage(*m_stateSet, m_textureFile, m_textureWrap);
}

osg::ref_ptr<osg::Node> KynObject::AddProjectiveShadow(osg::Node* casters, KynObject* light) {
    osg::ref_ptr<osg::LightSource> lightSource = light ? light->GetLightSource() : nullptr;
    osg::ref_ptr<osg::Node> receiver = GetShadowReceiverNode();
    if (!lightSource.valid() || !receiver.valid() || !m_ownGroup.valid())
        return nullptr;
    const int textureUnit = NextShadowTextureUnit++;
    osg::ref_ptr<osg::Group> shadow =
        CreateProjectiveShadowScene(casters, receiver.get(), lightSource.get(), textureUnit);
    m_ownGroup->addChild(shadow.get());
    return shadow;
}
