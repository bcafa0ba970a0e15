// The texture page of the colour, size and texture dialog: showing, removing and choosing the
// object's texture picture.
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/TexCoordPicker.h"
#include "dialogs/TextureFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynObject.h"

// Keeps the object's texture and the picker's picture in step. RemoveTexture and ChooseTexture
// change the object first, redraw it through ShowObjectChange and then call ShowTexture, which
// hands the picker the file, the object's coordinates and the view.
void FarbeundTexturDialog::ShowTexture(const wxString& file) {
    m_picker->SetPictureFile(file);
    if (m_object)
        m_picker->SetTexCoords(m_object->GetTexCoords().get());
    m_picker->SetView(m_view);
    m_picker->SetObject(m_object);
    m_picker->Refresh();
    m_picker->Update();
}

void FarbeundTexturDialog::RemoveTexture() {
    if (!m_object)
        return;
    m_object->LoadTexture(wxEmptyString);
    ShowObjectChange(*m_object, m_view);
    ShowTexture(wxEmptyString);
}

void FarbeundTexturDialog::ChooseTexture() {
    if (!m_object)
        return;
    if (m_constructionPath.empty()) {
        wxLogError("%s", _("Die Datei muss erst gespeichert werden, da sonst kein "
                           "Arbeitsverzeichnis definiert ist!"));
        return;
    }
    const wxString chosen = ChooseTexturePicture(GlobalSettings().StringValues["LoadTexture"]);
    if (chosen.empty())
        return;
    // The folder is taken from the construction's path, which is why an empty path is turned away
    // above.
    const wxString target =
        PlaceTextureBesideConstruction(chosen, wxFileName(m_constructionPath).GetPath());
    // If placing or loading fails, the picker keeps its present picture. The object is given
    // TextureName's form of the target, the picker the target itself.
    if (target.empty() || !m_object->LoadTexture(TextureName(target)))
        return;
    ShowObjectChange(*m_object, m_view);
    ShowTexture(target);
}
