// MyHtmlCtrl: an HTML window whose links open in the user's web browser; the window itself stays
// on its page.
#pragma once

#include <wx/html/htmlwin.h>

class MyHtmlCtrl : public wxHtmlWindow {
public:
    MyHtmlCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
};

// The panel, HTML control and button row that the about and tutorial windows share: a sunken
// panel filling the window, the HTML control above a row of buttons. Answers the control and
// the sizer the buttons go in (centred below the control).
struct HtmlWindowLayout {
    MyHtmlCtrl* html;
    wxWindow* panel;
    wxSizer* buttonRow;
};
HtmlWindowLayout BuildHtmlWindowLayout(wxWindow& frame);
