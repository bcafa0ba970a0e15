// The object tree the construction objects write to, over the frame's tree control.
#pragma once

#include <memory>
#include <optional>

#include <wx/treebase.h>

#include "app/TreeRowWalk.h"
#include "objects/GuiServices.h"

class wxTreeCtrlBase;

// A row counts as shown while it lies in the control's visible area under expanded parents.
// Rows that a scroll, an expansion or a resize may have brought into view are written in the
// control's next idle time. Each row the objects append keeps its owner as the item's data.
class WxObjectTree : public ObjectTreeControl {
public:
    explicit WxObjectTree(wxTreeCtrlBase& tree);

    TreeItemId AppendItem(TreeItemId parent, const wxString& text, KynObject* owner) override;
    TreeItemId InsertItem(TreeItemId parent, TreeItemId previous, const wxString& text,
                          KynObject* owner) override;
    TreeItemId GetItemParent(TreeItemId item) const override;
    void Delete(TreeItemId item) override;
    wxString GetItemText(TreeItemId item) const override;
    void SetItemText(TreeItemId item, const wxString& text) override;
    void SelectItem(TreeItemId item) override;
    // Walks the rows in display order from the first one in view to the last one; finding the
    // first one skips the branches that are collapsed or end above the window, and is done again
    // only when rows were added, deleted or moved. Rows are placed as the control laid them out
    // in its last idle time.
    std::vector<KynObject*> ShownRowOwners() const override;
    void ForgetRowOwner(TreeItemId item) override;

    static TreeItemId ToId(const wxTreeItemId& item);
    static wxTreeItemId ToItem(TreeItemId id);

private:
    wxTreeCtrlBase& m_tree;
    // Where the last walk found the first row in view; shared with the handlers that forget it.
    std::shared_ptr<std::optional<TreeRowWalk>> m_firstRowInView;
};
