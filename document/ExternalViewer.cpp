// The external scene viewer on a private temporary copy of the visible scene.
#include "document/ExternalViewer.h"

#include <cstdlib>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/intl.h>

#include "document/Konstruktion.h"

namespace {

const char* const SceneExtension = ".ive";

// A new file of its own (no other user can have made or read it first) in the temporary folder;
// empty when none can be made.
wxString CreatePrivateSceneFile() {
    std::string pattern =
        (wxFileName::GetTempDir() + "/zentrik-scene-XXXXXX" + SceneExtension).utf8_string();
    const int descriptor =
        mkstemps(pattern.data(), int(std::char_traits<char>::length(SceneExtension)));
    if (descriptor < 0)
        return {};
    close(descriptor);
    return wxString::FromUTF8(pattern);
}

} // namespace

bool ShowInExternalViewer(Konstruktion& document, const wxString& viewer,
                          const ProgramStarter& start) {
    const wxString scene = CreatePrivateSceneFile();
    if (scene.empty() || !document.ExportModel(scene).written) {
        if (!scene.empty())
            wxRemoveFile(scene);
        ShowUserMessage(wxGetTranslation("Die Szene konnte nicht geschrieben werden."));
        return false;
    }
    const bool started = start({viewer, scene}, [viewer, scene](int exitCode) {
        wxRemoveFile(scene);
        if (exitCode != 0)
            ShowUserMessage(wxString::Format(
                wxGetTranslation("Das Programm %s endete mit dem Fehler %d."), viewer, exitCode));
    });
    if (!started) {
        wxRemoveFile(scene);
        ShowUserMessage(wxString::Format(
            wxGetTranslation("Das Programm %s konnte nicht gestartet werden."), viewer));
    }
    return started;
}
