// Showing a top-level window at a chosen place and size.
#include "dialogs/WindowPlacement.h"

#include <algorithm>
#include <memory>

#include <wx/display.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>

namespace {

// How long after showing the window manager and the toolkit still settle a new window.
constexpr long SettlingMs = 1000;

} // namespace

void ShowAt(wxTopLevelWindow& window, const wxRect& wanted) {
    // A maximized frame reaches a pixel beyond the screen's edges, where a window placed against
    // it would be moved by the manager as it likes.
    const wxRect area =
        wxDisplay(window.GetParent() ? window.GetParent() : &window).GetClientArea();
    wxRect rect = wanted;
    rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    window.SetSize(rect);
    window.Show();
    // Changes after the settling time are the user's.
    auto shown = std::make_shared<wxStopWatch>();
    const auto keep = [&window, rect, shown](wxEvent& event) {
        event.Skip();
        if (shown->Time() < SettlingMs && window.GetRect() != rect)
            window.SetSize(rect);
    };
    window.Bind(wxEVT_MOVE, keep);
    window.Bind(wxEVT_SIZE, keep);
}
