// The help's tables without windows: the page each window asks for, the tutorials' folders and
// ranges.
#include <gtest/gtest.h>

#include "commands/CommandIds.h"
#include "commands/HelpTables.h"
#include "commands/WindowIds.h"

// Ids without a page, here SaveId and -1, must yield an empty string; several windows may share
// one page, as ObjectListId and MainToolBarId do.
TEST(HelpTables, EachListedWindowHasItsPageAndOthersNone) {
    const struct {
        int id;
        const char* page;
    } cases[] = {
        {ObjectListId, "ar01s06.html"},
        {MainFrameId, "ar01s04.html"},
        {NewId, "ar01s05.html"},
        {MainToolBarId, "ar01s06.html"},
        {ViewId, "ar01s02s04.html"},
        {SegmentToolId, "ar01s06s03.html"},
        {SideToolBarId, "ar01s07.html"},
        {CommandLineId, "ar01s09.html"},
        {SaveId, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageFor(c.id), c.page) << c.id;
}

TEST(HelpTables, TutorialsHaveTheirFoldersAndPageCounts) {
    const struct {
        int id;
        const char* folder;
        int last;
    } cases[] = {
        {NavigationTutorialId, "ZentrikTutorials/Zugmodus/", 8},
        {SelectionTutorialId, "ZentrikTutorials/AuswaehlenVersteckenLoeschen/", 7},
        {BasicConstructionsTutorialId, "ZentrikTutorials/Grundkonstruktionen/", 9},
        {TetrahedronTutorialId, "ZentrikTutorials/Tetraeder/", 5},
    };
    // The loop below looks up only the ids listed here, so the size check is what catches a
    // tutorial added to the table without a row in this test.
    ASSERT_EQ(TutorialTable().size(), std::size(cases));
    for (const auto& c : cases) {
        const TutorialRow* row = FindTutorial(c.id);
        // ASSERT ends the test on a null row, because the next two lines dereference it; the
        // streamed id tells which tutorial was not found.
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->folder, c.folder);
        EXPECT_EQ(row->lastPage, c.last);
    }
    EXPECT_EQ(FindTutorial(TutorialsSubmenuId), nullptr); // the submenu itself
}
