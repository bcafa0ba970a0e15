// The frame's tool bar and its memory of the mouse.
#include "app/myWxToolBar.h"

#include <dlfcn.h>

myWxToolBar::myWxToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxToolBar(parent, id, pos, size, style, "toolbar") {
    for (const auto& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION,
          wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &myWxToolBar::OnMouse, this);
}

void myWxToolBar::OnMouse(wxMouseEvent& event) {
    MouseX = event.GetX();
    MouseY = event.GetY();
    event.Skip();
}

wxRect myWxToolBar::ToolRect(int toolId) const {
    // wxWidgets keeps the tools' places to the toolkit; the toolkit loaded with it tells them.
    // Its functions are looked up in the running program, so nothing links or includes it, and
    // a toolkit without them gives no rectangle.
    struct Allocation {
        int x, y, width, height;
    };
    using NthItem = void* (*)(void* toolbar, int position);
    using GetAllocation = void (*)(void* widget, Allocation* allocation);
    static const auto nthItem =
        reinterpret_cast<NthItem>(dlsym(RTLD_DEFAULT, "gtk_toolbar_get_nth_item"));
    static const auto getAllocation =
        reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    const int position = GetToolPos(toolId);
    if (!nthItem || !getAllocation || position == wxNOT_FOUND)
        return wxRect();
    void* item = nthItem(GTKGetToolbar(), position);
    if (!item)
        return wxRect();
    Allocation allocation{};
    getAllocation(item, &allocation);
    return wxRect(allocation.x, allocation.y, allocation.width, allocation.height);
}
