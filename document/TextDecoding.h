// A text file's bytes as UTF-8: the character set a byte-order mark names, else UTF-8, else the
// single-byte Windows-1252 of older files. Bytes that are no character of the file's set are
// replaced where they stand, so that every character around them reads as it was written.
#pragma once

#include <cstddef>
#include <string>

struct DecodedText {
    // The characters up to the first NUL character.
    std::string utf8;
    // The text ended at a NUL character; what stands behind it is not read.
    bool endsAtNul = false;
    // Bytes that are no character of the file's set (a stray byte, a character cut short, a
    // surrogate without its partner) stand as U+FFFD, one for each piece that is no character.
    bool hasInvalidBytes = false;

    // The text is not all the bytes were written with.
    bool IsDamaged() const { return endsAtNul || hasInvalidBytes; }
};

// A text without a byte-order mark is UTF-8 when every byte above 127 belongs to a whole UTF-8
// character. When some do not, it is UTF-8 with damage if its whole characters of more than one
// byte are at least as many as the pieces that are no character (each piece one U+FFFD), and
// Windows-1252, read whole, if they are fewer: an old text's letters may pair into a character.
DecodedText DecodeText(const char* bytes, size_t length);
