// The help's tables.
#include "commands/HelpTables.h"

#include "commands/CommandRecords.h"
#include "commands/WindowIds.h"

namespace {

struct HelpPageRow {
    int windowId;
    const char* page;
};

// The windows' pages, searched from the first row; a command's page is its record's.
const HelpPageRow HelpPages[] = {
    {ObjectListId, "ar01s06.html"},
    {MainFrameId, "ar01s04.html"},
    {MainToolBarId, "ar01s06.html"},
    {ViewId, "ar01s02s04.html"},
    {SideToolBarId, "ar01s07.html"},
    {CommandLineId, "ar01s09.html"},
    {ObjectTreeId, "ar01s06.html"},
    {SidePanelId, "ar01s07.html"},        // side panel with its buttons
    {UserToolBarPanelId, "ar01s07.html"}, // the user tool bars' strip
    {DensitySpinId, "ortslinien.html"},   // density of loci
    {GivenListId, "makros.html"},         // a macro's given objects
    {RecursionListId, "makros.html"},     // the macro recursions
};

} // namespace

wxString HelpPageFor(int windowId) {
    for (const HelpPageRow& row : HelpPages)
        if (row.windowId == windowId)
            return row.page;
    const CommandRecord* record = FindCommandRecord(windowId);
    return record ? wxString(record->helpPage) : wxString();
}

const std::vector<TutorialRow>& TutorialTable() {
    static const std::vector<TutorialRow> rows = {
        {NavigationTutorialId, "ZentrikTutorials/Zugmodus/", 8},
        {SelectionTutorialId, "ZentrikTutorials/AuswaehlenVersteckenLoeschen/", 7},
        {BasicConstructionsTutorialId, "ZentrikTutorials/Grundkonstruktionen/", 9},
        {TetrahedronTutorialId, "ZentrikTutorials/Tetraeder/", 5},
    };
    return rows;
}

const TutorialRow* FindTutorial(int id) {
    for (const TutorialRow& row : TutorialTable())
        if (row.id == id)
            return &row;
    return nullptr;
}
