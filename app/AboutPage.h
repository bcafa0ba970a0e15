// The about page shown in the about window and the start-up splash.
#pragma once

#include <wx/string.h>

// HTML with the about picture from the data folder, the program's name and what it does.
wxString AboutPageHtml();
