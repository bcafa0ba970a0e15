// The main frame's delete commands: the selection or the popup object goes with everything built
// on it, as one undo step, and the object list, the tree and the macro lists follow at once.
#include "app/Hauptfenster.h"

#include <wx/intl.h>
#include <wx/treectrl.h>

#include "app/ObjectListView.h"
#include "app/WxObjectTree.h"
#include "view/TestGLCanvas.h"

namespace {

// The integer the key handler gives a key pressed without Alt and Ctrl.
constexpr int PlainDeleteKey = 5;

bool ConfirmDeletion() {
    return Prompter && Prompter->AskYesNo(_("Sollen die ausgewaehlten Objekte und alle Objekte, "
                                            "die von ihnen abhaengen, wirklich geloescht werden?"),
                                          _("Loeschen"));
}

} // namespace

bool Hauptfenster::RefuseDeletingWhileConstructing() {
    if (!Construction.Mode.IsConstructing)
        return false;
    ShowUserMessage(_("Ein Objekt wird gerade konstruiert. Brechen Sie vor Verwendung der "
                      "Loeschen-Funktion die Konstruktion des Objektes mit ESC ab!"));
    return true;
}

void Hauptfenster::DeleteSelection() {
    // The list's and tree's selection events this causes are the program's own.
    SyncingSelection = true;
    std::vector<TreeItemId> treeItems;
    const ObjectIndexList removed = Document.DeleteObjects(Selection, &treeItems, false);
    // The items come from the last object to the first. The control finds each row by searching
    // its siblings from the first one: taken from the front, a row is found behind the rows that
    // stay before it alone, not also behind the deleted ones still standing there.
    ObjectTreeCtrl->Freeze();
    for (auto id = treeItems.rbegin(); id != treeItems.rend(); ++id) {
        const wxTreeItemId item = WxObjectTree::ToItem(*id);
        if (!item.IsOk())
            continue;
        if (ObjectTreeCtrl->IsSelected(item))
            ObjectTreeCtrl->UnselectItem(item);
        m_objectTree->Delete(*id);
    }
    ObjectTreeCtrl->Thaw();
    ObjectListBox->DeleteRows(removed);
    // The deleted objects have no visibility to restore.
    SyncSelectionWithList(true);
    RefreshRecursionList();
    RefreshGivenList();
    // The objects that stay are drawn at the view's next paint, which also draws what the
    // question or the menu before the deletion uncovered: one frame instead of two.
    Canvas->Refresh(false);
    SyncingSelection = false;
}

void Hauptfenster::OnDeleteSelected(wxCommandEvent& event) {
    if (RefuseDeletingWhileConstructing())
        return;
    if (event.GetInt() == PlainDeleteKey && !ConfirmDeletion())
        return;
    DeleteSelection();
}

void Hauptfenster::OnDeleteSelectionMenu(wxCommandEvent& event) { OnDeleteSelected(event); }

void Hauptfenster::OnPopupDelete(wxCommandEvent&) {
    if (!PopupObject || RefuseDeletingWhileConstructing() || !ConfirmDeletion())
        return;
    // Exactly the popup object and its descendants go, whatever was selected.
    const int position = Document.PositionOf(PopupObject);
    DeselectAll();
    ObjectListBox->SetSelection(position);
    SyncSelectionWithList(false);
    DeleteSelection();
}
