// Tagged-text reading and writing, and locale-independent number texts.
#include "objects/TaggedText.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <wx/wxcrt.h>

namespace {

const wxString TrimmedWhitespace = " \t\n\r\v\f";

wxString OpenTag(const wxString& key) { return "<" + key + ">"; }
wxString CloseTag(const wxString& key) { return "</" + key + ">"; }

// Reads a number of type T from the start of the text the way a classic-locale stream does.
template <typename T> T ReadNumber(const wxString& text) {
    std::istringstream in(text.ToStdString());
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    return in.fail() ? T{} : value;
}

template <typename T> wxString WriteNumber(T value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return wxString(out.str());
}

} // namespace

wxString TrimWhitespace(const wxString& value) {
    size_t last = value.find_last_not_of(TrimmedWhitespace);
    if (last == wxString::npos)
        return wxString();
    size_t first = value.find_first_not_of(TrimmedWhitespace);
    return value.substr(first, last - first + 1);
}

wxString WriteTag(const wxString& key, const wxString& value) {
    return OpenTag(key) + "\n" + value + "\n" + CloseTag(key) + "\n";
}

wxString WriteTagList(const wxString& key, const std::vector<wxString>& values) {
    wxString result;
    for (const wxString& value : values)
        result += WriteTag(key, value);
    return result;
}

bool HasTag(const wxString& key, const wxString& text) {
    return text.find(OpenTag(key)) != wxString::npos && text.find(CloseTag(key)) != wxString::npos;
}

wxString GetTagValueRaw(const wxString& key, const wxString& text, size_t start) {
    const wxString open = OpenTag(key);
    size_t openPos = text.find(open, start);
    size_t closePos = text.find(CloseTag(key), start);
    if (openPos == wxString::npos || closePos == wxString::npos)
        return wxString();
    size_t valueStart = openPos + open.length();
    // A close tag in front of its open tag belongs to nothing written here: the value is missing.
    if (closePos < valueStart)
        return wxString();
    return text.substr(valueStart, closePos - valueStart);
}

wxString GetTagValue(const wxString& key, const wxString& text, size_t start) {
    return TrimWhitespace(GetTagValueRaw(key, text, start));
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

wxString IntToText(int value) { return WriteNumber(value); }
wxString Int64ToText(std::int64_t value) { return WriteNumber(value); }

wxString DoubleToText(double value) {
    // A value that is not finite is written as 0, which reads back the way a missing one does.
    if (!std::isfinite(value))
        value = 0.0;
    wxString text = WriteNumber(value);
    // Widen the exponent to three digits: "1e+06" becomes "1e+006", as stored files have it.
    size_t e = text.find('e');
    if (e != wxString::npos && e + 2 < text.length()) {
        wxString digits = text.substr(e + 2);
        while (digits.length() < 3)
            digits = "0" + digits;
        text = text.substr(0, e + 2) + digits;
    }
    return text;
}

int TextToInt(const wxString& text) { return ReadNumber<int>(text); }
long TextToLong(const wxString& text) { return ReadNumber<long>(text); }
std::int64_t TextToInt64(const wxString& text) { return ReadNumber<std::int64_t>(text); }

namespace {

// Every stored real ends up in single precision somewhere (positions, colours, sizes): a number
// that is no float (beyond its range, or not a number) reads as missing, whatever field it is for.
template <typename T> T ReadReal(const wxString& text) {
    const T value = ReadNumber<T>(text);
    return IsStorableReal(value) ? value : T{};
}

} // namespace

bool IsStorableReal(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

float TextToFloat(const wxString& text) { return ReadReal<float>(text); }
double TextToDouble(const wxString& text) { return ReadReal<double>(text); }

double TextToAnyDouble(const wxString& text) {
    std::istringstream in(text.ToStdString());
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    // An overflowing number fails the stream with the largest value of its sign.
    if (in.fail() && std::fabs(value) != std::numeric_limits<double>::max())
        return 0.0;
    return value;
}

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
