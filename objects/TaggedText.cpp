// Tagged-text reading and writing, and locale-independent number texts.
#include "objects/TaggedText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>
#include <wx/wxcrt.h>

namespace {

const wxString TrimmedWhitespace = " \t\n\r\v\f";

wxString OpenTag(const wxString& key) { return "<" + key + ">"; }
wxString CloseTag(const wxString& key) { return "</" + key + ">"; }

// Reads a number of type T from the start of the text the way a classic-locale stream does.
template <typename T> T StreamNumber(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    return in.fail() ? T{} : value;
}

bool IsStreamSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of the characters, as the stream reads it. The plain forms the files
// hold ("-12", "0.25", "1e+006") are read in place; anything else (a sign "+", a number the type
// cannot hold, a dangling exponent, characters beyond ASCII) goes to the stream itself, so both
// give the same value for every text.
template <typename T> T ReadNumberIn(const wchar_t* chars, size_t length) {
    size_t at = 0;
    while (at < length && IsStreamSpace(chars[at]))
        ++at;
    if (at == length)
        return T{};
    char buffer[64];
    size_t count = 0;
    while (at + count < length && count < sizeof buffer && chars[at + count] > 0 &&
           chars[at + count] < 0x80) {
        buffer[count] = static_cast<char>(chars[at + count]);
        ++count;
    }
    const char first = count ? buffer[0] : '\0';
    const bool plainStart =
        IsDigit(first) || (first == '-' && count > 1 && (IsDigit(buffer[1]) || buffer[1] == '.')) ||
        (first == '.' && count > 1 && IsDigit(buffer[1]));
    if (plainStart) {
        T value{};
        const std::from_chars_result read = std::from_chars(buffer, buffer + count, value);
        const char* end = read.ptr;
        const bool complete = read.ec == std::errc() && end < buffer + count &&
                              (std::is_integral<T>::value || (*end != 'e' && *end != 'E'));
        const bool wholeText = read.ec == std::errc() && at + count == length;
        if (complete || (wholeText && end == buffer + count))
            return value;
    }
    return StreamNumber<T>(wxString(chars + at, length - at).ToStdString());
}

template <typename T> T ReadNumber(const wxString& text) {
    return ReadNumberIn<T>(text.wx_str(), text.length());
}

template <typename T> size_t FormatInteger(T value, char* buffer, size_t size) {
    return size_t(std::to_chars(buffer, buffer + size, value).ptr - buffer);
}

} // namespace

size_t FormatDouble(double value, char* buffer) {
    // A value that is not finite is written as 0, which reads back the way a missing one does.
    if (!std::isfinite(value))
        value = 0.0;
    // The stream's default: the shorter of fixed and exponent notation with 6 significant digits.
    char* end =
        std::to_chars(buffer, buffer + FormattedNumberSize, value, std::chars_format::general, 6)
            .ptr;
    // Widen the exponent to three digits: "1e+06" becomes "1e+006", as stored files have it.
    char* e = static_cast<char*>(std::memchr(buffer, 'e', size_t(end - buffer)));
    if (e && end - e == 4) {
        std::memmove(e + 3, e + 2, 2);
        e[2] = '0';
        ++end;
    }
    return size_t(end - buffer);
}

wxString TrimWhitespace(const wxString& value) {
    size_t last = value.find_last_not_of(TrimmedWhitespace);
    if (last == wxString::npos)
        return wxString();
    size_t first = value.find_first_not_of(TrimmedWhitespace);
    return value.substr(first, last - first + 1);
}

namespace {

// "<key>\n", the value the callback appends, "\n</key>\n".
template <typename AppendValue>
void AppendElement(wxString& text, const char* key, AppendValue appendValue) {
    const size_t keyLength = std::strlen(key);
    text.append(L"<", 1);
    AppendAscii(text, key, keyLength);
    text.append(L">\n", 2);
    appendValue();
    text.append(L"\n</", 3);
    AppendAscii(text, key, keyLength);
    text.append(L">\n", 2);
}

} // namespace

