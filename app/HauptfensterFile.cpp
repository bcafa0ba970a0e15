// The main frame's file commands: new, open, save and save under another name, the save question
// they share with closing, and the current file.
#include "app/Hauptfenster.h"

#include <algorithm>
#include <vector>

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include "app/ProgramStart.h"
#include "app/WxObjectTree.h"
#include "commands/AppPrompter.h"
#include "commands/ReplaceQuestion.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/TextureFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/NameList.h"
#include "view/TestGLCanvas.h"

namespace {

const wxString ConstructionExtension = "kynsave";

// The items below the two roots, each object's own.
std::vector<wxTreeItemId> ObjectItems(wxTreeCtrlBase& tree) {
    std::vector<wxTreeItemId> items;
    for (TreeItemId root : {ObjectsRootItem, AuxiliaryRootItem}) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(WxObjectTree::ToItem(root), cookie);
             item.IsOk(); item = tree.GetNextChild(WxObjectTree::ToItem(root), cookie))
            items.push_back(item);
    }
    return items;
}

} // namespace

bool Hauptfenster::MaySaveBefore(const wxString& question) {
    if (!Document.IsModified())
        return true;
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return true;
    switch (prompter->AskYesNoCancel(question, _("Frage:"))) {
    case AppPrompter::No:
        return true;
    case AppPrompter::Yes:
        // A construction that was not written is not given up: cancelling the file chooser or a
        // failed write stops the command.
        return SaveConstruction();
    case AppPrompter::Cancel:
    default:
        return false;
    }
}

void Hauptfenster::SetConstructionFile(const wxString& path) {
    KonstruktionsDatei = path;
    KonstruktionsVerzeichnis = wxFileName(path).GetPath();
    // Models and textures the construction names are found beside it.
    wxSetWorkingDirectory(KonstruktionsVerzeichnis);
    UpdateTitle();
}

bool Hauptfenster::SaveConstruction() {
    if (KonstruktionsDatei.empty() || KonstruktionsDateiIncomplete)
        return SaveConstructionAs();
    const bool saved = Document.Save(KonstruktionsDatei);
    RenderView();
    return saved;
}

bool Hauptfenster::SaveConstructionAs() {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return false;
    wxString path =
        prompter->ChooseFile(_("Waehle einen Dateinamen zum Speichern:"),
                             GlobalSettings().StringValues["SaveKonstruktion"], KonstruktionsDatei,
                             wxGetTranslation(ConstructionExtension), _("*.kynsave"), true);
    if (path.empty())
        return false;
    if (wxFileName(path).GetExt() != ConstructionExtension)
        path += "." + ConstructionExtension;
    if (!MayReplaceFile(path))
        return false;
    // The pictures and models the file names by their bare names are looked for beside it. Those
    // that must take a free name there are named so before the file is written, and copied once
    // it is.
    const wxString newFolder = wxFileName(path).GetPath();
    // A colour dialog on screen keeps the picture its Cancel puts back, which then travels too.
    const std::vector<FarbeundTexturDialog*> colourDialogs = ShownColourDialogs();
    std::vector<wxString> named = Document.GetNamedFiles();
    for (const FarbeundTexturDialog* dialog : colourDialogs) {
        const wxString& kept = dialog->KeptTexture();
        if (!kept.empty() && std::find(named.begin(), named.end(), kept) == named.end())
            named.push_back(kept);
    }
    const std::vector<CarriedFile> carried = PlanCarriedFiles(named, wxGetCwd(), newFolder);
    const RenameMap renames = CarriedRenames(carried);
    Document.RenameNamedFiles(renames);
    if (!Document.Save(path)) {
        Document.RenameNamedFiles(ReversedRenames(renames));
        return false;
    }
    const std::vector<wxString> failed = CopyCarriedFiles(carried);
    if (!failed.empty())
        ShowUserMessage(
            wxString::Format(_("Diese Bilder und Modelle konnten nicht nach %s kopiert werden: %s"),
                             newFolder, NameListText(failed)));
    KonstruktionsDateiIncomplete = false;
    SetConstructionFile(path);
    for (FarbeundTexturDialog* dialog : colourDialogs)
        dialog->FollowSaveUnder(path, renames);
    GlobalSettings().StringValues["SaveKonstruktion"] = KonstruktionsVerzeichnis;
    RenderView();
    return true;
}

void Hauptfenster::OnSave(wxCommandEvent&) { SaveConstruction(); }

void Hauptfenster::OnSaveAs(wxCommandEvent&) { SaveConstructionAs(); }

void Hauptfenster::OnUpdateSave(wxUpdateUIEvent& event) {
    event.Enable(!KonstruktionsDatei.empty());
}

