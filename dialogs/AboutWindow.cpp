// The about window: one HTML control filling the window.
#include "dialogs/AboutWindow.h"

#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

AboutWindow::AboutWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style) {
    m_html = new wxHtmlWindow(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_html, 1, wxEXPAND);
    SetSizer(sizer);
}

void AboutWindow::SetPage(const wxString& html) { m_html->SetPage(html); }