void AppendBlock(wxString& text, const char* key, const wxString& value) {
    const size_t keyLength = std::strlen(key);
    text.append(L"<", 1);
    AppendAscii(text, key, keyLength);
    text.append(L">\n", 2);
    text += value;
    text.append(L"</", 2);
    AppendAscii(text, key, keyLength);
    text.append(L">\n", 2);
}

void AppendTag(wxString& text, const char* key, const wxString& value) {
    AppendElement(text, key, [&] { text += value; });
}

void AppendTag(wxString& text, const char* key, double value) {
    char number[FormattedNumberSize];
    const size_t length = FormatDouble(value, number);
    AppendElement(text, key, [&] { AppendAscii(text, number, length); });
}

void AppendTag(wxString& text, const char* key, int value) {
    char number[16];
    const size_t length = FormatInteger(value, number, sizeof number);
    AppendElement(text, key, [&] { AppendAscii(text, number, length); });
}

wxString WriteTag(const wxString& key, const wxString& value) {
    wxString text;
    text.reserve(2 * key.length() + value.length() + 8);
    text.append(L"<", 1);
    text += key;
    text.append(L">\n", 2);
    text += value;
    text.append(L"\n</", 3);
    text += key;
    text.append(L">\n", 2);
    return text;
}

wxString WriteTag(const char* key, const wxString& value) {
    wxString text;
    text.reserve(2 * std::strlen(key) + value.length() + 8);
    AppendTag(text, key, value);
    return text;
}

wxString WriteTagList(const wxString& key, const std::vector<wxString>& values) {
    wxString result;
    for (const wxString& value : values)
        result += WriteTag(key, value);
    return result;
}

void AppendTagList(wxString& text, const char* key, const std::vector<wxString>& values) {
    for (const wxString& value : values)
        AppendTag(text, key, value);
}

bool HasTag(const wxString& key, const wxString& text) {
    return text.find(OpenTag(key)) != wxString::npos && text.find(CloseTag(key)) != wxString::npos;
}

namespace {

// Where the raw value of the first element of the key at or after start lies: from valueStart to
// valueEnd; false when there is none.
bool FindTagValue(const wxString& key, const wxString& text, size_t start, size_t& valueStart,
                  size_t& valueEnd) {
    const wxString open = OpenTag(key);
    const size_t openPos = text.find(open, start);
    valueEnd = text.find(CloseTag(key), start);
    if (openPos == wxString::npos || valueEnd == wxString::npos)
        return false;
    valueStart = openPos + open.length();
    // A close tag in front of its open tag belongs to nothing written here: the value is missing.
    return valueEnd >= valueStart;
}

} // namespace

wxString GetTagValueRaw(const wxString& key, const wxString& text, size_t start) {
    size_t valueStart = 0, valueEnd = 0;
    if (!FindTagValue(key, text, start, valueStart, valueEnd))
        return wxString();
    return text.substr(valueStart, valueEnd - valueStart);
}

bool ReplaceTagValue(const char* key, wxString& text, const wxString& value) {
    size_t valueStart = 0, valueEnd = 0;
    if (!FindTagValue(key, text, 0, valueStart, valueEnd))
        return false;
    text.replace(valueStart, valueEnd - valueStart, "\n" + value + "\n");
    return true;
}

wxString GetTagValue(const wxString& key, const wxString& text, size_t start) {
    return TrimWhitespace(GetTagValueRaw(key, text, start));
}

bool HasTag(const char* key, const wxString& text) { return HasTag(wxString(key), text); }

wxString GetTagValue(const char* key, const wxString& text, size_t start) {
    return GetTagValue(wxString(key), text, start);
}

wxString GetTagValueRaw(const char* key, const wxString& text, size_t start) {
    return GetTagValueRaw(wxString(key), text, start);
}

