// The about window: the page above an "&OK" button.
#include "dialogs/AboutWindow.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "dialogs/MyHtmlCtrl.h"

// Puts a single button under the HTML page that BuildHtmlWindowLayout sets up, and keeps that
// page's control so that SetPage can fill it later.
AboutWindow::AboutWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame") {
    const HtmlWindowLayout layout = BuildHtmlWindowLayout(*this);
    m_html = layout.html;
    // The parent panel owns the button and destroys it, so no pointer is kept for deletion.
    auto* ok = new wxButton(layout.panel, 5100, _("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    layout.buttonRow->Add(ok, 0, wxALIGN_CENTER_VERTICAL);
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); });
    Centre();
}

void AboutWindow::SetPage(const wxString& html) { m_html->SetPage(html); }
