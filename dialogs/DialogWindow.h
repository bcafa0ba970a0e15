// What every dialog does to make its window.
#pragma once

#include <wx/dialog.h>

// Makes the dialog's window, its command events kept from the windows behind it; false when the
// window could not be made.
bool CreateDialogWindow(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos, const wxSize& size, long style);

// Makes the dialog's window, fills it with `createControls` (which gives it its sizer), fits it
// to them, never smaller, and centres it.
template <class CreateControls>
bool CreateFittedDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos, const wxSize& size, long style,
                        CreateControls createControls) {
    if (!CreateDialogWindow(dialog, parent, id, caption, pos, size, style))
        return false;
    createControls();
    dialog.GetSizer()->SetSizeHints(&dialog);
    dialog.Centre(wxBOTH);
    return true;
}
