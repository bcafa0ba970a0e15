// Tree item ids cross into the core as the framework's opaque item pointers.
#include "app/WxObjectTree.h"

#include <wx/treectrl.h>

TreeItemId WxObjectTree::ToId(const wxTreeItemId& item) {
    return TreeItemId{reinterpret_cast<std::uintptr_t>(item.GetID())};
}

wxTreeItemId WxObjectTree::ToItem(TreeItemId id) {
    return wxTreeItemId(reinterpret_cast<void*>(id.value));
}

TreeItemId WxObjectTree::AppendItem(TreeItemId parent, const wxString& text) {
    return ToId(m_tree.AppendItem(ToItem(parent), text));
}

void WxObjectTree::Delete(TreeItemId item) { m_tree.Delete(ToItem(item)); }

wxString WxObjectTree::GetItemText(TreeItemId item) const {
    return m_tree.GetItemText(ToItem(item));
}

void WxObjectTree::SetItemText(TreeItemId item, const wxString& text) {
    m_tree.SetItemText(ToItem(item), text);
}

void WxObjectTree::SelectItem(TreeItemId item) { m_tree.SelectItem(ToItem(item)); }
