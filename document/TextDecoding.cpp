// Decoding a text file's bytes into UTF-8, with the damage in them replaced where it stands.
#include "document/TextDecoding.h"

#include <cstring>
#include <string_view>

#include "objects/TaggedText.h"

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

// The bytes at the start of the rest that form one UTF-8 character, or the longest start of one
// they hold (at least a byte), which is then no character.
struct Utf8Piece {
    size_t length;
    bool isCharacter;
};

Utf8Piece NextUtf8Piece(const unsigned char* bytes, size_t rest) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80)
        return {1, true};
    // The continuation bytes a lead byte needs, and the range its first one must lie in: the
    // narrower ranges shut out longer forms than needed, surrogates and numbers beyond U+10FFFF.
    size_t needed = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    for (size_t i = 1; i <= needed; ++i) {
        if (i >= rest || bytes[i] < low || bytes[i] > high)
            return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {needed + 1, true};
}

// UTF-8 that may hold damage: each piece that is no character becomes one U+FFFD.
void DecodeUtf8(const unsigned char* bytes, size_t length, DecodedText& text) {
    text.utf8.reserve(length);
    for (size_t at = 0; at < length;) {
        const Utf8Piece piece = NextUtf8Piece(bytes + at, length - at);
        if (piece.isCharacter) {
            text.utf8.append(reinterpret_cast<const char*>(bytes + at), piece.length);
        } else {
            AppendUtf8(text.utf8, ReplacementCharacter);
            text.hasInvalidBytes = true;
        }
        at += piece.length;
    }
}

// What a text without a mark holds beyond ASCII: whole UTF-8 characters of more than one byte,
// and pieces that are no character, counted as DecodeUtf8 replaces them.
struct Utf8Survey {
    size_t multiByteCharacters = 0;
    size_t invalidPieces = 0;
};

Utf8Survey SurveyUtf8(const unsigned char* bytes, size_t length) {
    Utf8Survey survey;
    for (size_t at = 0; at < length;) {
        if (bytes[at] < 0x80) {
            ++at;
            continue;
        }
        const Utf8Piece piece = NextUtf8Piece(bytes + at, length - at);
        ++(piece.isCharacter ? survey.multiByteCharacters : survey.invalidPieces);
        at += piece.length;
    }
    return survey;
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves free keep their
// numbers, as for every byte above them.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void DecodeWindows1252(const unsigned char* bytes, size_t length, DecodedText& text) {
    text.utf8.reserve(length + length / 8);
    for (size_t at = 0; at < length; ++at) {
        const unsigned char byte = bytes[at];
        AppendUtf8(text.utf8, byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : byte);
    }
}

// The units of a text: their width in bytes and the order of their bytes.
struct WideForm {
    size_t width;
    bool bigEndian;
};

char32_t ReadUnit(const unsigned char* bytes, const WideForm& form) {
    char32_t unit = 0;
    for (size_t i = 0; i < form.width; ++i)
        unit |= char32_t(bytes[i]) << (8 * (form.bigEndian ? form.width - 1 - i : i));
    return unit;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 or UTF-32 behind its mark, up to the first NUL character. A surrogate without its
// partner, a number beyond U+10FFFF, and a last unit cut short are each one U+FFFD.
void DecodeWide(const unsigned char* bytes, size_t length, const WideForm& form,
                DecodedText& text) {
    text.utf8.reserve(length / form.width);
    const size_t units = length / form.width;
    for (size_t at = 0; at < units; ++at) {
        char32_t c = ReadUnit(bytes + at * form.width, form);
        if (c == 0) {
            text.endsAtNul = true;
            return;
        }
        if (form.width == 2 && IsHighSurrogate(c) && at + 1 < units &&
            IsLowSurrogate(ReadUnit(bytes + (at + 1) * form.width, form))) {
            const char32_t low = ReadUnit(bytes + ++at * form.width, form);
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        } else if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = ReplacementCharacter;
            text.hasInvalidBytes = true;
        }
        AppendUtf8(text.utf8, c);
    }
    if (length % form.width != 0) {
        AppendUtf8(text.utf8, ReplacementCharacter);
        text.hasInvalidBytes = true;
    }
}

// A byte-order mark and the units it announces: one byte wide for UTF-8, else UTF-16 or UTF-32.
struct MarkRow {
    std::string_view bytes;
    WideForm form;
};

// UTF-32 little-endian's mark begins with UTF-16 little-endian's, so it is looked for first.
const MarkRow Marks[] = {
    {std::string_view("\x00\x00\xFE\xFF", 4), {4, true}},
    {std::string_view("\xFF\xFE\x00\x00", 4), {4, false}},
    {"\xEF\xBB\xBF", {1, false}},
    {"\xFE\xFF", {2, true}},
    {"\xFF\xFE", {2, false}},
};

const MarkRow* FindMark(std::string_view bytes) {
    for (const MarkRow& row : Marks)
        if (bytes.substr(0, row.bytes.size()) == row.bytes)
            return &row;
    return nullptr;
}

} // namespace

DecodedText DecodeText(const char* chars, size_t length) {
    DecodedText text;
    const MarkRow* mark = FindMark(std::string_view(chars, length));
    if (mark && mark->form.width > 1) {
        const size_t skip = mark->bytes.size();
        DecodeWide(reinterpret_cast<const unsigned char*>(chars) + skip, length - skip, mark->form,
                   text);
        return text;
    }
    // UTF-8, with its mark or without, up to the first NUL byte.
    const size_t skip = mark ? mark->bytes.size() : 0;
    const char* start = chars + skip;
    const size_t count = strnlen(start, length - skip);
    text.endsAtNul = skip + count < length;
    const auto* utf8 = reinterpret_cast<const unsigned char*>(start);
    if (mark) {
        DecodeUtf8(utf8, count, text);
        return text;
    }
    if (IsAscii(start, count)) {
        text.utf8.assign(start, count);
        return text;
    }
    // The bytes of a pair of Windows-1252 letters may form one UTF-8 character (a sharp s and an
    // opening quotation mark, DF 93), but an old text rarely holds more such pairs than letters
    // whose bytes are no character; damaged UTF-8 holds at least as many whole characters as
    // pieces that are none.
    const Utf8Survey survey = SurveyUtf8(utf8, count);
    if (survey.invalidPieces == 0)
        text.utf8.assign(start, count);
    else if (survey.multiByteCharacters >= survey.invalidPieces)
        DecodeUtf8(utf8, count, text);
    else
        DecodeWindows1252(utf8, count, text);
    return text;
}
