// Tree item ids cross into the core as the framework's opaque item pointers.
#include "app/WxObjectTree.h"

#include <memory>

#include <wx/treectrl.h>

#include "objects/KynObject.h"

namespace {

// Move handlers run before the control scrolls or lays itself out, so they only note that rows
// may have come into view; the control's idle time comes after it has laid out its rows again,
// and writes them once for all moves since. The handlers hold only what the control outlives.
template <typename Event>
void NoteMove(wxTreeCtrlBase& tree, wxEventTypeTag<Event> type,
              const std::shared_ptr<bool>& moved) {
    tree.Bind(type, [moved](Event& event) {
        event.Skip();
        *moved = true;
    });
}

} // namespace

WxObjectTree::WxObjectTree(wxTreeCtrlBase& tree) : m_tree(tree) {
    auto moved = std::make_shared<bool>(false);
    for (wxEventType type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        NoteMove(m_tree, wxEventTypeTag<wxScrollWinEvent>(type), moved);
    NoteMove(m_tree, wxEVT_MOUSEWHEEL, moved);
    NoteMove(m_tree, wxEVT_TREE_ITEM_EXPANDED, moved);
    NoteMove(m_tree, wxEVT_SIZE, moved);
    m_tree.Bind(wxEVT_IDLE, [moved](wxIdleEvent& event) {
        event.Skip();
        if (*moved) {
            *moved = false;
            RefreshNowShownRows();
        }
    });
}

bool WxObjectTree::IsItemShown(TreeItemId item) const { return m_tree.IsVisible(ToItem(item)); }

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
