// Writing a UTF-8 text in the character sets a text file may come in.
#include "support/TextEncodings.h"

#include <gtest/gtest.h>
#include <wx/string.h>

namespace {

// Windows-1252's letters for the bytes 0x80 to 0x9F, 0 where it has none; every other byte is
// the letter of its number.
constexpr unsigned long Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Turns characters into the bytes of an encoding. Encode splits the UTF-8 text into characters and
// passes each to EncodeUnit, or for Windows-1252 to the reverse table search here, where the index
// plus 0x80 is the byte: U+20AC at index 0 gives 0x80. A letter the table lacks fails the running
// test and becomes a question mark.
char Windows1252Byte(unsigned long letter) {
    if (letter < 0x80 || (letter >= 0xA0 && letter < 0x100))
        return char(letter);
    for (size_t i = 0; i < 32; ++i)
        if (Windows1252High[i] == letter)
            return char(0x80 + i);
    ADD_FAILURE() << "no letter of Windows-1252: " << letter;
    return '?';
}

} // namespace

std::string EncodeUnit(unsigned long unit, const TextEncoding& encoding) {
    std::string bytes;
    for (size_t i = 0; i < encoding.width; ++i) {
        // Big-endian starts with the highest byte: with width 2, 0xFEFF takes shift 8 first and
        // gives FE FF, while little-endian gives FF FE.
        const size_t shift = 8 * (encoding.bigEndian ? encoding.width - 1 - i : i);
        bytes += char((unit >> shift) & 0xff);
    }
    return bytes;
}

std::string Encode(const std::string& utf8, const TextEncoding& encoding, bool withMark) {
    const bool marked = withMark && encoding.withMark;
    // UTF-8 needs no conversion, so even malformed bytes pass unchanged.
    if (encoding.width == 1 && !encoding.windows1252)
        return (marked ? "\xef\xbb\xbf" : "") + utf8;
    std::string bytes = marked ? EncodeUnit(0xFEFF, encoding) : std::string();
    for (const wxUniChar c : wxString::FromUTF8(utf8.data(), utf8.size())) {
        const unsigned long value = c.GetValue();
        if (encoding.windows1252) {
            bytes += Windows1252Byte(value);
        } else if (encoding.width == 2 && value >= 0x10000) {
            // For U+1F600 the rest is 0xF600; its upper bits 0x3D give 0xD83D and its lower ten
            // bits 0x200 give 0xDE00.
            bytes += EncodeUnit(0xD800 + ((value - 0x10000) >> 10), encoding);
            bytes += EncodeUnit(0xDC00 + ((value - 0x10000) & 0x3FF), encoding);
        } else {
            bytes += EncodeUnit(value, encoding);
        }
    }
    return bytes;
}
