// Showing a top-level window at a place and size of our choosing on a desktop whose window
// manager places new windows itself.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Shows the window with the rectangle (its frame included). A place asked for before the window
// is mapped can be lost to the window manager's own placement, and the toolkit's first resizes
// can shrink a new window; while the window settles it is put back each time.
void ShowAt(wxTopLevelWindow& window, const wxRect& rect);