void Hauptfenster::OnNew(wxCommandEvent&) {
    if (!MaySaveBefore(_("Das aktuelle Dokument wurde geaendert, moechten Sie es vorher "
                         "speichern?")))
        return;
    Canvas->Interaction().Clear2DViewObjects();
    KonstruktionsDatei.clear();
    KonstruktionsDateiIncomplete = false;
    Document.Clear();
    Document.SetModified(false);
    for (const wxTreeItemId& item : ObjectItems(*ObjectTreeCtrl))
        ObjectTreeCtrl->Delete(item);
    RefillObjectList();
    UpdateTitle();
    GivenSignature = 0;
    Selection.Clear();
    SyncSelectionWithList(false);
    if (wxConfigBase* config = wxConfigBase::Get(false))
        LoadSettingsFromConfig(*config);
    // The macro lists, now empty, follow with the view settings.
    ApplyViewSettings();
    Canvas->ViewAll();
    RenderView();
}

void Hauptfenster::OnOpen(wxCommandEvent&) {
    if (!MaySaveBefore(_("Das aktuelle Dokument wurde geaendert, moechten Sie es vorher "
                         "speichern?")))
        return;
    const wxString path = ChooseFileToOpen();
    if (path.empty())
        return;
    Canvas->Interaction().Clear2DViewObjects();
    LoadConstructionFile(path);
}

wxString Hauptfenster::ChooseFileToOpen() {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return wxString();
    return prompter->ChooseFile(
        _("Waehle einen Dateinamen zum Laden:"), GlobalSettings().StringValues["LoadKonstruktion"],
        wxEmptyString, wxGetTranslation(ConstructionExtension),
        _("Kynsave-Dateien (*.kynsave)|*.kynsave|Alle Dateien (*.*)|*.*"), false);
}

void Hauptfenster::OnLoadSettingsFromFile(wxCommandEvent&) {
    // The current file, its folder and the open dialog's folder stay as they are.
    const wxString path = ChooseFileToOpen();
    if (path.empty())
        return;
    Document.LoadSettingsFromFile(path);
    ApplyViewSettings();
    RenderView();
}

void Hauptfenster::LoadConstructionFile(const wxString& name) {
    if (name.empty())
        return;
    wxFileName file(name);
    file.MakeAbsolute();
    const wxString path = file.GetFullPath();
    if (!ReadConstructionFile(path))
        return;
    // Said once the loaded construction was asked to be drawn, which the message's own event loop
    // then shows behind it.
    if (!Document.MissingFiles().empty())
        ShowUserMessage(
            wxString::Format(_("Diese Bilder und Modelle der Datei %s wurden nicht gefunden: %s"),
                             file.GetFullName(), NameListText(Document.MissingFiles())));
    if (KonstruktionsDateiIncomplete)
        ShowUserMessage(wxString::Format(
            _("Die Datei \"%s\" ist unvollstaendig: ihre Konstruktion endet vor dem "
              "schliessenden Element. Geladen wurde, was vor dem Ende steht. Speichern Sie die "
              "Konstruktion unter einem neuen Namen."),
            file.GetFullName()));
}

bool Hauptfenster::ReadConstructionFile(const wxString& path) {
    const wxFileName file(path);
    // The old objects' items go only once the file has replaced them; a file that cannot be
    // read keeps the construction, and every object keeps its item.
    const std::vector<wxTreeItemId> oldItems = ObjectItems(*ObjectTreeCtrl);
    // The steps below each ask for a frame (the layout's resize, the view settings, fitting the
    // view); the view draws once, when all of them are done.
    const TestGLCanvas::FrameHold oneFrame(*Canvas);
    // Textures the file names by their bare names lie beside it, and are looked for in the working
    // folder as the objects are read: one not found there would be taken from the texture folder
    // instead, and saved so. A file that cannot be read leaves the working folder as it was.
    const wxString previousFolder = wxGetCwd();
    wxSetWorkingDirectory(file.GetPath());
    if (!Document.Load(path)) {
        wxSetWorkingDirectory(previousFolder);
        MainStatusBar->SetStatusText(
            wxString::Format(_("Die Datei \"%s\" kann nicht geoeffnet werden."),
                             file.GetFullName()),
            0);
        return false;
    }
    // A file cut short is not written over by a plain save: the rest of it would be gone.
    KonstruktionsDateiIncomplete = Document.LoadedIncomplete();
    Document.SetModified(KonstruktionsDateiIncomplete);
    for (const wxTreeItemId& item : oldItems)
        ObjectTreeCtrl->Delete(item);
    // The marking of the given objects stays: recursions keep being checked against the types
    // last marked in this run.
    Selection.Clear();
    SetConstructionFile(path);
    RefillObjectList();
    // The macro lists of the loaded construction follow with the view settings.
    ApplyViewSettings();
    GlobalSettings().StringValues["LoadKonstruktion"] = KonstruktionsVerzeichnis;
    Canvas->ViewAll();
    RenderView();
    return true;
}
