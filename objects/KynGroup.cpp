// KynGroup: moving the members' nodes and tree items below the group and back.
#include "objects/KynGroup.h"

#include "objects/Globals.h"
#include "objects/SceneChildren.h"
#include "objects/TaggedText.h"

namespace {

// Hangs the member's tree item below whatever its tree parent is now.
void ReinsertTreeItem(KynObject* member) {
    // Removing comes first, or the member would have two items in the tree.
    member->RemoveFromObjectTree();
    member->AddToObjectTree();
}

} // namespace

template <typename Action> void KynGroup::ForEachMember(Action action) {
    if (m_walkingMembers)
        return;
    m_walkingMembers = true;
    for (KynObject* member : m_parents)
        action(member);
    m_walkingMembers = false;
}

template <typename Change> void KynGroup::ChangeMembers(Change change) {
    // Each member is updated right after its own change, before the next one is touched.
    ForEachMember([&change](KynObject* member) {
        change(*member);
        member->Update();
    });
}

KynGroup::KynGroup() { m_color.a() = 1.0f; }

bool KynGroup::Load(const TagText& text) {
    m_readingText = true;
    KynObject::Load(text);
    // Cleared again at once, or later colour changes would stop at the group.
    m_readingText = false;
    m_state->changed = true;
    return true;
}

wxString KynGroup::Save() { return KynObject::Save() + WriteTag("objekttyp", "KynGroup"); }

wxString KynGroup::Describe() { return KynObject::Describe() + "\n"; }

void KynGroup::Update() {
    RefreshTreeItemText();
    OwnGroup()->dirtyBound();
    // Asking for the bound makes the scene graph compute it now instead of at the next traversal.
    OwnGroup()->getBound();
    m_state->changed = false;
}

void KynGroup::Realize() {
    // The group's item has to exist before the members' items can hang below it.
    AddToObjectTree();
    ForEachMember([this](KynObject* member) {
        if (!member->AsTerm()) {
            // The reference keeps the node alive between leaving its old parent and joining the
            // group; without it, removeChild could delete it.
            osg::ref_ptr<osg::Node> node = member->GetSceneNode();
            // The own group never goes below itself.
            if (node.valid() && node != m_ownGroup) {
                // Only the first parent gives the node up; a node hung in two places stays below
                // the second.
                if (node->getNumParents() > 0)
                    node->getParent(0)->removeChild(node.get());
                OwnGroup()->addChild(node.get());
            }
        }
        ReinsertTreeItem(member);
    });
    m_sceneNode = OwnGroup();
    OwnStateSet()->removeAttribute(osg::StateAttribute::MATERIAL);
}

void KynGroup::SetColor(float r, float g, float b, float a) {
    KynObject::SetColor(r, g, b, a);
    if (!m_readingText)
        ChangeMembers([&](KynObject& member) { member.SetColor(r, g, b, a); });
}

void KynGroup::SetSize(float size) {
    m_size = size;
    ChangeMembers([size](KynObject& member) { member.SetSize(size); });
}

void KynGroup::DetachFromScene(osg::Group* sceneGroup, bool invalidateParents) {
    if (m_sceneNode.valid() && sceneGroup && RemoveSceneChild(*sceneGroup, *m_sceneNode)) {
        // Adding a child to the scene group does not take it out of the own group, so the count
        // and the indices hold during the loop.
        for (unsigned i = 0; i < OwnGroup()->getNumChildren(); ++i)
            sceneGroup->addChild(OwnGroup()->getChild(i));
    }
    for (KynObject* member : m_parents) {
        // The member drops the group first, so that its tree item is then placed without it.
        member->RemoveChild(this, invalidateParents);
        ReinsertTreeItem(member);
    }
}

void KynGroup::AddToObjectTree() {
    if (!ObjectTree)
        return;
    m_treeItem = ObjectTree->AppendItem(GetTreeParentItem(), m_name, this);
    ForEachMember(ReinsertTreeItem);
}

void KynGroup::RemoveFromObjectTree() {
    // The members' items lie below the group's, so they go before it.
    ForEachMember([](KynObject* member) { member->RemoveFromObjectTree(); });
    KynObject::RemoveFromObjectTree();
}
