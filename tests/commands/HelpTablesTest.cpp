// The help's tables without windows: the page each window asks for, the tutorials' folders and
// ranges.
#include <gtest/gtest.h>

#include "commands/HelpTables.h"

TEST(HelpTables, EachListedWindowHasItsPageAndOthersNone) {
    const struct {
        int id;
        const char* page;
    } cases[] = {
        {10130, "ar01s06.html"},
        {10042, "ar01s04.html"},
        {5002, "ar01s05.html"},
        {10029, "ar01s06.html"},
        {10151, "ar01s02s04.html"},
        {10004, "ar01s06s03.html"},
        {10019, "ar01s07.html"},
        {10010, "ar01s09.html"},
        {5003, ""},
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
        {10378, "ZentrikTutorials/Zugmodus/", 8},
        {10381, "ZentrikTutorials/AuswaehlenVersteckenLoeschen/", 7},
        {10382, "ZentrikTutorials/Grundkonstruktionen/", 9},
        {10383, "ZentrikTutorials/Tetraeder/", 5},
    };
    ASSERT_EQ(TutorialTable().size(), std::size(cases));
    for (const auto& c : cases) {
        const TutorialRow* row = FindTutorial(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->folder, c.folder);
        EXPECT_EQ(row->lastPage, c.last);
    }
    EXPECT_EQ(FindTutorial(10377), nullptr); // the submenu itself
}
