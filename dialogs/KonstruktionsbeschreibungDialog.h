// KonstruktionsbeschreibungDialog: a window that shows one long text (the construction's
// description or protocol, a fitted polynomial) for reading and copying; closed with OK.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class KonstruktionsbeschreibungDialog : public wxDialog {
public:
    enum { DialogId = 10354, TextId = 10355 };

    KonstruktionsbeschreibungDialog() { Init(); }
    KonstruktionsbeschreibungDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                    const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // The text the user reads; what is typed into it is never read back.
    wxTextCtrl* BeschreibungText = nullptr;

private:
    void Init() { BeschreibungText = nullptr; }
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(KonstruktionsbeschreibungDialog);
};

// Shows the text modally in the window with the frame's size and caption, through the
// application's prompter so that tests read it.
void ShowTextWindow(wxWindow* parent, const wxString& title, const wxString& text);
