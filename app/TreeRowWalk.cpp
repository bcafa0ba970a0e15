/*
 * Steps depth first through the rows of expanded branches, with a stack holding one parent and its
 * enumeration cookie per level entered, so climbing back resumes each parent where it stopped.
 */
#include "app/TreeRowWalk.h"

#include <wx/treectrl.h>

TreeRowWalk::TreeRowWalk(const wxTreeCtrlBase& tree) : m_tree(&tree) {
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk())
        return;
    if (tree.HasFlag(wxTR_HIDE_ROOT))
        EnterChildren(root);
    else
        m_row = root;
}

void TreeRowWalk::Next() {
    if (m_tree->ItemHasChildren(m_row) && m_tree->IsExpanded(m_row))
        EnterChildren(m_row);
    else
        SkipBranch();
}

void TreeRowWalk::SkipBranch() {
    for (; !m_levels.empty(); m_levels.pop_back()) {
        m_row = m_tree->GetNextChild(m_levels.back().parent, m_levels.back().cookie);
        if (m_row.IsOk())
            return;
    }
    m_row = wxTreeItemId();
}

wxTreeItemId TreeRowWalk::NextSibling() const {
    if (m_levels.empty())
        return wxTreeItemId();
    // GetNextChild advances the cookie it is given, so a copy keeps the walk's own place.
    wxTreeItemIdValue cookie = m_levels.back().cookie;
    return m_tree->GetNextChild(m_levels.back().parent, cookie);
}

void TreeRowWalk::EnterChildren(const wxTreeItemId& parent) {
    m_levels.push_back(Level{parent});
    m_row = m_tree->GetFirstChild(parent, m_levels.back().cookie);
    // A parent without a first child is dropped again, and the walk goes on behind it.
    if (!m_row.IsOk()) {
        m_levels.pop_back();
        SkipBranch();
    }
}
