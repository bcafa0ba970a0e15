// The number texts written and read in place give exactly what the classic-locale stream gives:
// every stored file keeps its digits, and every text reads as it always did.
#include "objects/TaggedText.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <random>
#include <sstream>

namespace {

// The stream's text of a double, its exponent widened to three digits.
std::string StreamText(double value) {
    // The stream keeps its default precision of six significant digits, so 1234567 becomes
    // 1.23457e+06. Infinity and NaN are written as 0.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << (std::isfinite(value) ? value : 0.0);
    std::string text = out.str();
    const size_t e = text.find('e');
    // An exponent such as e+06 is four characters long and becomes e+006. One like e+100 has five
    // and already holds three digits.
    if (e != std::string::npos && text.size() - e == 4)
        text.insert(e + 2, "0");
    return text;
}

template <typename T> T StreamRead(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    // A failed read counts as 0 even where the stream leaves a limit in value: 2147483648 gives 0
    // as a 32-bit int but is read in full as a 64-bit one. Text behind a number does no harm, so
    // 12abc gives 12.
    return in.fail() ? T{} : value;
}

template <typename T> T StoredReal(const std::string& text) {
    // The range of float bounds the doubles too: 3.4e38 is kept, while 3.5e38 reads as 0 for both
    // types.
    const T value = StreamRead<T>(text);
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max() ? value
                                                                                         : T{};
}

// Comparing the bytes tells -0 from 0, which == would treat as equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectReadAsTheStream(const std::string& text) {
    // The quotes make blanks and the empty text visible in a failure message.
    SCOPED_TRACE("\"" + text + "\"");
    const wxString wide(text);
    EXPECT_EQ(TextToInt(wide), StreamRead<int>(text));
    EXPECT_EQ(TextToLong(wide), StreamRead<long>(text));
    EXPECT_EQ(TextToInt64(wide), StreamRead<std::int64_t>(text));
    EXPECT_TRUE(SameBits(TextToDouble(wide), StoredReal<double>(text)));
    EXPECT_TRUE(SameBits(TextToFloat(wide), StoredReal<float>(text)));
}

} // namespace

TEST(NumberText, DoublesAndFloatsWriteTheStreamsDigits) {
    // The fixed seed gives the same random sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(67);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 310);
    // The chosen values stand where the notation changes: 123456 is written plainly, 999999.5
    // rounds up to seven places and so turns into 1e+006, and 1e-4 stays plain while 1e-5 does
    // not.
    std::vector<double> values = {0.0,       -0.0,    1e6,    1e-5,  1e-4,     123456.0,
                                  1234567.0, 0.1f,    0.2,    120.0, 999999.5, 9.999995e-5,
                                  1e100,     -1e-100, 5e-324, 1e308, HUGE_VAL, std::nan("")};
    for (int i = 0; i < 20000; ++i) {
        // The remainder keeps the sign of the exponent, so it lies between -11 and 11: -320 gives
        // -8. These are everyday magnitudes; the last value of each round covers the full range,
        // including overflow to infinity.
        const double value = mantissa(random) * std::pow(10.0, exponent(random) % 12);
        values.push_back(value);
        values.push_back(static_cast<float>(value));
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    // ASSERT ends the test at the first difference, which spares tens of thousands of messages if
    // the digits are wrong throughout.
    for (double value : values)
        ASSERT_EQ(DoubleToText(value), StreamText(value)) << value;
}

TEST(NumberText, ReadersGiveTheStreamsValueForEveryText) {
    for (const char* text :
         {"",
          " ",
          "7",
          " \t\n7",
          "+7",
          "-7",
          "--7",
          "+-7",
          "-",
          ".",
          "-.",
          ".5",
          "-.5",
          "5.",
          "1e",
          "1e+",
          "1.5e",
          "1.5E-3",
          "1e+006",
          "1e+06",
          "1e-400",
          "1e400",
          "4e-39",
          "0x1A",
          "12abc",
          "0.5",
          "2147483647",
          "2147483648",
          "-2147483649",
          "99999999999999999999",
          "3.4e38",
          "3.5e38",
          "inf",
          "-inf",
          "nan",
          "-nan",
          "1,5",
          "0005",
          "-0",
          "1e5x",
          "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
          "0.000000000000000000000000000000000000000000000000000000000000000000000001"})
        ExpectReadAsTheStream(text);
    std::mt19937_64 random(68);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 5000; ++i) {
        // The powers run from -20 to 19. Written by to_string, the large values have up to 26
        // digits before the point, too many for each of the integer readers, and the small ones
        // shrink to 0.000000.
        const double value = any(random) * std::pow(10.0, int(random() % 40) - 20);
        ExpectReadAsTheStream(StreamText(value));
        ExpectReadAsTheStream(std::to_string(value));
    }
}

// All elements are appended to one growing text, so the comparison also shows that no call
// disturbs what stands before it.
TEST(NumberText, AppendedElementsAreTheWrittenOnes) {
    wxString text;
    AppendTag(text, "PosX", 1e6);
    AppendTag(text, "PunktTyp", -3);
    AppendTag(text, "Name", wxString::FromUTF8("P\xc3\xa4"));
    AppendTagList(text, "NamenParents", {"A", "B"});
    EXPECT_EQ(text, WriteTag("PosX", DoubleToText(1e6)) + WriteTag("PunktTyp", IntToText(-3)) +
                        WriteTag("Name", wxString::FromUTF8("P\xc3\xa4")) +
                        WriteTagList("NamenParents", {"A", "B"}));
}
