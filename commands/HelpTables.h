// The help's tables as data: which help page answers a help request from which window, and the
// tutorials with their folders and page ranges. They need no window, so they are tested on their
// own.
#pragma once

#include <vector>

#include <wx/string.h>

// The help page of the window or command id: the first window row's, else the command record's;
// an empty text for none.
wxString HelpPageFor(int windowId);

// The topic the help shows for a search without a word.
constexpr int StartTopicContext = 1234;

struct TutorialRow {
    int id;             // the menu command
    const char* folder; // below the data folder, ending in "/"; translated before use
    int lastPage;       // pages run from 1 to this
};

const std::vector<TutorialRow>& TutorialTable();
// The row of the menu command, or null.
const TutorialRow* FindTutorial(int id);
