// Hauptfenster: the commands that take the construction out of the program (scene files,
// pictures, graph and computer-algebra texts, the strings file, the external viewer), bring a
// model in, and show the description and protocol windows.
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "app/Hauptfenster.h"
#include "commands/AppPrompter.h"
#include "commands/ReplaceQuestion.h"
#include "dialogs/KonstruktionsbeschreibungDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/WindowPlacement.h"
#include "document/CatalogSource.h"
#include "document/ExternalViewer.h"
#include "document/TextFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynModel.h"
#include "view/TestGLCanvas.h"

namespace {

wxString ChooseFileToSave(const wxString& message, const wxString& folder,
                          const wxString& extension, const wxString& wildcard) {
    AppPrompter* prompter = GetAppPrompter();
    return prompter
               ? prompter->ChooseFile(message, folder, wxEmptyString, extension, wildcard, true)
               : wxString();
}

// The chosen name, or none when it names a file the user does not want replaced.
wxString ChooseFileToReplace(const wxString& message, const wxString& folder,
                             const wxString& extension, const wxString& wildcard) {
    const wxString chosen = ChooseFileToSave(message, folder, extension, wildcard);
    return chosen.empty() || MayReplaceFile(chosen) ? chosen : wxString();
}

// Writes the text under exactly the name typed; a failed write leaves an older file as it was
// and says so.
void WriteExportText(const wxString& path, const wxString& text) {
    if (!path.empty() && !WriteTextFileReplacing(path, text))
        ShowUserMessage(wxString::Format(_("Die Datei %s konnte nicht geschrieben werden."), path));
}

// The names are taken as they stand, as copying takes them: made absolute, without "." and "..",
// and with nothing in them expanded.
bool SameFile(const wxString& a, const wxString& b) {
    wxFileName first(a), second(b);
    constexpr int AbsoluteWithoutDots = wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE;
    first.Normalize(AbsoluteWithoutDots);
    second.Normalize(AbsoluteWithoutDots);
    return first.SameAs(second);
}

// Puts the model file into the construction's folder under its own name: copied when it is
// not there yet, and over a file of the same name only when the user says so. False, said to
// the user, when a copy fails.
bool BringModelBeside(const wxString& source, const wxString& target) {
    if (SameFile(source, target))
        return true;
    if (wxFileExists(target)) {
        AppPrompter* prompter = GetAppPrompter();
        const AppPrompter::Answer answer =
            prompter ? prompter->AskYesNoCancel(_("Die Datei existiert bereits im "
                                                  "Zielverzeichnis. Soll sie berschrieben werden?"),
                                                _("Bestaetigung"))
                     : AppPrompter::No;
        if (answer != AppPrompter::Yes)
            return true;
    }
    if (wxCopyFile(source, target, true))
        return true;
    ShowUserMessage(
        wxString::Format(_("Die Datei %s konnte nicht nach %s kopiert werden."), source, target));
    return false;
}

bool WholeSceneWritten(const SceneFileReport& report) {
    return !report.empty && report.leftOut.empty();
}

// What of the scene a written file lacks, by the scene library's names of its parts.
wxString LeftOutMessage(const wxString& path, const SceneFileReport& report) {
    if (report.empty)
        return wxString::Format(
            _("Die Datei %s enthaelt nichts von der Szene: ihr Format kann sie nicht speichern."),
            path);
    wxString parts;
    for (const std::string& kind : report.leftOut)
        parts << (parts.empty() ? "" : ", ") << wxString::FromUTF8(kind);
    return wxString::Format(
        _("Die Datei %s enthaelt nicht die ganze Szene: ihr Format kann %s nicht speichern."), path,
        parts);
}

} // namespace

