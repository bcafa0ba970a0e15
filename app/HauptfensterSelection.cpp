// The main frame's one selection, kept in step across the object list, the object tree and the
// view's picks; the selection commands of "Bearbeiten" and sorting the tree by type.
#include "app/Hauptfenster.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "app/FrameIds.h"
#include "app/ObjectListView.h"
#include "app/WxObjectTree.h"
#include "commands/AppPrompter.h"
#include "commands/SelectionBook.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

// Holds the current selection as positions and mirrors it between the list box, the tree and the
// view. A list change enters through SyncSelectionWithList and a tree change through
// OnTreeSelectionChanged; both let Selection follow the side that changed and then mark the tree
// again. SyncingSelection is raised meanwhile, so that tree events caused by these updates do not
// re-enter the tree handlers. While a construction mode runs, list and tree clicks turn into
// picks. A position counts both document objects and list rows, so the two must stay in the same
// order.
KynObject* Hauptfenster::ListedObject(int position) const {
    return position >= 0 && position < static_cast<int>(ObjectListBox->GetCount())
               ? Document.GetObject(position)
               : nullptr;
}

// The rows are the source here, so callers change the list box first and then call this. Objects
// that drop out get their visibility back unless keepVisibility is set, because blinking may have
// left them invisible.
void Hauptfenster::SyncSelectionWithList(bool keepVisibility) {
    SyncingSelection = true;
    const ObjectIndexList removed = Selection.Follow(ObjectListBox->GetSelections());
    if (!keepVisibility)
        Document.RestoreVisibility(removed);
    SelectTreeItemsOfSelection(true);
    SyncingSelection = false;
}

void Hauptfenster::SelectTreeItemsOfSelection(bool keepAuxiliaryCollapsed) {
    // Read before the loop, since selecting an item can expand the branch above it; afterwards the
    // old state would be lost.
    const wxTreeItemId auxiliaryRoot = WxObjectTree::ToItem(AuxiliaryRootItem);
    const bool auxiliaryCollapsed =
        auxiliaryRoot.IsOk() && !ObjectTreeCtrl->IsExpanded(auxiliaryRoot);
    bool auxiliarySelected = false;
    ObjectTreeCtrl->UnselectAll();
    for (int position : Selection) {
        KynObject* object = Document.GetObject(position);
        if (!object)
            continue;
        object->SelectTreeItem();
        auxiliarySelected = auxiliarySelected || object->IsAuxiliary();
    }
    Selection.Refresh();
    if (keepAuxiliaryCollapsed && auxiliaryCollapsed && auxiliarySelected)
        ObjectTreeCtrl->Collapse(auxiliaryRoot);
}

void Hauptfenster::SelectListRowsOfSelection() {
    ObjectListBox->DeselectAll();
    for (int position : Selection)
        if (ListedObject(position))
            ObjectListBox->SetSelection(position);
}

void Hauptfenster::DeselectAll() {
    ObjectListBox->DeselectAll();
    SyncSelectionWithList(false);
}

void Hauptfenster::UpdateSelectionStatus() {
    wxString text = _("Ausgewaehlte Objekte: ");
    const wxString separator = _(" ");
    for (int position : Selection)
        if (ListedObject(position))
            text += ObjectListBox->GetString(position) + separator;
    MainStatusBar->SetStatusText(text, 0);
}

void Hauptfenster::OnCanvasPick(wxCommandEvent& event) {
    Construction.Pick(event.GetString(), event.GetInt() == 1);
}

void Hauptfenster::OnObjectListSelected(wxCommandEvent& event) {
    if (!Construction.Mode.IsConstructing)
        return SyncSelectionWithList(false);
    // The list shows the mode's picks; a click is the mode's next pick, as in the view.
    SelectListRowsOfSelection();
    // By now the rows again show the selection from before the click, so a refused deselection
    // leaves nothing to undo.
    if (!event.IsSelection()) {
        if (AppPrompter* prompter = GetAppPrompter())
            prompter->ShowMessage(_("Das Aufheben der Auswahl mit Strg und / oder Shift sowie "
                                    "Mehrfachselektionen sind in diesem Modus nicht moeglich!"),
                                  "Message");
    } else if (ListedObject(event.GetInt())) {
        Construction.PickListRow(event.GetInt());
    }
    SyncSelectionWithList(false);
}

void Hauptfenster::OnTreeSelectionChanged(wxTreeEvent&) {
    if (SyncingSelection)
        return;
    SyncingSelection = true;
    wxArrayTreeItemIds items;
    ObjectTreeCtrl->GetSelections(items);
    std::vector<TreeItemId> ids;
    ids.reserve(items.size());
    for (const wxTreeItemId item : items)
        ids.push_back(WxObjectTree::ToId(item));
    ObjectIndexList chosen = Document.GetIndicesOfTreeItems(ids);
    // Items come in the tree's order, which OnSortTreeByType can make differ from document order;
    // sorting turns 7, 2, 5 into 2, 5, 7.
    std::sort(chosen.begin(), chosen.end());
    Selection.Follow(chosen);
    SelectTreeItemsOfSelection(false);
    SelectListRowsOfSelection();
    SyncingSelection = false;
}

