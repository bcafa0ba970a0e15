// Paging through a tutorial.
#include "dialogs/rules/TutorialPaging.h"

// Keeps the current page between first and last, and joins folder and number without a separator,
// so the folder text must end in its own.
TutorialPaging TutorialPaging::Start(const wxString& folder, int lastPage) {
    return {folder, 1, 1, lastPage};
}

bool TutorialPaging::Back() {
    if (current <= first)
        return false;
    --current;
    return true;
}

bool TutorialPaging::Next() {
    if (current >= last)
        return false;
    ++current;
    return true;
}

wxString TutorialPaging::PageName() const { return folder + wxString::Format("%d.html", current); }
