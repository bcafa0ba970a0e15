// KynGroup: moving the members' nodes and tree items below the group and back.
#include "objects/KynGroup.h"

#include "objects/Globals.h"
#include "objects/TaggedText.h"

namespace {

// Hangs the member's tree item below whatever its tree parent is now.
void ReinsertTreeItem(KynObject* member) {
    member->RemoveFromObjectTree();
    member->AddToObjectTree();
}

} // namespace

KynGroup::KynGroup() { m_color.a() = 1.0f; }

bool KynGroup::Load(const wxString& text) {
    KynObject::Load(text);
    m_changed = true;
    return true;
}

wxString KynGroup::Save() { return KynObject::Save() + WriteTag("objekttyp", "KynGroup"); }

wxString KynGroup::Describe() { return KynObject::Describe() + "\n"; }

void KynGroup::Update() {
    RefreshTreeItemText();
    m_ownGroup->dirtyBound();
    m_ownGroup->getBound();
    m_changed = false;
}

void KynGroup::Realize() {
    AddToObjectTree();
    for (KynObject* member : m_parents) {
        if (!member->AsTerm()) {
            osg::ref_ptr<osg::Node> node = member->GetSceneNode();
            if (node.valid()) {
                if (node->getNumParents() > 0)
                    node->getParent(0)->removeChild(node.get());
                m_ownGroup->addChild(node.get());
            }
        }
        ReinsertTreeItem(member);
    }
    m_sceneNode = m_ownGroup;
    m_stateSet->removeAttribute(osg::StateAttribute::MATERIAL);
}

void KynGroup::SetColor(float r, float g, float b, float a) {
    KynObject::SetColor(r, g, b, a);
    for (KynObject* member : m_parents)
        member->SetColor(r, g, b, a);
}

void KynGroup::SetSize(float size) {
    m_size = size;
    for (KynObject* member : m_parents) {
        member->SetSize(size);
        member->Update();
    }
}

void KynGroup::DetachFromScene(osg::Group* sceneGroup, bool invalidateParents) {
    if (m_sceneNode.valid() && sceneGroup && sceneGroup->containsNode(m_sceneNode.get())) {
        sceneGroup->removeChild(m_sceneNode.get());
        for (unsigned i = 0; i < m_ownGroup->getNumChildren(); ++i)
            sceneGroup->addChild(m_ownGroup->getChild(i));
    }
    for (KynObject* member : m_parents) {
        member->RemoveChild(this, invalidateParents);
        ReinsertTreeItem(member);
    }
}

void KynGroup::AddToObjectTree() {
    if (!ObjectTree)
        return;
    m_treeItem = ObjectTree->AppendItem(GetTreeParentItem(), m_name);
    for (KynObject* member : m_parents)
        ReinsertTreeItem(member);
}

void KynGroup::RemoveFromObjectTree() {
    for (KynObject* member : m_parents)
        member->RemoveFromObjectTree();
    KynObject::RemoveFromObjectTree();
}
