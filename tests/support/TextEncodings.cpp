// Writing a UTF-8 text in the character sets a text file may come in.
#include "support/TextEncodings.h"

#include <gtest/gtest.h>
#include <wx/string.h>

std::string EncodeUnit(unsigned long unit, const TextEncoding& encoding) {
    std::string bytes;
    for (size_t i = 0; i < encoding.width; ++i) {
        const size_t shift = 8 * (encoding.bigEndian ? encoding.width - 1 - i : i);
        bytes += char((unit >> shift) & 0xff);
    }
    return bytes;
}

std::string Encode(const std::string& utf8, const TextEncoding& encoding, bool withMark) {
    const bool marked = withMark && encoding.withMark;
    if (encoding.width == 1 && !encoding.windows1252)
        return (marked ? "\xef\xbb\xbf" : "") + utf8;
    std::string bytes = marked ? EncodeUnit(0xFEFF, encoding) : std::string();
    for (const wxUniChar c : wxString::FromUTF8(utf8.data(), utf8.size())) {
        const unsigned long value = c.GetValue();
        if (encoding.windows1252) {
            // The letters the tests use are those Windows-1252 shares with Latin-1.
            EXPECT_TRUE(value < 0x80 || (value >= 0xA0 && value < 0x100)) << value;
            bytes += char(value);
        } else if (encoding.width == 2 && value >= 0x10000) {
            bytes += EncodeUnit(0xD800 + ((value - 0x10000) >> 10), encoding);
            bytes += EncodeUnit(0xDC00 + ((value - 0x10000) & 0x3FF), encoding);
        } else {
            bytes += EncodeUnit(value, encoding);
        }
    }
    return bytes;
}
