// The text window: one growing multi-line field above an OK button.
#include "dialogs/KonstruktionsbeschreibungDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "commands/AppPrompter.h"
#include "dialogs/DialogWindow.h"

// Shows a text in a resizable window and waits until it is closed. ShowTextWindow builds the
// dialog, replaces its caption, fills the field and hands the window to the application's
// prompter. The full constructor runs Init and then Create, which makes the controls, so the field
// exists when it returns. After the default constructor the field pointer stays null until Create
// is called.
wxIMPLEMENT_DYNAMIC_CLASS(KonstruktionsbeschreibungDialog, wxDialog);

KonstruktionsbeschreibungDialog::KonstruktionsbeschreibungDialog(wxWindow* parent, wxWindowID id,
                                                                 const wxString& caption,
                                                                 const wxPoint& pos,
                                                                 const wxSize& size, long style) {
    Init();
    Create(parent, id, caption, pos, size, style);
}

bool KonstruktionsbeschreibungDialog::Create(wxWindow* parent, wxWindowID id,
                                             const wxString& caption, const wxPoint& pos,
                                             const wxSize& size, long style) {
    CreateDialogWindow(*this, parent, id, caption, pos, size, style);
    CreateControls();
    // The opener's size stays: a long text scrolls inside the field.
    Centre();
    return true;
}

void KonstruktionsbeschreibungDialog::CreateControls() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    BeschreibungText = new wxTextCtrl(this, TextId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxTE_MULTILINE, wxDefaultValidator, "text");
    // Proportion 1 gives the field all the spare height; the button below has 0 and keeps its own.
    sizer->Add(BeschreibungText, 1, wxGROW | wxALL, 5);
    sizer->Add(new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button"),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void ShowTextWindow(wxWindow* parent, const wxString& title, const wxString& text) {
    // The window lives on the stack, so it and its field are destroyed when this function returns.
    KonstruktionsbeschreibungDialog window(parent, KonstruktionsbeschreibungDialog::DialogId,
                                           _("Konstruktionsbeschreibung"), wxDefaultPosition,
                                           wxSize(800, 800),
                                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX |
                                               wxRESIZE_BORDER | wxTAB_TRAVERSAL | wxWANTS_CHARS);
    window.SetTitle(title);
    // ChangeValue, unlike SetValue, raises no text event.
    window.BeschreibungText->ChangeValue(text);
    // Without a prompter nothing is shown, and the function returns without a message.
    if (AppPrompter* prompter = GetAppPrompter())
        prompter->RunModal(window);
}
