// The program's entry point. Before anything else the program makes sure that its heap takes
// huge pages (see HugePageHeap.h); then the framework starts the application as usual.
#include "app/VornixApp.h"
#include "document/HugePageHeap.h"

wxIMPLEMENT_APP_NO_MAIN(VornixApp);

int main(int argc, char** argv) {
    RestartWithHugePageHeap(argv);
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
