// Showing a top-level window at a place and size of our choosing on a desktop whose window
// manager places new windows itself. A place asked for before the window is mapped can be lost to
// the manager's own placement, so while the window settles after showing it is put back each
// time. The window keeps that place as its client object: shown again and again, it has one place
// and one pair of handlers.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// Shows the window with the rectangle (its frame included). The toolkit's first resizes can
// shrink a new window; it is given back its size too.
void ShowAt(wxTopLevelWindow& window, const wxRect& rect);

// Shows the window at its own size centred on the other one (a dialog on its frame), wherever it
// stood before. Its size may still grow while it settles (the manager's frame around a window
// shown for the first time), and it stays centred.
void ShowCentredOn(wxTopLevelWindow& window, const wxWindow& over);
