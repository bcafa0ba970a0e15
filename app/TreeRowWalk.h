// A walk over the rows of a tree control in the order they are drawn.
#pragma once

#include <vector>

#include <wx/treebase.h>

class wxTreeCtrlBase;

// A row, the rows below it while it is expanded, then its next sibling. Children are enumerated
// through their parent's cookie, which costs the same for every child; asking a row for its next
// sibling searches all its parent's children. A walk stays valid while no row is added or deleted.
class TreeRowWalk {
public:
    // Starts at the first row (the root's first child when the root is hidden).
    explicit TreeRowWalk(const wxTreeCtrlBase& tree);

    // The current row; not ok after the last one.
    const wxTreeItemId& Row() const { return m_row; }
    // The next row on screen.
    void Next();
    // The next row on screen that is not below the current one.
    void SkipBranch();
    // The sibling after the current row, without moving.
    wxTreeItemId NextSibling() const;

private:
    struct Level {
        wxTreeItemId parent;
        wxTreeItemIdValue cookie = nullptr;
    };

    void EnterChildren(const wxTreeItemId& parent);

    const wxTreeCtrlBase* m_tree;
    std::vector<Level> m_levels;
    wxTreeItemId m_row;
};
