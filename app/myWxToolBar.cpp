// The frame's tool bar and its memory of the mouse.
#include "app/myWxToolBar.h"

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
    // The toolkit keeps the tools' places to itself; the bar answers which tool lies under a
    // point, so the tool's extent is found along the bar's middle line and across at its middle.
    const wxSize size = GetClientSize();
    const auto toolAt = [this](int x, int y) {
        const wxToolBarToolBase* tool = FindToolForPosition(x, y);
        return tool ? tool->GetId() : wxID_NONE;
    };
    int left = -1, right = -1;
    for (int x = 0; x < size.x; ++x)
        if (toolAt(x, size.y / 2) == toolId) {
            if (left < 0)
                left = x;
            right = x;
        }
    if (left < 0)
        return wxRect();
    const int middle = (left + right) / 2;
    int top = -1, bottom = -1;
    for (int y = 0; y < size.y; ++y)
        if (toolAt(middle, y) == toolId) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}
