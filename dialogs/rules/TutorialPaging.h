// Paging through the numbered pages of a tutorial, without the window.
#pragma once

#include <wx/string.h>

// The page a tutorial window shows, and the pages it may move to.
struct TutorialPaging {
    wxString folder;
    int current = 1;
    int first = 1;
    int last = 1;

    // A tutorial's first page, with its own range.
    static TutorialPaging Start(const wxString& folder, int lastPage);
    // One page back or on; false (and no change) at the first or last page.
    bool Back();
    bool Next();
    // The current page's file, relative to the data folder.
    wxString PageName() const;
};
