#include "dialogs/DialogWindow.h"

bool CreateDialogWindow(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos, const wxSize& size, long style) {
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // Qualified: a dialog's own Create takes the same arguments.
    return dialog.wxDialog::Create(parent, id, caption, pos, size, style, wxDialogNameStr);
}
