// KynObject: colour and material, the label with its anchor line, the texture, projective
// shadows falling onto the object, and taking the object's nodes out of the scene.
#include <osg/AlphaFunc>
#include <osg/LightModel>
#include <osg/ShadeModel>

#include "objects/Globals.h"
#include "objects/KynObject.h"
#include "objects/ProjectiveShadow.h"
#include "objects/SceneChildren.h"
#include "objects/SharedStateSets.h"

namespace {

// The render state every object starts with: its material, two-sided smooth lighting and no
// fully transparent fragments.
osg::ref_ptr<osg::StateSet> MakeObjectStateSet(osg::Material* material) {
    osg::ref_ptr<osg::StateSet> stateSet = new osg::StateSet;
    // The state set refers to the caller's own material object, so recolouring that material later
    // shows without touching the state set again.
    stateSet->setAttribute(material, osg::StateAttribute::ON);
    stateSet->setAttributeAndModes(SharedAttribute([] {
                                       auto* lightModel = new osg::LightModel;
                                       lightModel->setTwoSided(true);
                                       return lightModel;
                                   }),
                                   osg::StateAttribute::ON);
    stateSet->setAttributeAndModes(
        SharedAttribute([] { return new osg::ShadeModel(osg::ShadeModel::SMOOTH); }),
        osg::StateAttribute::ON);
    // A fragment of alpha 0 is dropped before it can write depth, so it hides nothing behind it;
    // one of alpha 0.01 is still drawn.
    stateSet->setMode(GL_ALPHA_TEST, osg::StateAttribute::ON);
    stateSet->setAttributeAndModes(
        SharedAttribute([] { return new osg::AlphaFunc(osg::AlphaFunc::GREATER, 0.0f); }),
        osg::StateAttribute::ON);
    return stateSet;
}

void RemoveFromAllParents(osg::Node* node) {
    if (!node)
        return;
    // removeChild edits the node's own parent list, so the loop runs over a copy. The caller must
    // hold a reference, or the last removal would free the node.
    osg::Node::ParentList parents = node->getParents();
    for (osg::Group* parent : parents)
        parent->removeChild(node);
}

} // namespace

// A mask of 0 keeps the node attached but skips it in traversal, so showing it again needs no
// rebuilding. Before the object has a scene node the call does nothing.
void KynObject::SetSceneNodeShown(bool shown) {
    if (m_sceneNode.valid())
        m_sceneNode->setNodeMask(shown ? ~0u : 0u);
}

// Creates just the parts that are missing, so repeated calls are harmless. The order counts: the
// state set takes the material, and the group takes the state set.
void KynObject::MakeOwnScene() {
    if (!m_material.valid()) {
        m_material = new osg::Material;
        // SetColor may have run before there was a material and then only stored the colour. If
        // none was given, the material keeps its defaults.
        if (m_colorGiven)
            ApplyColorToMaterial();
    }
    if (!m_stateSet.valid()) {
        m_stateSet = MakeObjectStateSet(m_material.get());
        // LoadTexture may have run while m_stateSet was still null, so the texture gets the new
        // state set here.
        m_texture.ApplyLoaded(*m_stateSet);
    }
    if (!m_ownGroup.valid()) {
        m_ownGroup = new osg::Group;
        m_ownGroup->setStateSet(m_stateSet.get());
        m_ownGroup->setName(m_name.utf8_string());
    }
}

// Afterwards the group's other children no longer inherit this material. SetColor still reaches
// the node, because the same material object moves over.
void KynObject::MoveMaterialTo(osg::Node& node) {
    OwnStateSet()->removeAttribute(OwnMaterial());
    node.getOrCreateStateSet()->setAttribute(OwnMaterial(), osg::StateAttribute::ON);
}

void KynObject::SetColor(float r, float g, float b, float a) {
    m_color.set(r, g, b, a);
    m_colorGiven = true;
    if (m_material.valid())
        ApplyColorToMaterial();
}

// Needs a valid material, which both callers check first. The shininess of 120 lies within
// OpenGL's range of 0 to 128.
void KynObject::ApplyColorToMaterial() {
    const auto faces = osg::Material::FRONT_AND_BACK;
    m_material->setAmbient(faces, m_color);
    m_material->setDiffuse(faces, m_color);
    m_material->setSpecular(faces, m_color);
    m_material->setShininess(faces, 120.0f);
}

void KynObject::SetColorVec4(const osg::Vec4f& color) {
    SetColor(color.r(), color.g(), color.b(), color.a());
}

void KynObject::SetSize(float size) { m_size = size; }

osg::Vec3f KynObject::GetAnchorPoint() { return osg::Vec3f(0.0f, 0.0f, 0.0f); }

