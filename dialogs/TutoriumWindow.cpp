// The tutorial window: the page above the buttons "Ende", "<<<" and ">>>".
#include "dialogs/TutoriumWindow.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "dialogs/MyHtmlCtrl.h"
#include "objects/Globals.h"

TutoriumWindow::TutoriumWindow(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame") {
    const HtmlWindowLayout layout = BuildHtmlWindowLayout(*this);
    m_html = layout.html;
    auto button = [&layout](wxWindowID buttonId, const wxString& label) {
        auto* made = new wxButton(layout.panel, buttonId, label, wxDefaultPosition, wxDefaultSize,
                                  0, wxDefaultValidator, "button");
        layout.buttonRow->Add(made, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return made;
    };
    button(5100, _("Ende"))->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
    button(10379, _("<<<"))->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (Paging.Back())
            ShowPage();
    });
    wxButton* next = button(10380, _(">>>"));
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (Paging.Next())
            ShowPage();
    });
    next->SetDefault();
    Bind(wxEVT_CHAR_HOOK, &TutoriumWindow::OnCharHook, this);
    Centre();
}

void TutoriumWindow::ShowPage() { m_html->LoadFile(wxFileName(DataFilePath(Paging.PageName()))); }

// A frame has no default-button handling of its own: Enter moves on unless a button has the
// focus, which takes Enter as its own click.
void TutoriumWindow::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !wxDynamicCast(FindFocus(), wxButton) &&
        Paging.Next()) {
        ShowPage();
        return;
    }
    event.Skip();
}
