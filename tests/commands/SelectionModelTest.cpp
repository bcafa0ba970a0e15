// The selection model on a real document: the signature follows every change of the picks, the
// list's rule keeps pick order, and observers hear each change.
#include <algorithm>

#include <gtest/gtest.h>

#include "commands/SelectionBook.h"
#include "commands/SelectionModel.h"
#include "support/CreationFixture.h"

TEST_F(CreationTest, TheSelectionModelKeepsPickOrderAndItsSignatureAndTellsItsObservers) {
    SelectionModel selection(document);
    int told = 0;
    selection.Observe([&] { ++told; });
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(selection.Signature(), 0u);

    selection.Assign(Positions({"A", "B", "C"}));
    EXPECT_EQ(selection.Signature(), PicksOf({KYN_POINT, KYN_POINT, KYN_POINT}));
    EXPECT_EQ(told, 1);

    // The list shows A, C and the line g selected: B leaves, g follows the kept picks.
    ObjectIndexList chosen = Positions({"A", "C", "g"});
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(selection.Follow(chosen), Positions({"B"}));
    EXPECT_EQ(selection, Positions({"A", "C", "g"}));
    EXPECT_EQ(selection.Signature(), PicksOf({KYN_POINT, KYN_POINT, KYN_LINE}));
    EXPECT_EQ(told, 2);

    selection.Follow(chosen); // the list as it stands: no change to tell
    EXPECT_EQ(told, 2);
    selection.Clear();
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(selection.Signature(), 0u);
    EXPECT_EQ(told, 3);
    selection.Clear();
    EXPECT_EQ(told, 3);
}
