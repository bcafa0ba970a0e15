// The display as a user's desktop: a window manager on the test's display (where stacking,
// placement or real event delivery decide the result), the managed windows as it stacks them,
// and real input through xdotool.
#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// A window manager on the display while the test runs: openbox, started when it is installed
// and no manager runs there yet, once it manages the screen. It runs on until the test program
// ends: the toolkit remembers a manager it has seen, and a window shown after the manager went
// would wait for it.
class WindowManager {
public:
    WindowManager();

    // Whether a window manager runs on the display (ours or one that was there before).
    static bool Running();
};

// The titles of the managed top-level windows, bottom first, as the window manager stacks them;
// empty without a window manager.
std::vector<wxString> StackedWindowTitles();

// Where the managed window of the title stands on the screen with the window manager's frame
// around it; empty when there is no such window.
wxRect ScreenRectOf(const wxString& title);

// The size the window's own drawing area has on the display. A window manager answers a new size
// of a top-level window later: until then the framework already reports the new size while the
// display still holds the old one, and a picture read from a view is cut short.
wxSize SizeOnDisplay(const wxWindow& window);

// The colour the screen shows at the point, as the display server has it.
wxColour ScreenColour(wxPoint at);

// Moves the pointer to the screen's bottom right corner, beside a new window of a test: the
// display keeps the pointer where a test before left it, and a tool bar shown under it stops the
// view's paints.
void PointerToScreenCorner();

// Runs xdotool with the arguments and waits for it without handling the program's events, so the
// input it sends piles up in the display server's queue as a quick hand's would. False when
// xdotool is missing or fails.
bool Xdotool(const std::vector<wxString>& arguments);
// Moves the pointer to the point on the screen and clicks the left button there, through
// xdotool; false when that fails.
bool ClickAt(wxPoint at);
