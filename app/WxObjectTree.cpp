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
template <typename Event, typename Note>
void NoteMove(wxTreeCtrlBase& tree, wxEventTypeTag<Event> type, const Note& note) {
    tree.Bind(type, [note](Event& event) {
        event.Skip();
        note();
    });
}

// The object a row belongs to, kept as the row's item data.
class RowOwner : public wxTreeItemData {
public:
    explicit RowOwner(KynObject* owner) : object(owner) {}
    KynObject* object;
};

// Clears the owner of the row and of the rows below it that belong to the same object.
void ForgetOwnerBelow(wxTreeCtrlBase& tree, const wxTreeItemId& row, const KynObject* gone) {
    auto* owner = static_cast<RowOwner*>(tree.GetItemData(row));
    if (!owner || owner->object != gone)
        return;
    owner->object = nullptr;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(row, cookie); child.IsOk();
         child = tree.GetNextChild(row, cookie))
        ForgetOwnerBelow(tree, child, gone);
}

// The row's place in the window's client area, measured on its label: the label has the row's
// top and height, and unlike the whole line it needs no query of the window's size, which would
// cost more than the rest of the walk.
wxRect RowRect(const wxTreeCtrlBase& tree, const wxTreeItemId& row) {
    wxRect rect;
    tree.GetBoundingRect(row, rect, true);
    return rect;
}

// Whether the row reaches across the window's top edge.
bool CrossesTop(const wxTreeCtrlBase& tree, const wxTreeItemId& row) {
    const wxRect rect = RowRect(tree, row);
    return rect.GetTop() <= 0 && rect.GetBottom() >= 0;
}

// The walk at the first row that reaches into the window. A branch whose next sibling starts at
// or above the window's top edge lies wholly above it.
TreeRowWalk FirstRowInView(const wxTreeCtrlBase& tree) {
    TreeRowWalk walk(tree);
    while (walk.Row().IsOk() && RowRect(tree, walk.Row()).GetBottom() < 0) {
        const wxTreeItemId sibling = walk.NextSibling();
        if (sibling.IsOk() && RowRect(tree, sibling).GetTop() <= 0)
            walk.SkipBranch();
        else
            walk.Next();
    }
    return walk;
}

} // namespace

WxObjectTree::WxObjectTree(wxTreeCtrlBase& tree)
    : m_tree(tree), m_firstRowInView(std::make_shared<std::optional<TreeRowWalk>>()) {
    auto moved = std::make_shared<bool>(false);
    auto noteMove = [moved, firstRow = m_firstRowInView] {
        *moved = true;
        firstRow->reset();
    };
    for (wxEventType type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        NoteMove(m_tree, wxEventTypeTag<wxScrollWinEvent>(type), noteMove);
    NoteMove(m_tree, wxEVT_MOUSEWHEEL, noteMove);
    // Rows below a collapsed or deleted row move up into view.
    for (wxEventType type :
         {wxEVT_TREE_ITEM_EXPANDED, wxEVT_TREE_ITEM_COLLAPSED, wxEVT_TREE_DELETE_ITEM})
        NoteMove(m_tree, wxEventTypeTag<wxTreeEvent>(type), noteMove);
    NoteMove(m_tree, wxEVT_SIZE, noteMove);
    m_tree.Bind(wxEVT_IDLE, [moved](wxIdleEvent& event) {
        event.Skip();
        if (*moved) {
            *moved = false;
            RefreshNowShownRows();
        }
    });
}

TreeItemId WxObjectTree::ToId(const wxTreeItemId& item) {
    return TreeItemId{reinterpret_cast<std::uintptr_t>(item.GetID())};
}

wxTreeItemId WxObjectTree::ToItem(TreeItemId id) {
    return wxTreeItemId(reinterpret_cast<void*>(id.value));
}

TreeItemId WxObjectTree::AppendItem(TreeItemId parent, const wxString& text, KynObject* owner) {
    m_firstRowInView->reset();
    return ToId(
        m_tree.AppendItem(ToItem(parent), text, -1, -1, owner ? new RowOwner(owner) : nullptr));
}

// Behind the last row is an append, which the control does without looking for the row.
TreeItemId WxObjectTree::InsertItem(TreeItemId parent, TreeItemId previous, const wxString& text,
                                    KynObject* owner) {
    const wxTreeItemId parentItem = ToItem(parent);
    if (previous.IsOk() && m_tree.GetLastChild(parentItem) == ToItem(previous))
        return AppendItem(parent, text, owner);
    m_firstRowInView->reset();
    auto* data = owner ? new RowOwner(owner) : nullptr;
    return ToId(previous.IsOk()
                    ? m_tree.InsertItem(parentItem, ToItem(previous), text, -1, -1, data)
                    : m_tree.InsertItem(parentItem, 0, text, -1, -1, data));
}

TreeItemId WxObjectTree::GetItemParent(TreeItemId item) const {
    return ToId(m_tree.GetItemParent(ToItem(item)));
}

// While no row has been added, deleted or moved, the walk starts where the last one found the
// first row in view; a programmatic scroll, which sends no event, moves that row off the top edge.
std::vector<KynObject*> WxObjectTree::ShownRowOwners() const {
    std::optional<TreeRowWalk>& firstRow = *m_firstRowInView;
    if (!firstRow || !firstRow->Row().IsOk() || !CrossesTop(m_tree, firstRow->Row()))
        firstRow = FirstRowInView(m_tree);
    std::vector<KynObject*> owners;
    TreeRowWalk walk = *firstRow;
    const int height = m_tree.GetClientSize().y;
    for (; walk.Row().IsOk() && RowRect(m_tree, walk.Row()).GetTop() < height; walk.Next()) {
        const auto* owner = static_cast<const RowOwner*>(m_tree.GetItemData(walk.Row()));
        if (owner && owner->object &&
            std::find(owners.begin(), owners.end(), owner->object) == owners.end())
            owners.push_back(owner->object);
    }
    return owners;
}

void WxObjectTree::Delete(TreeItemId item) { m_tree.Delete(ToItem(item)); }

void WxObjectTree::ForgetRowOwner(TreeItemId item) {
    const auto* owner = static_cast<const RowOwner*>(m_tree.GetItemData(ToItem(item)));
    if (owner && owner->object)
        ForgetOwnerBelow(m_tree, ToItem(item), owner->object);
}

wxString WxObjectTree::GetItemText(TreeItemId item) const {
    return m_tree.GetItemText(ToItem(item));
}

void WxObjectTree::SetItemText(TreeItemId item, const wxString& text) {
    m_tree.SetItemText(ToItem(item), text);
}

void WxObjectTree::SelectItem(TreeItemId item) { m_tree.SelectItem(ToItem(item)); }
