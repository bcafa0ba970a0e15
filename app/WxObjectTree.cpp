// Tree item ids cross into the core as the framework's opaque item pointers.
#include "app/WxObjectTree.h"

#include <algorithm>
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

// The object a row belongs to, kept as the row's item data.
class RowOwner : public wxTreeItemData {
public:
    explicit RowOwner(KynObject* owner) : object(owner) {}
    KynObject* const object;
};

// The rows of a tree in the order they are drawn: a row, the rows below it while it is expanded,
// then its next sibling. Children are enumerated through their parent's cookie, which costs the
// same for every child; asking a row for its next sibling searches all its parent's children.
class RowWalk {
public:
    explicit RowWalk(const wxTreeCtrlBase& tree) : m_tree(tree) {
        const wxTreeItemId root = tree.GetRootItem();
        if (!root.IsOk())
            return;
        if (tree.HasFlag(wxTR_HIDE_ROOT))
            EnterChildren(root);
        else
            m_row = root;
    }

    const wxTreeItemId& Row() const { return m_row; }

    // The next row on screen.
    void Next() {
        if (m_tree.ItemHasChildren(m_row) && m_tree.IsExpanded(m_row))
            EnterChildren(m_row);
        else
            SkipBranch();
    }

    // The next row on screen that is not below the current one.
    void SkipBranch() {
        for (; !m_levels.empty(); m_levels.pop_back()) {
            m_row = m_tree.GetNextChild(m_levels.back().parent, m_levels.back().cookie);
            if (m_row.IsOk())
                return;
        }
        m_row = wxTreeItemId();
    }

    // The sibling after the current row, without moving.
    wxTreeItemId NextSibling() const {
        if (m_levels.empty())
            return wxTreeItemId();
        wxTreeItemIdValue cookie = m_levels.back().cookie;
        return m_tree.GetNextChild(m_levels.back().parent, cookie);
    }

private:
    struct Level {
        wxTreeItemId parent;
        wxTreeItemIdValue cookie = nullptr;
    };

    void EnterChildren(const wxTreeItemId& parent) {
        m_levels.push_back(Level{parent});
        m_row = m_tree.GetFirstChild(parent, m_levels.back().cookie);
        if (!m_row.IsOk()) {
            m_levels.pop_back();
            SkipBranch();
        }
    }

    const wxTreeCtrlBase& m_tree;
    std::vector<Level> m_levels;
    wxTreeItemId m_row;
};

// The row's place in the window's client area, measured on its label: the label has the row's
// top and height, and unlike the whole line it needs no query of the window's size, which would
// cost more than the rest of the walk.
wxRect RowRect(const wxTreeCtrlBase& tree, const wxTreeItemId& row) {
    wxRect rect;
    tree.GetBoundingRect(row, rect, true);
    return rect;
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

TreeItemId WxObjectTree::AppendItem(TreeItemId parent, const wxString& text, KynObject* owner) {
    return ToId(
        m_tree.AppendItem(ToItem(parent), text, -1, -1, owner ? new RowOwner(owner) : nullptr));
}

std::vector<KynObject*> WxObjectTree::ShownRowOwners() const {
    std::vector<KynObject*> owners;
    RowWalk walk(m_tree);
    // Up to the first row that reaches into the window. A branch whose next sibling starts at or
    // above the window's top edge lies wholly above it.
    while (walk.Row().IsOk() && RowRect(m_tree, walk.Row()).GetBottom() < 0) {
        const wxTreeItemId sibling = walk.NextSibling();
        if (sibling.IsOk() && RowRect(m_tree, sibling).GetTop() <= 0)
            walk.SkipBranch();
        else
            walk.Next();
    }
    const int height = m_tree.GetClientSize().y;
    for (; walk.Row().IsOk() && RowRect(m_tree, walk.Row()).GetTop() < height; walk.Next()) {
        const auto* owner = static_cast<const RowOwner*>(m_tree.GetItemData(walk.Row()));
        if (owner && std::find(owners.begin(), owners.end(), owner->object) == owners.end())
            owners.push_back(owner->object);
    }
    return owners;
}

void WxObjectTree::Delete(TreeItemId item) { m_tree.Delete(ToItem(item)); }

wxString WxObjectTree::GetItemText(TreeItemId item) const {
    return m_tree.GetItemText(ToItem(item));
}

void WxObjectTree::SetItemText(TreeItemId item, const wxString& text) {
    m_tree.SetItemText(ToItem(item), text);
}

void WxObjectTree::SelectItem(TreeItemId item) { m_tree.SelectItem(ToItem(item)); }
