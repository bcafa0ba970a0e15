// Tagged-text elements and lists, and the locale-independent number texts.
#include "objects/TaggedText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <locale>

// Pins down the tagged-text format from both sides: what WriteTag and the list writers put out,
// and what the readers make of it, including damaged input. Trimmed readers and their Raw
// counterparts are checked on the same texts, since they differ only in the whitespace around a
// value. The later tests cover the number texts, which must keep their form whatever the global
// locale is and must never carry a value that is no finite float.
TEST(TaggedText, ElementIsOpenTagValueAndCloseTagOnTheirOwnLines) {
    wxString text = WriteTag("Size", DoubleToText(0.02));
    EXPECT_EQ(text, "<Size>\n0.02\n</Size>\n");
    EXPECT_EQ(GetTagValue("Size", text), "0.02");
    EXPECT_EQ(GetTagValueRaw("Size", text), "\n0.02\n");
}

TEST(TaggedText, FirstElementAtOrAfterTheStartCounts) {
    wxString text = WriteTag("Name", "A") + WriteTag("Name", "B");
    EXPECT_EQ(GetTagValue("Name", text), "A");
    // The start is the length of the first element, 17 characters with its line breaks, so the
    // search begins exactly at the second open tag.
    EXPECT_EQ(GetTagValue("Name", text, WriteTag("Name", "A").length()), "B");
    EXPECT_EQ(GetTagValue("Name", text, text.length()), "");
    EXPECT_EQ(GetTagValue("Other", text), "");
}

TEST(TaggedText, HasTagNeedsBothTags) {
    EXPECT_TRUE(HasTag("Name", WriteTag("Name", "P")));
    EXPECT_FALSE(HasTag("Name", "<Name>\nP\n"));
    EXPECT_FALSE(HasTag("Name", ""));
}

TEST(TaggedText, MissingOrMisplacedCloseTagReadsAsMissing) {
    EXPECT_EQ(GetTagValue("Name", "<Name>\nP\n"), "");
    EXPECT_EQ(GetTagValueRaw("Name", "</Name>\n<Name>\nP\n"), "");
    // The open tag never occurs whole here: the first bracket after the name starts the close tag.
    EXPECT_EQ(GetTagValueRaw("Name", "<Name</Name>>"), "");
}

TEST(TaggedText, ValueMayHoldOtherElements) {
    wxString inner = WriteTag("Name", "P") + WriteTag("PosX", "1");
    wxString outer = WriteTag("objekte", inner) + WriteTag("objekte", WriteTag("Name", "Q"));
    std::vector<wxString> objects = ReadTagList("objekte", outer);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(GetTagValue("PosX", objects[0]), "1");
    EXPECT_EQ(GetTagValue("Name", objects[1]), "Q");
}

TEST(TaggedText, ListsRoundTripInOrderAndTrimmed) {
    EXPECT_EQ(WriteTagList("NamenParents", {}), "");
    EXPECT_TRUE(ReadTagList("NamenParents", "").empty());
    wxString text = WriteTagList("NamenParents", {"A", " B ", "C"});
    EXPECT_EQ(ReadTagList("NamenParents", text), (std::vector<wxString>{"A", "B", "C"}));
    std::vector<wxString> raw{"x"};
    // Appending must keep what the vector already holds, hence the x in front of the three values.
    AppendTagListRaw(raw, "NamenParents", text);
    EXPECT_EQ(raw, (std::vector<wxString>{"x", "\nA\n", "\n B \n", "\nC\n"}));
}

// A damaged text with open tags inside a value: each element ends at its close tag and the next
// starts behind it, so no value is read twice and a missing close tag ends the list.
TEST(TaggedText, ListsGoOnBehindEachCloseTag) {
    // The first element runs from the first open tag to the first close tag, so the second open
    // tag stays in its value as plain text.
    EXPECT_EQ(ReadTagList("N", "<N>\n<N>\na\n</N>\n<N>b</N>"),
              (std::vector<wxString>{"<N>\na", "b"}));
    EXPECT_EQ(ReadTagListRaw("N", "<N>a</N><N>b"), (std::vector<wxString>{"a"}));
    EXPECT_TRUE(ReadTagList("N", "<N><N><N>").empty());
    EXPECT_TRUE(ReadTagList("N", "</N><N>").empty());
    const wxString manyOpen = [] {
        wxString text;
        for (int i = 0; i < 20000; ++i)
            text += "<N>";
        return text + "</N>";
    }();
    const std::vector<wxString> values = ReadTagListRaw("N", manyOpen);
    ASSERT_EQ(values.size(), 1u);
    // The value starts behind the first open tag and holds the other 19999, each three characters
    // long.
    EXPECT_EQ(values[0].length(), 3u * 19999);
}

