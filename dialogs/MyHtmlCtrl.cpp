// The HTML control and the layout the about and tutorial windows share.
#include "dialogs/MyHtmlCtrl.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "dialogs/BrowserLaunch.h"

// Passes construction straight on to wxHtmlWindow, hands clicked links to LaunchBrowser and builds
// a panel whose button row starts empty for the caller to fill.
MyHtmlCtrl::MyHtmlCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style, name) {}

void MyHtmlCtrl::OnLinkClicked(const wxHtmlLinkInfo& link) { LaunchBrowser(link.GetHref()); }

HtmlWindowLayout BuildHtmlWindowLayout(wxWindow& frame) {
    auto* panel = new wxPanel(&frame, 10022, wxDefaultPosition, wxDefaultSize,
                              wxSUNKEN_BORDER | wxTAB_TRAVERSAL, "panel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);
    auto* html =
        new MyHtmlCtrl(panel, 10032, wxDefaultPosition, wxSize(200, 150),
                       wxHW_SCROLLBAR_AUTO | wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER, "htmlWindow");
    // Proportion 1 gives the page all spare height; the button row keeps its own.
    column->Add(html, 1, wxGROW | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Windows and sizers belong to their parents, so the caller must not delete what these
    // pointers lead to.
    return {html, panel, row};
}
