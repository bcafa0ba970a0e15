// The frame's tool bar and its memory of the mouse.
#include "app/myWxToolBar.h"

wxBEGIN_EVENT_TABLE(myWxToolBar, wxToolBar) EVT_MOUSE_EVENTS(myWxToolBar::OnMouse)
    wxEND_EVENT_TABLE()

        myWxToolBar::myWxToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxToolBar(parent, id, pos, size, style, "toolbar") {}

void myWxToolBar::OnMouse(wxMouseEvent& event) {
    MouseX = event.GetX();
    MouseY = event.GetY();
    event.Skip();
}
