// The main frame's texture commands: a picture for the last selected object, its texture
// coordinates, and the colour, size and texture dialog of the popup menu's object.
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/Hauptfenster.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/TexCoordDialog.h"
#include "dialogs/TextureFile.h"
#include "dialogs/WindowPlacement.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

// Gives objects a picture, its coordinates and a colour dialog. OnTexture and OnTextureCoordinates
// act on the last of the selected objects, while OnColourAndTexture acts on PopupObject, which
// OnTreeItemMenu sets. A chosen picture is first placed beside the construction file and then
// loaded by name, so the construction must have been saved.
void Hauptfenster::OnTexture(wxCommandEvent&) {
    const wxString chosen = ChooseTexturePicture(GlobalSettings().StringValues["LoadTexture"]);
    if (chosen.empty())
        return;
    if (KonstruktionsDatei.empty()) {
        wxLogError("%s", _("Die Datei muss erst gespeichert werden, da sonst kein "
                           "Arbeitsverzeichnis definiert ist!"));
        return;
    }
    const wxString target =
        PlaceTextureBesideConstruction(chosen, wxFileName(KonstruktionsDatei).GetPath());
    const KynObjectList selected = SelectedObjects();
    if (target.empty() || selected.empty())
        return;
    KynObject& object = *selected.back();
    // A failed load returns here, before the construction is marked as modified.
    if (!object.LoadTexture(TextureName(target)))
        return;
    object.Update();
    Document.SetModified(true); // no undo step, but quitting asks to save
    RenderView();
}

void Hauptfenster::OnTextureCoordinates(wxCommandEvent&) {
    const KynObjectList selected = SelectedObjects();
    if (!selected.empty())
        TexCoordDialog::EditObject(this, *selected.back(), Canvas);
}

std::vector<FarbeundTexturDialog*> Hauptfenster::ShownColourDialogs() const {
    std::vector<FarbeundTexturDialog*> shown;
    for (KynObject* object : Document.GetObjects()) {
        // An object without a dialog gives null here and is left out, as are dialogs that exist
        // but are hidden.
        auto* dialog = dynamic_cast<FarbeundTexturDialog*>(object->GetColourDialog());
        if (dialog && dialog->IsShown())
            shown.push_back(dialog);
    }
    return shown;
}

void Hauptfenster::OnColourAndTexture(wxCommandEvent&) {
    KynObject* object = PopupObject;
    if (!object) {
        wxLogError("%s", _("Kein zugehoeriges Objekt!"));
        return;
    }
    auto* dialog = dynamic_cast<FarbeundTexturDialog*>(object->GetColourDialog());
    // A dialog the object already has is reused with its title unchanged.
    if (!dialog) {
        dialog = new FarbeundTexturDialog(this);
        dialog->Attach(object, Canvas);
        dialog->SetTitle(object->GetName());
    }
    // Done on each opening, not just the first, since the file path and the object may have
    // changed meanwhile.
    dialog->SetConstructionPath(KonstruktionsDatei);
    dialog->LoadFromObject();
    ShowCentredOn(*dialog, *this);
    dialog->Update();
    dialog->Refresh();
}