TEST(TaggedText, NumbersUseSixDigitsAndThreeDigitExponents) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.2, "0.2"},          {0.6, "0.6"},         {120, "120"},
                 {1e6, "1e+006"},       {0.1f, "0.1"},        {-2.5, "-2.5"},
                 {1.0 / 3, "0.333333"}, {1.5e-7, "1.5e-007"}, {1e123, "1e+123"}};
    for (const Case& c : cases)
        EXPECT_EQ(DoubleToText(c.value), c.text) << c.value;
    EXPECT_EQ(IntToText(-12), "-12");
    EXPECT_EQ(Int64ToText(INT64_C(1) << 40), "1099511627776");
}

TEST(TaggedText, ReadersTakeTheLongestNumberPrefix) {
    EXPECT_DOUBLE_EQ(TextToDouble("1e+006"), 1e6);
    EXPECT_DOUBLE_EQ(TextToDouble("1e+06"), 1e6);
    EXPECT_DOUBLE_EQ(TextToDouble(" 2.5xyz"), 2.5);
    EXPECT_EQ(TextToDouble("50 Einheiten"), 50.0);
    EXPECT_EQ(TextToDouble("abc"), 0.0);
    EXPECT_EQ(TextToDouble(""), 0.0);
    EXPECT_EQ(TextToInt(" 7"), 7);
    EXPECT_EQ(TextToInt("12abc"), 12);
    // An integer ends at the decimal point, so only the leading 0 is read.
    EXPECT_EQ(TextToInt("0.5"), 0);
    EXPECT_EQ(TextToInt("a"), 0);
    EXPECT_EQ(TextToInt(""), 0);
    EXPECT_FLOAT_EQ(TextToFloat("0.1"), 0.1f);
    EXPECT_EQ(TextToInt64("-1099511627776"), -(INT64_C(1) << 40));
}

// Every real of a file ends up in single precision somewhere: one beyond the float range, or not
// a number, reads as missing (0), and no real is ever written as infinite or not a number.
TEST(TaggedText, RealsThatAreNoFiniteFloatReadAndWriteAsZero) {
    // 1e39 and 3.5e38 fit a double but lie above the largest float, about 3.4028e38; 1e400 is too
    // large even for a double.
    for (const char* text : {"1e39", "-1e+039", "1e400", "3.5e38", "nan", "inf", "-inf"}) {
        EXPECT_EQ(TextToDouble(text), 0.0) << text;
        EXPECT_EQ(TextToFloat(text), 0.0f) << text;
    }
    EXPECT_FLOAT_EQ(TextToFloat("3.4e38"), 3.4e38f);
    EXPECT_DOUBLE_EQ(TextToDouble("-3e38"), -3e38);
    // Only the upper end of the float range counts: this value is too small for a float but is
    // kept as a double.
    EXPECT_DOUBLE_EQ(TextToDouble("1e-50"), 1e-50);
    EXPECT_EQ(DoubleToText(HUGE_VAL), "0");
    EXPECT_EQ(DoubleToText(-HUGE_VAL), "0");
    EXPECT_EQ(DoubleToText(std::nan("")), "0");
}

namespace {
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
} // namespace

TEST(TaggedText, NumbersIgnoreTheProcessLocale) {
    // The new locale owns the facet and deletes it with its last copy. The checks below are
    // EXPECT, not ASSERT, so a failure still reaches the line that restores the previous locale
    // for the other tests.
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    EXPECT_EQ(DoubleToText(2.5), "2.5");
    EXPECT_DOUBLE_EQ(TextToDouble("2.5"), 2.5);
    std::locale::global(previous);
}

TEST(TaggedText, WhitespaceHelpers) {
    EXPECT_EQ(RemoveAllWhitespace(" a b\n\tc\r"), "abc");
    // Blanks stay, while the line break, the tab and the carriage return go.
    EXPECT_EQ(StripWhitespaceExceptBlanks(" a b\n\tc\r"), " a bc");
}
