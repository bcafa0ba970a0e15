// myWxToolBar: the frame's tool bar, which remembers where the mouse last was inside it so
// that a tool's popup menu opens under the clicked tool.
#pragma once

#include <wx/toolbar.h>

class myWxToolBar : public wxToolBar {
public:
    myWxToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    int MouseX = 0;
    int MouseY = 0;

private:
    void OnMouse(wxMouseEvent& event);
};
