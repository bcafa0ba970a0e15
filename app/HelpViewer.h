// What the frame asks of the help book: a page or a keyword, a numbered topic, the contents. The
// program's viewer is the framework's HTML help controller; tests put a recorder in its place.
#pragma once

#include <wx/string.h>

class wxHtmlHelpController;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // A name holding ".htm" shows that page of the book; any other text is looked up in its
    // index.
    virtual void ShowSection(const wxString& name) = 0;
    virtual void ShowContext(int context) = 0;
    virtual void ShowContents() = 0;
};

// The help controller as the viewer.
class HtmlHelpViewer : public HelpViewer {
public:
    explicit HtmlHelpViewer(wxHtmlHelpController& controller) : m_controller(controller) {}
    void ShowSection(const wxString& name) override;
    void ShowContext(int context) override;
    void ShowContents() override;

private:
    wxHtmlHelpController& m_controller;
};
