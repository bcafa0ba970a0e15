// Coordinates in tree texts read exactly as printf writes them, also where rounding, signs and
// widths are awkward.
#include <cstdio>

#include <gtest/gtest.h>

#include "objects/CoordinateText.h"

// Pins the exact text of coordinates appended to a string and of rows padded to a common length.
// AppendCoordinates is held against snprintf over a grid of widths, decimals and awkward floats,
// then given decimals out of range; PadToLongest is checked on small lists and at its limit.
TEST(CoordinateText, ReadsAsPrintfWritesIt) {
    const osg::Vec3f values[] = {{-0.0f, 0.005f, -0.004f},
                                 {0.125f, 2.675f, 1e-7f},
                                 {123456.7f, -98765.4f, 9.995f},
                                 {3.4e38f, -1e20f, 0.5f}};
    for (int width : {0, 5, 7})
        for (int decimals : {0, 1, 2, 3, 6, 15})
            for (const osg::Vec3f& v : values) {
                // The longest number here, 3.4e38 with 15 decimals, takes 55 characters, so three
                // of them fit well within the buffer.
                char expected[512];
                std::snprintf(expected, sizeof expected, "P(%*.*f|%*.*f|%*.*f)", width, decimals,
                              double(v.x()), width, decimals, double(v.y()), width, decimals,
                              double(v.z()));
                wxString text = "P";
                AppendCoordinates(text, v, width, decimals);
                EXPECT_EQ(text, expected) << width << " " << decimals;
            }
}

TEST(CoordinateText, DecimalsBeyondTheSettingsRangeAreClamped) {
    wxString text;
    // Both calls append to one string: -4 decimals act as 0, 99 as 15.
    AppendCoordinates(text, {1, 2, 3}, 1, -4);
    AppendCoordinates(text, {1, 2, 3}, 1, 99);
    EXPECT_EQ(text, "(1|2|3)(1.000000000000000|2.000000000000000|3.000000000000000)");
}

TEST(CoordinateText, PadToLongest) {
    // PadToLongest changes its argument in place; the by-value parameter lets literals be passed
    // and returned.
    auto padded = [](std::vector<wxString> rows) {
        PadToLongest(rows);
        return rows;
    };
    EXPECT_EQ(padded({"1.00", "-12.00", "3.00"}),
              (std::vector<wxString>{"1.00  ", "-12.00", "3.00  "}));
    EXPECT_EQ(padded({"abc", "def"}), (std::vector<wxString>{"abc", "def"}));
    EXPECT_EQ(padded({}), std::vector<wxString>{});
    EXPECT_EQ(padded({"", "12345"}), (std::vector<wxString>{"     ", "12345"}));

    // The limit counts missing characters, not the row's length.
    const wxString longest(25, 'x');
    const std::vector<wxString> rows = padded({longest, wxString(6, 'a'), wxString(5, 'b'), ""});
    EXPECT_EQ(rows[1], wxString(6, 'a') + wxString(19, ' ')) << "19 short: padded";
    EXPECT_EQ(rows[2], wxString(5, 'b')) << "20 short: left";
    EXPECT_EQ(rows[3], "") << "25 short: left";
}
