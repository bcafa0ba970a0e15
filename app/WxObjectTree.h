// The object tree the construction objects write to, over the frame's tree control.
#pragma once

#include <wx/treebase.h>

#include "objects/GuiServices.h"

class wxTreeCtrlBase;

class WxObjectTree : public ObjectTreeControl {
public:
    explicit WxObjectTree(wxTreeCtrlBase& tree) : m_tree(tree) {}

    TreeItemId AppendItem(TreeItemId parent, const wxString& text) override;
    void Delete(TreeItemId item) override;
    wxString GetItemText(TreeItemId item) const override;
    void SetItemText(TreeItemId item, const wxString& text) override;
    void SelectItem(TreeItemId item) override;

    static TreeItemId ToId(const wxTreeItemId& item);
    static wxTreeItemId ToItem(TreeItemId id);

private:
    wxTreeCtrlBase& m_tree;
};
