// The program's entry point. Before anything else the program makes sure that its heap takes
// huge pages (see HugePageHeap.h) and sizes the scene's per-context buffers for the view's one
// context (see SceneBuffers.h), and keeps the command line's bytes for the start-up (see
// CommandLineRequest); then the framework starts the application as usual.
#include "app/VornixApp.h"
#include "document/HugePageHeap.h"
#include "objects/SceneBuffers.h"

wxIMPLEMENT_APP_NO_MAIN(VornixApp);

int main(int argc, char** argv) {
    RestartWithHugePageHeap(argv);
    SizeSceneBuffersForOneContext();
    VornixApp::CommandLineCount = argc;
    VornixApp::CommandLine = argv;
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
