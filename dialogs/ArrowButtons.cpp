// Arrow buttons without the keyboard focus.
#include "dialogs/ArrowButtons.h"

ArrowButtons::ArrowButtons(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
    : wxSpinButton(parent, id, pos, size, style, name) {
    // What keeps a click from giving them the focus; AcceptsFocus keeps them out of Tab's way.
    SetCanFocus(false);
}
