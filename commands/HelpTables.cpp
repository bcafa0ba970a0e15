// The help's tables.
#include "commands/HelpTables.h"

namespace {

struct HelpPageRow {
    int windowId;
    const char* page;
};

// Searched from the first row. The menu item "Neu" answers while it is highlighted.
const HelpPageRow HelpPages[] = {
    {10130, "ar01s06.html"},    // object list
    {10042, "ar01s04.html"},    // main frame
    {5002, "ar01s05.html"},     // menu item "Neu"
    {10029, "ar01s06.html"},    // main tool bar
    {10151, "ar01s02s04.html"}, // 3D view
    {10004, "ar01s06s03.html"}, // the segment construction
    {10019, "ar01s07.html"},    // side tool bar
    {10010, "ar01s09.html"},    // command line
    {10013, "ar01s06.html"},    // object tree
    {10016, "ar01s07.html"},    // side panel with its buttons
    {10037, "ar01s07.html"},    // the user tool bars' strip
    {10008, "ortslinien.html"}, // density of loci
    {10131, "makros.html"},     // a macro's given objects
    {10132, "makros.html"},     // the macro recursions
};

} // namespace

wxString HelpPageFor(int windowId) {
    for (const HelpPageRow& row : HelpPages)
        if (row.windowId == windowId)
            return row.page;
    return wxString();
}

const std::vector<TutorialRow>& TutorialTable() {
    static const std::vector<TutorialRow> rows = {
        {10378, "ZentrikTutorials/Zugmodus/", 8},
        {10381, "ZentrikTutorials/AuswaehlenVersteckenLoeschen/", 7},
        {10382, "ZentrikTutorials/Grundkonstruktionen/", 9},
        {10383, "ZentrikTutorials/Tetraeder/", 5},
    };
    return rows;
}

const TutorialRow* FindTutorial(int id) {
    for (const TutorialRow& row : TutorialTable())
        if (row.id == id)
            return &row;
    return nullptr;
}