void Hauptfenster::OnSaveAsModel(wxCommandEvent&) {
    wxString& folder = GlobalSettings().StringValues["SaveModel"];
    const wxString chosen = ChooseFileToSave(
        _("Waehle einen Dateinamen fuer das Modell:"), folder, _("osg"),
        _("OSG ASCII Format (*.osg)|*.osg| OSG Binaerformat (*.ive)|*.ive|Andere (*.*)|*.*"));
    if (chosen.empty())
        return;
    const wxFileName path(chosen);
    // A COLLADA scene goes into the construction's folder, beside the files it refers to.
    const bool collada = path.GetExt() == "dae";
    const wxString target =
        collada && !KonstruktionsVerzeichnis.empty()
            ? wxFileName(KonstruktionsVerzeichnis, path.GetFullName()).GetFullPath()
            : chosen;
    if (!MayReplaceFile(target))
        return;
    const SceneFileReport report = Document.ExportModel(target);
    if (!report.written)
        ShowUserMessage(
            wxString::Format(_("Die Datei %s konnte nicht geschrieben werden."), target));
    else if (!WholeSceneWritten(report))
        ShowUserMessage(LeftOutMessage(target, report));
    if (report.written && !collada)
        folder = path.GetPath();
    RenderView();
}

void Hauptfenster::OnInsertModel(wxCommandEvent& event) { OnLoadModel(event); }

void Hauptfenster::OnLoadModel(wxCommandEvent&) {
    if (KonstruktionsDatei.empty() || KonstruktionsVerzeichnis.empty()) {
        ShowUserMessage(_("Die Datei muss erst gespeichert werden, da sonst kein "
                          "Arbeitsverzeichnis definiert ist!"));
        return;
    }
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    wxString& folder = GlobalSettings().StringValues["LoadModel"];
    const wxString chosen = prompter->ChooseFile(_("Waehle das zu ladende Modell aus:"), folder,
                                                 wxEmptyString, wxEmptyString, "*", false);
    if (chosen.empty())
        return;
    const wxFileName source(chosen);
    folder = source.GetPath();
    const wxString name = source.GetFullName();
    if (!BringModelBeside(chosen, wxFileName(KonstruktionsVerzeichnis, name).GetFullPath()))
        return;
    // The model names its file by the bare name, found in the construction's folder.
    KynModel* model = Document.CreateModel(name);
    if (!model)
        return;
    auto* dialog = new ModellDazuDialog(this, ModellDazuDialog::DialogId, _("ModellDazuDialog"));
    dialog->Attach(model, Canvas);
    dialog->ShowObjectValues();
    ObjectListBox->Append(model->GetName());
    ShowCentredOn(*dialog, *this);
    RenderView();
}

void Hauptfenster::OnSavePicture(wxCommandEvent&) {
    wxString& folder = GlobalSettings().StringValues["SavePicture"];
    const wxString chosen = ChooseFileToReplace(
        _("Waehle einen Dateinamen fuer das Bild:"), folder, _("png"),
        _("Portable network graphic (*.png)|*.png| Windows Bitmap (*.bmp)|*.bmp|Andere (*.*)|*.*"));
    if (chosen.empty())
        return;
    if (Canvas->SavePicture(chosen))
        folder = wxFileName(chosen).GetPath();
    else
        ShowUserMessage(_("Das Bild konnte nicht gespeichert werden!"));
    RenderView();
}

void Hauptfenster::OnCopyPicture(wxCommandEvent&) {
    if (!Canvas->CopyViewToClipboard())
        ShowUserMessage(_("Das Bild liesz sich nicht in die Zwischenablage kopieren!"));
}

void Hauptfenster::OnExportGraph(wxCommandEvent&) {
    WriteExportText(ChooseFileToReplace(_("Waehle einen Dateinamen zum Speichern:"), wxEmptyString,
                                        "vcg", "*.vcg"),
                    Document.GetGraphText());
}

void Hauptfenster::OnExportCas(wxCommandEvent&) {
    WriteExportText(ChooseFileToReplace(_("Waehle einen Dateinamen zum Speichern:"), wxEmptyString,
                                        "mupad", "*.mupad"),
                    Document.GetCasExportText());
}

void Hauptfenster::OnShowDescription(wxCommandEvent&) {
    ShowTextWindow(this, _("Konstruktionsbeschreibung"), Document.GetDescription());
}

void Hauptfenster::OnShowProtocol(wxCommandEvent&) {
    ShowTextWindow(this, _("Konstruktionsprotokoll"), Document.GetProtocolText());
}

void Hauptfenster::OnFlyThrough(wxCommandEvent&) {
    ShowInExternalViewer(Document, "osgviewer", ViewerStarter);
}

void Hauptfenster::WriteStringsFile() {
    WriteExportText(StartDirectory + "/strings.cpp", CatalogSourceText(TranslatableTexts));
}
