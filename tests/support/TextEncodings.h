// A UTF-8 text written in the other character sets a text file may come in: UTF-8 behind its
// byte-order mark, UTF-16 and UTF-32 (surrogate pairs beyond U+FFFF), or Windows-1252.
#pragma once

#include <cstddef>
#include <string>

struct TextEncoding {
    const char* what;
    // Bytes of a unit: 1 for UTF-8 and Windows-1252, 2 for UTF-16, 4 for UTF-32.
    size_t width;
    bool bigEndian;
    bool withMark;
    bool windows1252 = false;
};

// The single-byte character set older programs wrote their files in.
inline const TextEncoding Windows1252 = {"Windows-1252", 1, false, false, true};

// The text's bytes in the encoding, its mark in front where it has one and withMark is asked; a
// prefix of the text gives a prefix of the bytes, so the place of a character is where the
// encoded text before it ends.
std::string Encode(const std::string& utf8, const TextEncoding& encoding, bool withMark = true);
// One unit of the encoding with the number given (which may be no character), in its byte order.
std::string EncodeUnit(unsigned long unit, const TextEncoding& encoding);
