// The texture page of the colour, size and texture dialog: showing, removing and choosing the
// object's texture picture.
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/AppPrompter.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/TexCoordPicker.h"
#include "dialogs/rules/TextureCopy.h"
#include "objects/Globals.h"
#include "objects/KynObject.h"

namespace {

std::filesystem::path FileSystemPath(const wxString& path) {
    return std::filesystem::u8path(path.utf8_string());
}

wxString FromFileSystemPath(const std::filesystem::path& path) {
    return wxString::FromUTF8(path.u8string());
}

// The picked picture beside the construction, asking before another file of its name there is
// replaced; the path of the picture to use, or empty when there is none (reported).
wxString BringBesideConstruction(const wxString& chosen, const wxString& constructionFolder) {
    const TextureCopyPlan plan =
        PlanTextureCopy(FileSystemPath(chosen), FileSystemPath(constructionFolder));
    bool copy = plan.action == TextureCopy::Copy;
    if (plan.action == TextureCopy::MissingFile) {
        wxLogError("%s", _("Die Datei wurde nicht gefunden: ") + chosen);
        return wxEmptyString;
    }
    if (plan.action == TextureCopy::Ask) {
        AppPrompter* prompter = GetAppPrompter();
        copy = prompter && prompter->AskYesNoCancel(wxGetTranslation(wxString::FromUTF8(
                                                        "Die Datei existiert bereits im "
                                                        "Zielverzeichnis. Soll sie \xc3\xbc"
                                                        "berschrieben werden?")),
                                                    _("Bestaetigung")) == AppPrompter::Yes;
    }
    if (copy) {
        const std::string failure = CopyTextureFile(FileSystemPath(chosen), plan.target);
        if (!failure.empty()) {
            wxLogError("%s",
                       _("Die Textur konnte nicht kopiert werden: ") + wxString::FromUTF8(failure));
            return wxEmptyString;
        }
    }
    return FromFileSystemPath(plan.target);
}

} // namespace

void FarbeundTexturDialog::ShowTexture(const wxString& file) {
    wxImage image;
    if (!file.empty()) {
        // An unreadable picture leaves the image invalid; the picker shows its plain frame.
        wxLogNull quiet;
        image.LoadFile(file, wxBITMAP_TYPE_ANY);
    }
    m_picker->SetImage(image);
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
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    wxString& folder = GlobalSettings().StringValues["LoadTexture"];
    // "*" rather than "*.*": pictures without an extension show too.
    const wxString chosen = prompter->ChooseFile(
        wxGetTranslation(wxString::FromUTF8("Waehle ein Bild f\xc3\xbcr die Textur!")), folder,
        wxEmptyString, wxEmptyString, "*", false);
    if (chosen.empty())
        return;
    folder = wxFileName(chosen).GetPath();
    const wxString target =
        BringBesideConstruction(chosen, wxFileName(m_constructionPath).GetPath());
    if (target.empty())
        return;
    m_object->LoadTexture(FromFileSystemPath(TextureReference(FileSystemPath(target))));
    ShowObjectChange(*m_object, m_view);
    ShowTexture(target);
}
