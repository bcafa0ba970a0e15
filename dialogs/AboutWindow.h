// AboutWindow: a captioned window showing the about page; it serves as the start-up splash too.
#pragma once

#include <wx/frame.h>

class wxHtmlWindow;

class AboutWindow : public wxFrame {
public:
    AboutWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);

    void SetPage(const wxString& html);
    wxHtmlWindow* GetHtml() const { return m_html; }

private:
    wxHtmlWindow* m_html = nullptr;
};
