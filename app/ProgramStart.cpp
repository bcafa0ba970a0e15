// Start-up of the program.
#include "app/ProgramStart.h"

#include <clocale>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/fs_zip.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

#include "app/DataFolder.h"
#include "app/FrameIds.h"
#include "app/Hauptfenster.h"
#include "app/Language.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

void AddImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxXPMHandler);
        wxImage::AddHandler(new wxPNGHandler);
        wxImage::AddHandler(new wxJPEGHandler);
        wxImage::AddHandler(new wxGIFHandler);
        wxFileSystem::AddHandler(new wxZipFSHandler);
    }
}

void LoadSettingsFromConfig(wxConfigBase& config) {
    Einstellungen& settings = GlobalSettings();
    settings = Einstellungen();
    settings.LoadFromConfig(config);
    ApplyDisplaySettings(settings);
}

std::unique_ptr<wxConfigBase> MakeUserConfig() {
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    // wxFileConfig writes its file but never makes the folder it lies in, which a fresh home
    // lacks; writing would then fail on every flush.
    wxFileName::Mkdir(wxFileName(wxFileConfig::GetLocalFileName("Vornix")).GetPath(),
                      wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    auto config = std::make_unique<wxFileConfig>("Vornix");
    // Every value reads back as it was written: a folder holding "$HOME" is that folder, not the
    // home folder's path spliced in.
    config->SetExpandEnvVars(false);
    return config;
}

StartRequest CommandLineRequest(int argc, const char* const* argv, const wxString& workingDirectory,
                                const wxString& searchPath) {
    StartRequest request;
    request.workingDirectory = workingDirectory;
    request.searchPath = searchPath;
    for (int i = 0; i < argc; ++i) {
        const wxString argument(argv[i], wxConvFile);
        if (i == 0)
            request.executablePath = argument;
        else
            request.arguments.push_back(argument);
    }
    return request;
}

Hauptfenster* StartProgram(const StartRequest& request, wxConfigBase& config,
                           AppPrompter* prompter) {
    // A file named relative to where the user started the program.
    wxString constructionFile;
    if (request.arguments.size() == 1) {
        wxFileName file(request.arguments.front());
        file.MakeAbsolute(request.workingDirectory);
        constructionFile = file.GetFullPath();
    }

    StartDirectory =
        FindDataFolder(request.workingDirectory, request.executablePath, request.searchPath);
    AddImageHandlers();
    SettleLanguage(config, prompter);
    LoadSettingsFromConfig(config);

    auto* frame = new Hauptfenster(nullptr, MainFrameId, _("Hauptfenster"), wxDefaultPosition,
                                   wxSize(500, 300), wxDEFAULT_FRAME_STYLE | wxMAXIMIZE);
    const wxIcon icon(DataFilePath("zenti.png"), wxBITMAP_TYPE_PNG);
    if (icon.IsOk())
        frame->SetIcon(icon);
    frame->Show();
    frame->ShowSplash();

    // A large file takes a while: the window shows its first frame before the file is read.
    if (!constructionFile.empty())
        frame->Canvas->CallAfterFirstFrame(
            [frame, constructionFile] { frame->LoadConstructionFile(constructionFile); });
    std::setlocale(LC_NUMERIC, "C");
    return frame;
}
