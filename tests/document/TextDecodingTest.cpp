// Decoding a text file's bytes: the character set a mark names, UTF-8, or Windows-1252 for a text
// with fewer whole UTF-8 characters beyond ASCII than pieces that are none; damage replaced where
// it stands and reported.
#include <gtest/gtest.h>

#include <string>

#include "document/TextDecoding.h"

using namespace std::string_literals;

namespace {

// Joins whole byte sequences, so a letter of several bytes stays intact at each seam; zero times
// gives an empty string. A plain literal passed here ends at its first NUL, so a repeated piece
// that holds one needs the s suffix.
std::string Repeated(const std::string& text, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Each letter takes two bytes but counts as one character when the character set is chosen. Nine
// of them against the nine forbidden pieces keep the text UTF-8, eight tip it to Windows-1252,
// where each letter's two bytes turn into two characters, four bytes of UTF-8.
std::string Umlauts(size_t count) { return Repeated("\xc3\xbc", count); }

} // namespace

// Without a mark a tie goes to UTF-8: C3 BC E9 78 holds one whole character and one stray byte, so
// E9 is replaced. A further stray FF makes it one against two, and the whole text is read as
// Windows-1252 with nothing replaced.
TEST(TextDecoding, EachCharacterSetKeepsItsLettersAndReplacesOnlyWhatIsNoCharacter) {
    // One of these stands for each damaged piece, not for each byte: the cut F0 9D 94 gives a
    // single one, while the forbidden forms give one per byte.
    const std::string R = "\xef\xbf\xbd"; // U+FFFD
    // Forms UTF-8 forbids: nine bytes, each a piece that is no character.
    const std::string Forbidden = "\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80";
    const struct {
        const char* what;
        // Rows with a NUL inside need the s suffix, as a plain literal would be cut there.
        std::string bytes;
        // The text without its mark, and without anything from the first NUL on.
        std::string utf8;
        // True in just the rows whose expected text holds R; reading as Windows-1252 is not
        // reported as damage.
        bool invalid;
        // A NUL is a whole zero unit: the zero byte within a UTF-16 letter does not count, nor
        // does a lone zero byte cut off at the end.
        bool endsAtNul;
    } cases[] = {
        {"ASCII", "abc", "abc", false, false},
        {"UTF-8", "M\xc3\xbc\xf0\x9d\x94\xb8", "M\xc3\xbc\xf0\x9d\x94\xb8", false, false},
        {"Windows-1252, the bytes it leaves free kept", "M\xfc\x80\x81",
         "M\xc3\xbc\xe2\x82\xac\xc2\x81", false, false},
        {"no whole UTF-8 character: Windows-1252", "\xc0\xaf\xf0\x9d",
         "\xc3\x80\xc2\xaf\xc3\xb0\xc2\x9d", false, false},
        {"a stray byte beside a UTF-8 letter", "\xc3\xbc\xe9x", "\xc3\xbc" + R + "x", true, false},
        {"two UTF-8 letters, a stray byte", "\xc3\xbc\xc3\xa4\xe9", "\xc3\xbc\xc3\xa4" + R, true,
         false},
        {"one UTF-8 letter, two stray bytes: Windows-1252", "\xc3\xbc\xe9x\xff",
         "\xc3\x83\xc2\xbc\xc3\xa9x\xc3\xbf", false, false},
        // A sharp s and an opening quotation mark in Windows-1252 form one UTF-8 character.
        {"Windows-1252, a pair that is one UTF-8 character and two umlauts",
         "Fu\xdf\x93 P\xfc \xd6l", "Fu\xc3\x9f\xe2\x80\x9c P\xc3\xbc \xc3\x96l", false, false},
        {"the pair and one umlaut: as many characters as pieces, UTF-8", "Fu\xdf\x93 P\xfc",
         "Fu\xdf\x93 P" + R, true, false},
        {"a character cut short at the end", "\xc3\xbc\xf0\x9d\x94", "\xc3\xbc" + R, true, false},
        {"a character cut short before another", "\xc3\xbc\xe2\x82\xc3\xa4",
         "\xc3\xbc" + R + "\xc3\xa4", true, false},
        {"longer forms than needed, surrogates, numbers beyond U+10FFFF: nine pieces",
         Umlauts(9) + Forbidden, Umlauts(9) + R + R + R + R + R + R + R + R + R, true, false},
        {"the same nine pieces beside eight UTF-8 letters: Windows-1252", Umlauts(8) + Forbidden,
         Repeated("\xc3\x83\xc2\xbc", 8) +
             "\xc3\x80\xc2\xaf\xc3\xad\xc2\xa0\xe2\x82\xac\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac",
         false, false},
        {"UTF-8 with a NUL, bytes behind it no UTF-8", "\xc3\xbc\0\xe9"s, "\xc3\xbc", false, true},
        {"UTF-8 mark, a stray byte",
         "\xef\xbb\xbf"
         "a\xe9",
         "a" + R, true, false},
        {"UTF-8 mark, a NUL",
         "\xef\xbb\xbf"
         "a\0b"s,
         "a", false, true},
        {"UTF-16 little-endian, a pair and a lone low surrogate",
         "\xff\xfe"
         "a\0"
         "\x3d\xd8\x00\xde"
         "\x00\xdc"
         "b\0"s,
         "a\xf0\x9f\x98\x80" + R + "b", true, false},
        {"UTF-16 big-endian, cut inside a pair", "\xfe\xff\0a\xd8\x3d"s, "a" + R, true, false},
        {"UTF-16 big-endian, cut inside a unit", "\xfe\xff\0a\0"s, "a" + R, true, false},
        {"UTF-16 little-endian, a NUL",
         "\xff\xfe"
         "a\0\0\0b\0"s,
         "a", false, true},
        {"UTF-32 little-endian, a number beyond U+10FFFF",
         "\xff\xfe\0\0"
         "a\0\0\0"
         "\0\0\x11\0"
         "\xfc\0\0\0"s,
         "a" + R + "\xc3\xbc", true, false},
        {"UTF-32 big-endian, cut inside a unit",
         "\0\0\xfe\xff"
         "\0\0\0a"
         "\0\x01"s,
         "a" + R, true, false},
        {"UTF-32 big-endian, a NUL",
         "\0\0\xfe\xff"
         "\0\0\0a"
         "\0\0\0\0"
         "\0\0\0b"s,
         "a", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The length is passed along because zero bytes are ordinary content in UTF-16 and UTF-32.
        const DecodedText text = DecodeText(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(text.utf8, c.utf8);
        EXPECT_EQ(text.hasInvalidBytes, c.invalid);
        EXPECT_EQ(text.endsAtNul, c.endsAtNul);
    }
}
