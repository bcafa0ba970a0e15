// The program's entry point.
#include "app/VornixApp.h"

wxIMPLEMENT_APP(VornixApp);
