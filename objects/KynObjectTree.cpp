// KynObject: the object's item in the object tree, its visibility in the scene and the final flag.
#include <wx/intl.h>

#include "objects/Globals.h"
#include "objects/KynObject.h"

TreeItemId KynObject::GetTreeParentItem() {
    TreeItemId groupItem;
    for (KynObject* child : m_children)
        if (child->GetType() == KYN_GROUP)
            groupItem = child->GetTreeItem();
    if (groupItem.IsOk())
        return groupItem;
    return m_auxiliary ? AuxiliaryRootItem : ObjectsRootItem;
}

void KynObject::AppendTreeItem(const wxString& text) {
    const std::optional<TreeItemId> behind = m_nextTreeRowBehind;
    m_nextTreeRowBehind.reset();
    if (!ObjectTree)
        return;
    m_treeItem = behind ? ObjectTree->InsertItem(GetTreeParentItem(), *behind, text, this)
                        : ObjectTree->AppendItem(GetTreeParentItem(), text, this);
}

// The item is made with its whole text: the tree measures a text given afterwards at once, with a
// drawing context of its own for each item, where it measures new items together when it lays out.
void KynObject::AddToObjectTree() { AppendTreeItem(TreeItemText()); }

void KynObject::RemoveFromObjectTree() {
    if (m_treeItem.IsOk() && ObjectTree)
        ObjectTree->Delete(m_treeItem);
    m_treeItem = TreeItemId();
}

void KynObject::SelectTreeItem() {
    if (m_treeItem.IsOk() && ObjectTree)
        ObjectTree->SelectItem(m_treeItem);
}

wxString KynObject::TreeItemText() const {
    return IsDefined() ? m_name : m_name + wxGetTranslation(" (undefiniert)");
}

void KynObject::RefreshTreeItemText() {
    if (!ObjectTree || !m_treeItem.IsOk())
        return;
    const wxString text = TreeItemText();
    if (ObjectTree->GetItemText(m_treeItem) != text)
        ObjectTree->SetItemText(m_treeItem, text);
}

void KynObject::SetAuxiliary(bool auxiliary) {
    if (auxiliary == m_auxiliary)
        return;
    m_auxiliary = auxiliary;
    RemoveFromObjectTree();
    AddToObjectTree();
}

void KynObject::SetHidden(bool hidden) {
    m_hidden = hidden;
    if (hidden) {
        SetSceneNodeShown(false);
    } else if (m_state->ownDefined) {
        SetSceneNodeShown(true);
        Update();
    }
}

void KynObject::SetNodeVisible(bool visible) {
    if (!visible)
        SetSceneNodeShown(false);
    else if (m_state->ownDefined)
        SetSceneNodeShown(true);
}

void KynObject::ApplyHidden() { SetHidden(m_hidden); }

void KynObject::SetFinal(bool final) {
    if (final && !m_children.empty()) {
        ShowUserMessage(wxGetTranslation("Abschlieszende Objekte duerfen keine Kinder haben! ") +
                        m_name + wxGetTranslation(" wird nicht als abschlieszend markiert."));
        return;
    }
    m_final = final;
}
