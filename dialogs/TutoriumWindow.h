// TutoriumWindow: pages through the numbered HTML pages of a tutorial folder with "<<<" and
// ">>>"; "Ende" hides it. Enter moves on, as the default button ">>>" does.
#pragma once

#include <wx/frame.h>

#include "dialogs/rules/TutorialPaging.h"

class MyHtmlCtrl;
class wxKeyEvent;

class TutoriumWindow : public wxFrame {
public:
    TutoriumWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style);

    // Shows the current page, found by its full path below the data folder.
    void ShowPage();
    MyHtmlCtrl* GetHtml() const { return m_html; }

    TutorialPaging Paging;

private:
    void OnCharHook(wxKeyEvent& event);

    MyHtmlCtrl* m_html = nullptr;
};