// Shifts along the world axes: anchor (1, 2, 3) with dx 0.5 gives (1.5, 2, 3). KynPlane overrides
// this to shift along its own axes.
osg::Vec3f KynObject::GetLabelPosition(double dx, double dy, double dz) {
    return GetAnchorPoint() + osg::Vec3f(dx, dy, dz);
}

osg::Vec3f KynObject::GetLabelAnchor(double, double, double) { return GetAnchorPoint(); }

void KynObject::DetachFromScene(osg::Group* sceneGroup, bool invalidateParents) {
    // Without a scene group the nodes stay where they are, but the parents below still let go of
    // the object.
    if (sceneGroup) {
        if (m_sceneNode.valid())
            RemoveSceneChild(*sceneGroup, *m_sceneNode);
        if (m_hudNode.valid())
            RemoveSceneChild(*sceneGroup, *m_hudNode);
    }
    // A parent that goes in the same step is freed with its list of children, so only those
    // that stay let go of this object.
    for (KynObject* parent : m_parents)
        if (!parent->IsMarkedForDeletion())
            parent->RemoveChild(this, invalidateParents);
}

// The nodes leave their parents while the members still hold them; clearing the members first
// would leave nothing to look the parents up from.
void KynObject::ReleaseSceneGraph() {
    RemoveFromAllParents(m_sceneNode.get());
    RemoveFromAllParents(m_shadowReceiverNode.get());
    RemoveFromAllParents(m_hudNode.get());
    m_shapeNode = nullptr;
    m_sceneNode = nullptr;
    m_shadowReceiverNode = nullptr;
    m_ownGroup = nullptr;
    m_material = nullptr;
    m_hudNode = nullptr;
    m_shapeDrawable = nullptr;
}

LabelPlace KynObject::CurrentLabelPlace() {
    const osg::Vec3d& d = m_label.displacement;
    return {GetLabelPosition(d.x(), d.y(), d.z()), GetLabelAnchor(d.x(), d.y(), d.z())};
}

void KynObject::FinishRealize(RealizeLabel label) {
    m_sceneNode = OwnGroup();
    // Has to come before the tree row is made: AddToObjectTree builds the row's text from
    // IsDefined, so an undefined object gets its suffix at once.
    if (!HasFiniteResult())
        SetDefined(false, false);
    AddToObjectTree();
    if (label == WithLabel)
        CreateLabel();
}

void KynObject::CreateLabel() {
    osg::Group& group = LabelGroup();
    m_label.Attach(group, m_name,
                   &group == OwnGroup() ? ObjectLabel::GroupUse::Shared
                                        : ObjectLabel::GroupUse::OfItsOwn);
    UpdateLabel();
}

// May be called at any time: until CreateLabel has attached the label, it does nothing.
void KynObject::UpdateLabel() {
    if (!m_label.IsAttached())
        return;
    if (m_label.show)
        m_label.Refresh(CurrentLabelPlace());
    else
        m_label.Hide();
}

// The cheap path for a moved object: a full refresh happens only when the label asks for one, and
// for a hidden label without such a need no place is computed.
void KynObject::MoveLabel() {
    if (m_label.NeedsRefresh())
        UpdateLabel();
    else if (m_label.IsShowing())
        m_label.Move(CurrentLabelPlace());
}

// A group drawing with a shared state set takes its own back, which now holds the texture.
bool KynObject::LoadTexture(wxString name) {
    if (!m_texture.Load(name, m_stateSet.get()))
        return false;
    if (m_ownGroup.valid() && m_stateSet.valid() && m_ownGroup->getStateSet() != m_stateSet)
        m_ownGroup->setStateSet(m_stateSet.get());
    return true;
}

// Returns null, with the scene unchanged, when the light, its light source, the receiver node or
// the object's own group is missing.
osg::ref_ptr<osg::Node> KynObject::AddProjectiveShadow(osg::Node* casters, KynObject* light) {
    osg::ref_ptr<osg::LightSource> lightSource = light ? light->GetLightSource() : nullptr;
    osg::ref_ptr<osg::Node> receiver = GetShadowReceiverNode();
    if (!lightSource.valid() || !receiver.valid() || !m_ownGroup.valid())
        return nullptr;
    // Taken only after the checks, so a refused request uses up no number. With the counter at 3,
    // this shadow gets 3 and the next one 4.
    const int textureUnit = NextShadowTextureUnit++;
    osg::ref_ptr<osg::Group> shadow =
        CreateProjectiveShadowScene(casters, receiver.get(), lightSource.get(), textureUnit);
    m_ownGroup->addChild(shadow.get());
    return shadow;
}
