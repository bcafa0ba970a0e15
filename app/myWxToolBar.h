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

    // Where the tool lies in the bar, as the toolkit laid it out; empty for a tool the bar does
    // not show.
    wxRect ToolRect(int toolId) const;

private:
    void OnMouse(wxMouseEvent& event);
};
