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
