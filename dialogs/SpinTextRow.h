// A value row of the coordinate dialogs: a label, up-down arrows and a text field on one line.
#pragma once

#include <wx/string.h>

class wxSizer;
class wxSpinButton;
class wxTextCtrl;
class wxWindow;

struct SpinTextRow {
    wxSpinButton* spin;
    wxTextCtrl* text;
};

// Adds the row as a new centred line of the sizer, each control with a border of 5.
SpinTextRow AddSpinTextRow(wxWindow& parent, wxSizer& sizer, const wxString& label, int spinId,
                           int textId, const wxString& text);
