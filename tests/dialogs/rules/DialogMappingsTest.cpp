// Stored numbers shown in dialog controls and read back.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/rules/DialogMappings.h"

TEST(DialogMappings, TenthsTruncateAndColoursTakeWholeBytes) {
    // The value times ten is cut toward zero, so 2.345 gives 23 and -0.25 gives -2; 1e300 stops at
    // the largest int and NaN gives 0.
    const std::pair<double, int> tenths[] = {{0.25, 2}, {-0.25, -2},         {2.345, 23},
                                             {10, 100}, {1e300, 2147483647}, {std::nan(""), 0}};
    for (const auto& [value, shown] : tenths)
        EXPECT_EQ(TenthsOf(value), shown) << value;
    EXPECT_DOUBLE_EQ(FromTenths(3), 0.3);

    // Shares outside 0 to 1 end at 0 or 255; 0.5 * 255 = 127.5 is cut to 127.
    const std::pair<double, int> bytes[] = {{0.5, 127}, {1, 255}, {0, 0}, {2, 255}, {-1, 0}};
    for (const auto& [share, byte] : bytes)
        EXPECT_EQ(ColourByteOf(share), byte) << share;
    EXPECT_DOUBLE_EQ(ShareOfColourByte(127), 127 / 255.0);
}