namespace {

// Each element's value ends at the first close tag after its open tag, and the search for the
// next element goes on behind that close tag: open tags inside a value (only in damaged texts)
// start no elements of their own, and the whole read is one pass over the text.
template <typename ReadValue>
std::vector<wxString> CollectTagValues(const wxString& key, const wxString& text, ReadValue read) {
    std::vector<wxString> values;
    const wxString open = OpenTag(key);
    const wxString close = CloseTag(key);
    for (size_t pos = text.find(open); pos != wxString::npos;) {
        const size_t valueStart = pos + open.length();
        const size_t closePos = text.find(close, valueStart);
        if (closePos == wxString::npos)
            break;
        values.push_back(read(text.substr(valueStart, closePos - valueStart)));
        pos = text.find(open, closePos + close.length());
    }
    return values;
}

} // namespace

std::vector<wxString> ReadTagList(const wxString& key, const wxString& text) {
    return CollectTagValues(key, text, TrimWhitespace);
}

std::vector<wxString> ReadTagList(const char* key, const wxString& text) {
    return ReadTagList(wxString(key), text);
}

std::vector<wxString> ReadTagListRaw(const wxString& key, const wxString& text) {
    return CollectTagValues(key, text, [](const wxString& value) { return value; });
}

wxString Unframed(const wxString& rawValue) {
    const size_t start = rawValue.StartsWith("\n") ? 1 : 0;
    size_t end = rawValue.length();
    if (end > start && rawValue[end - 1] == '\n')
        --end;
    return rawValue.substr(start, end - start);
}

void AppendTagListRaw(std::vector<wxString>& list, const wxString& key, const wxString& text) {
    std::vector<wxString> values = ReadTagListRaw(key, text);
    list.insert(list.end(), values.begin(), values.end());
}

namespace {

wxString AsciiText(const char* chars, size_t length) {
    wxString text;
    AppendAscii(text, chars, length);
    return text;
}

} // namespace

wxString IntToText(int value) {
    char buffer[16];
    return AsciiText(buffer, FormatInteger(value, buffer, sizeof buffer));
}

wxString Int64ToText(std::int64_t value) {
    char buffer[24];
    return AsciiText(buffer, FormatInteger(value, buffer, sizeof buffer));
}

wxString DoubleToText(double value) {
    char buffer[FormattedNumberSize];
    return AsciiText(buffer, FormatDouble(value, buffer));
}

int TextToInt(const wxString& text) { return ReadNumber<int>(text); }
long TextToLong(const wxString& text) { return ReadNumber<long>(text); }
std::int64_t TextToInt64(const wxString& text) { return ReadNumber<std::int64_t>(text); }

namespace {

// Every stored real ends up in single precision somewhere (positions, colours, sizes): a number
// that is no float (beyond its range, or not a number) reads as missing, whatever field it is for.
template <typename T> T ReadReal(const wchar_t* chars, size_t length) {
    const T value = ReadNumberIn<T>(chars, length);
    return IsStorableReal(value) ? value : T{};
}

} // namespace

bool IsStorableReal(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

float TextToFloat(const wxString& text) { return ReadReal<float>(text.wx_str(), text.length()); }
double TextToDouble(const wxString& text) { return ReadReal<double>(text.wx_str(), text.length()); }

int TextToInt(std::wstring_view text) { return ReadNumberIn<int>(text.data(), text.size()); }
float TextToFloat(std::wstring_view text) { return ReadReal<float>(text.data(), text.size()); }
double TextToDouble(std::wstring_view text) { return ReadReal<double>(text.data(), text.size()); }

wxString RemoveAllWhitespace(const wxString& text) {
    wxString result;
    for (wxUniChar c : text)
        if (!wxIsspace(c))
            result += c;
    return result;
}

wxString StripWhitespaceExceptBlanks(const wxString& text) {
    wxString result;
    for (wxUniChar c : text)
        if (c == ' ' || !wxIsspace(c))
            result += c;
    return result;
}

void AppendAscii(wxString& text, const char* chars, size_t length) {
    wchar_t wide[256];
    while (length > 0) {
        const size_t part = std::min(length, sizeof wide / sizeof *wide);
        for (size_t i = 0; i < part; ++i)
            wide[i] = static_cast<unsigned char>(chars[i]);
        text.append(wide, part);
        chars += part;
        length -= part;
    }
}
