// Showing a top-level window at a chosen place and size.
#include "dialogs/WindowPlacement.h"

#include <algorithm>

#include <wx/clntdata.h>
#include <wx/display.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>

namespace {

// How long after showing the window manager and the toolkit still settle a new window.
constexpr long SettlingMs = 1000;

// Where a window belongs while it settles: at a rectangle, or at its own size centred in one.
// Changes after the settling time are the user's.
struct Settling : wxClientData {
    wxRect rect;
    bool centred = false;
    wxStopWatch shown;

    wxRect Place(const wxTopLevelWindow& window) const {
        wxRect place = centred ? wxRect(window.GetSize()).CentreIn(rect) : rect;
        // A maximized frame reaches a pixel beyond the screen's edges, where a window placed
        // against it would be moved by the manager as it likes.
        const wxRect area =
            wxDisplay(window.GetParent() ? window.GetParent() : &window).GetClientArea();
        place.x = std::max(area.x, std::min(place.x, area.GetRight() + 1 - place.width));
        place.y = std::max(area.y, std::min(place.y, area.GetBottom() + 1 - place.height));
        return place;
    }
};

void ShowSettling(wxTopLevelWindow& window, const wxRect& rect, bool centred) {
    auto* settling = dynamic_cast<Settling*>(window.GetClientObject());
    if (!settling) {
        settling = new Settling;
        window.SetClientObject(settling);
        const auto keep = [&window](wxEvent& event) {
            event.Skip();
            const auto* settled = dynamic_cast<const Settling*>(window.GetClientObject());
            if (!settled || settled->shown.Time() >= SettlingMs)
                return;
            const wxRect place = settled->Place(window);
            if (window.GetRect() != place)
                window.SetSize(place);
        };
        window.Bind(wxEVT_MOVE, keep);
        window.Bind(wxEVT_SIZE, keep);
    }
    settling->rect = rect;
    settling->centred = centred;
    settling->shown.Start();
    window.SetSize(settling->Place(window));
    window.Show();
}

} // namespace

void ShowAt(wxTopLevelWindow& window, const wxRect& rect) { ShowSettling(window, rect, false); }

void ShowCentredOn(wxTopLevelWindow& window, const wxWindow& over) {
    ShowSettling(window, over.GetRect(), true);
}