void Hauptfenster::OnTreeSelectionChanging(wxTreeEvent& event) {
    if (SyncingSelection)
        return;
    if (!Construction.Mode.IsConstructing) {
        event.Skip();
        return;
    }
    // In a mode a tree click is a pick, never a change of the tree's own selection.
    SyncingSelection = true;
    event.Veto();
    // Events still queued are handled while the flag is up, so tree selection events among them
    // are ignored.
    wxTheApp->ProcessPendingEvents();
    const wxTreeItemId item = event.GetItem();
    const int position = Document.FindObjectIndexByTreeItem(WxObjectTree::ToId(item));
    KynObject* object = ListedObject(position);
    SyncingSelection = false;
    if (object && !ObjectTreeCtrl->IsSelected(item)) {
        wxCommandEvent pick(wxEVT_CANVAS_PICK, ViewId);
        pick.SetString(object->GetName());
        OnCanvasPick(pick);
    }
}

void Hauptfenster::OnTreeItemMenu(wxTreeEvent& event) {
    KynObject* object =
        Document.GetObject(Document.FindObjectIndexByTreeItem(WxObjectTree::ToId(event.GetItem())));
    if (!object)
        return;
    // Kept for the menu's commands, such as OnColourAndTexture, which read it once an entry is
    // chosen.
    PopupObject = object;
    if (AppPrompter* prompter = GetAppPrompter())
        prompter->ShowPopupMenu(*this, *ObjectPopupMenu);
}

void Hauptfenster::OnSelectAll(wxCommandEvent&) {
    ObjectListBox->SelectAll();
    SyncSelectionWithList(false);
}

void Hauptfenster::OnHideSelectionMenu(wxCommandEvent& event) { OnHideSelected(event); }

// Flips each selected object by itself: a hidden one appears and a visible one disappears. The
// settings are recorded before the flip, while the objects still hold their old state.
void Hauptfenster::OnHideSelected(wxCommandEvent&) {
    if (Selection.empty())
        return;
    Document.RecordObjectsSettingsChange(Selection);
    for (int position : Selection)
        if (KynObject* object = Document.GetObject(position))
            object->SetHidden(!object->IsHidden());
    Canvas->Render();
}

// Selects the hidden objects and lets OnHideSelected flip them, so a visible object left selected
// would be hidden instead. With objects 1 and 4 hidden, rows 1 and 4 are selected and both appear;
// with none hidden, the selection ends up empty and OnHideSelected returns at once.
void Hauptfenster::OnShowHidden(wxCommandEvent& event) {
    const ObjectIndexList hidden = Document.GetHiddenObjectIndices();
    ObjectListBox->DeselectAll();
    SyncSelectionWithList(false);
    for (int position : hidden)
        if (ListedObject(position))
            ObjectListBox->SetSelection(position);
    SyncSelectionWithList(false);
    OnHideSelected(event);
}

void Hauptfenster::OnSortTreeByType(wxCommandEvent&) {
    ObjectTreeCtrl->UnselectAll();
    SyncSelectionWithList(false);
    const KynObjectList& objects = Document.GetObjects();
    // Objects of no listed type get no item back; they let go of theirs first, so that none keeps
    // an item the tree no longer has.
    for (KynObject* object : objects)
        if (object->GetType() < KYN_POINT || object->GetType() > KYN_GROUP)
            object->RemoveFromObjectTree();
    wxTreeCtrlBase& tree = *ObjectTreeCtrl;
    // No return may come between here and Thaw, or the tree would stop repainting.
    tree.Freeze();
    tree.DeleteChildren(WxObjectTree::ToItem(ObjectsRootItem));
    tree.DeleteChildren(WxObjectTree::ToItem(AuxiliaryRootItem));
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        if ((*object)->GetType() == KYN_GROUP)
            (*object)->AppendTreeItem((*object)->GetName());
    // One slot per type code, plus one so that KYN_ANIMATION itself is a valid index; the range
    // check below keeps other codes out of the vector. Within a type, objects keep their document
    // order.
    std::vector<KynObjectList> byType(KYN_ANIMATION + 1);
    for (KynObject* object : objects)
        if (object->GetType() >= KYN_POINT && object->GetType() <= KYN_ANIMATION)
            byType[object->GetType()].push_back(object);
    for (const KynObjectList& ofType : byType)
        for (KynObject* object : ofType)
            object->AddToObjectTree();
    tree.Thaw();
}
