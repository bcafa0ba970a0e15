// Up-down arrow buttons that step on clicks and stay out of the keyboard focus.
#pragma once

#include <wx/spinbutt.h>

// The toolkit's arrow buttons hold an unseen text entry of their own: with the focus they take
// typed digits and, once the focus leaves, jump to the position those digits give. Kept out of
// the focus (neither Tab nor a click gives it to them), they take no typed keys; those stay with
// the window that has the focus, the text field beside the arrows as a rule.
class ArrowButtons : public wxSpinButton {
public:
    ArrowButtons(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxSP_VERTICAL,
                 const wxString& name = wxSPIN_BUTTON_NAME);

    bool AcceptsFocus() const override { return false; }
};
