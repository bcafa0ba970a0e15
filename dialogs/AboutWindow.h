// AboutWindow: a captioned window showing the about page with an "&OK" button that hides it. It
// serves as the start-up splash too; its owner shows it again.
#pragma once

#include <wx/frame.h>

class MyHtmlCtrl;

class AboutWindow : public wxFrame {
public:
    AboutWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);

    void SetPage(const wxString& html);
    MyHtmlCtrl* GetHtml() const { return m_html; }

private:
    MyHtmlCtrl* m_html = nullptr;
};
