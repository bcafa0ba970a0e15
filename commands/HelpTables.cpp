// The help's tables.
#include "commands/HelpTables.h"

#include "commands/CommandIds.h"
#include "commands/WindowIds.h"

namespace {

struct HelpPageRow {
    int windowId;
    const char* page;
};

// Searched from the first row. The menu item "Neu" answers while it is highlighted.
const HelpPageRow HelpPages[] = {
    {ObjectListId, "ar01s06.html"},       // object list
    {MainFrameId, "ar01s04.html"},        // main frame
    {NewId, "ar01s05.html"},              // menu item "Neu"
    {MainToolBarId, "ar01s06.html"},      // main tool bar
    {ViewId, "ar01s02s04.html"},          // 3D view
    {SegmentToolId, "ar01s06s03.html"},   // the segment construction
    {SideToolBarId, "ar01s07.html"},      // side tool bar
    {CommandLineId, "ar01s09.html"},      // command line
    {ObjectTreeId, "ar01s06.html"},       // object tree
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
    return wxString();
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
