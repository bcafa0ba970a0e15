// Paging through a tutorial stops at both ends; another tutorial starts on its own first page.
#include <gtest/gtest.h>

#include "dialogs/rules/TutorialPaging.h"

TEST(TutorialPaging, StopsAtTheFirstAndLastPage) {
    TutorialPaging paging = TutorialPaging::Start("T/", 3);
    EXPECT_EQ(paging.PageName(), "T/1.html");
    EXPECT_FALSE(paging.Back());
    EXPECT_EQ(paging.current, 1);
    EXPECT_TRUE(paging.Next());
    EXPECT_TRUE(paging.Next());
    EXPECT_EQ(paging.PageName(), "T/3.html");
    EXPECT_FALSE(paging.Next());
    EXPECT_EQ(paging.current, 3);
    EXPECT_TRUE(paging.Back());
    EXPECT_EQ(paging.PageName(), "T/2.html");

    // Another tutorial starts on its own first page with its own range.
    paging = TutorialPaging::Start("U/", 5);
    EXPECT_EQ(paging.PageName(), "U/1.html");
    EXPECT_EQ(paging.last, 5);
}
