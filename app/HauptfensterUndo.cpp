// The main frame's undo and redo commands: refused during a construction mode, guarded against a
// document that fails in the middle of a step, and followed by one refresh of list, tree, macro
// lists, open property dialogs and view.
#include "app/Hauptfenster.h"

#include <wx/intl.h>

#include "app/WxObjectTree.h"

namespace {

// Where users send a construction that undo or redo could not take back.
const char* const SupportAddress = "support@zentrik-toplex.de";

} // namespace

KynObjectList Hauptfenster::SelectedObjects() const {
    KynObjectList objects;
    for (int position : Selection)
        if (KynObject* object = Document.GetObject(size_t(position)))
            objects.push_back(object);
    return objects;
}

void Hauptfenster::RefillListKeepingSelection(const KynObjectList& selected) {
    ObjectIndexList positions;
    for (KynObject* object : selected)
        if (const int position = Document.PositionOf(object); position >= 0)
            positions.push_back(position);
    Selection.Assign(std::move(positions));
    RefillObjectList();
    SyncingSelection = true;
    SelectListRowsOfSelection();
    SelectTreeItemsOfSelection(true);
    UpdateSelectionStatus();
    SyncingSelection = false;
}

void Hauptfenster::TakeBackStep(bool redo) {
    if (Construction.Mode.IsConstructing) {
        ShowUserMessage(redo ? _("Ein Objekt wird gerade konstruiert. Brechen Sie vor Verwendung "
                                 "der REDO-Funktion die Konstruktion des Objektes mit ESC ab!")
                             : _("Ein Objekt wird gerade konstruiert. Brechen Sie vor Verwendung "
                                 "der UNDO-Funktion die Konstruktion des Objektes mit ESC ab!"));
        return;
    }
    // The selected objects that the step leaves in place stay selected.
    m_heldObjects = SelectedObjects();
    ObjectIndexList removedPositions;
    std::vector<TreeItemId> removedTreeItems;
    try {
        if (redo)
            Document.Redo(removedPositions, removedTreeItems);
        else
            Document.Undo(removedPositions, removedTreeItems);
    } catch (...) {
        m_heldObjects.clear();
        ShowUserMessage(wxString::Format(
            redo ? _("Ein Fehler bei der Redo-Funktion ist aufgetreten.\nBitte "
                     "speichern Sie Ihre Arbeit und schicken Sie die Datei an %s.")
                 : _("Ein Fehler bei der Undo-Funktion ist aufgetreten.\nBitte "
                     "speichern Sie Ihre Arbeit und schicken Sie die Datei an %s."),
            SupportAddress));
        return;
    }
    for (TreeItemId item : removedTreeItems)
        m_objectTree->Delete(item);
    const KynObjectList kept = std::move(m_heldObjects);
    m_heldObjects.clear();
    RefillListKeepingSelection(kept);
    // A step may take given objects or objects of a recursion with it, or bring them back.
    RefreshRecursionList();
    RefreshGivenList();
    ShowObjectValuesInOpenDialogs();
    RenderView();
}

void Hauptfenster::ShowObjectValuesInOpenDialogs() {
    // A hidden dialog is filled again when it is shown.
    for (KynObject* object : Document.GetObjects())
        for (PropertyWindow* window : {object->GetEditDialog(), object->GetColourDialog()})
            if (auto* shown = dynamic_cast<wxWindow*>(window); shown && shown->IsShown())
                window->ShowObjectValues();
}

void Hauptfenster::OnUndo(wxCommandEvent&) { TakeBackStep(false); }

void Hauptfenster::OnRedo(wxCommandEvent&) { TakeBackStep(true); }
