// The tagged-text format of every file and object text, and the number texts used in it.
// An element is "<key>\n" value "\n</key>\n"; a list repeats the element.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>
#include <wx/string.h>

// Whether every character is an ASCII one, as tags, keys and numbers are (bytes or wide
// characters).
template <typename Char> bool IsAscii(const Char* chars, size_t count) {
    return std::all_of(chars, chars + count, [](Char c) {
        return static_cast<std::make_unsigned_t<Char>>(c) < 0x80;
    });
}
// Appends ASCII characters as they are: no conversion through the locale.
void AppendAscii(wxString& text, const char* chars, size_t length);

wxString WriteTag(const wxString& key, const wxString& value);
wxString WriteTag(const char* key, const wxString& value);
wxString WriteTagList(const wxString& key, const std::vector<wxString>& values);
// The same elements appended to a text, keys and numbers written as the ASCII they are.
void AppendTag(wxString& text, const char* key, const wxString& value);
void AppendTag(wxString& text, const char* key, double value);
void AppendTag(wxString& text, const char* key, int value);
void AppendTagList(wxString& text, const char* key, const std::vector<wxString>& values);
// An element whose value is written verbatim: "<key>\n" value "</key>\n", no line break of its
// own before the close tag (the blocks of a construction file).
void AppendBlock(wxString& text, const char* key, const wxString& value);
bool HasTag(const wxString& key, const wxString& text);
bool HasTag(const char* key, const wxString& text);

// The text without white space (blank, tab, line breaks, vertical tab, form feed) at either end,
// as the trimming readers below give a value back.
wxString TrimWhitespace(const wxString& text);

// Value of the first element of the key at or after start; "" when there is none.
wxString GetTagValue(const wxString& key, const wxString& text, size_t start = 0);
wxString GetTagValueRaw(const wxString& key, const wxString& text, size_t start = 0);
// The same for keys written in the code; objects/TagText.h reads indexed texts with them.
wxString GetTagValue(const char* key, const wxString& text, size_t start = 0);
wxString GetTagValueRaw(const char* key, const wxString& text, size_t start = 0);

// Gives the first element of the key, the one GetTagValue reads, the value framed as WriteTag
// frames it; false, with the text unchanged, when there is none.
bool ReplaceTagValue(const char* key, wxString& text, const wxString& value);

std::vector<wxString> ReadTagList(const wxString& key, const wxString& text);
std::vector<wxString> ReadTagList(const char* key, const wxString& text);
std::vector<wxString> ReadTagListRaw(const wxString& key, const wxString& text);
// A raw value without the line breaks WriteTag puts after the opening and before the closing
// tag, and nothing more: a value that ends in a line break of its own (an object text) keeps it.
wxString Unframed(const wxString& rawValue);
void AppendTagListRaw(std::vector<wxString>& list, const wxString& key, const wxString& text);

// Numbers in the classic locale whatever the process locale is: doubles with 6 significant
// digits and a three-digit exponent ("1e+006"); readers take the longest number prefix, else 0.
// A real that is not finite is written as 0; one that is no finite float reads as 0, as if missing.
wxString IntToText(int value);
wxString Int64ToText(std::int64_t value);
wxString DoubleToText(double value);
int TextToInt(const wxString& text);
long TextToLong(const wxString& text);
std::int64_t TextToInt64(const wxString& text);
float TextToFloat(const wxString& text);
double TextToDouble(const wxString& text);
// The same readers over characters in place.
int TextToInt(std::wstring_view text);
float TextToFloat(std::wstring_view text);
double TextToDouble(std::wstring_view text);
// DoubleToText's characters, written to a buffer of FormattedNumberSize; answers their count.
constexpr size_t FormattedNumberSize = 32;
size_t FormatDouble(double value, char* buffer);
// Whether a real reads back as itself once stored: finite and within the float range.
bool IsStorableReal(double value);

// A few numbers of an object's text read a 0 as "not given" and take a default instead, since
// texts from before they were kept hold none and a missing number reads as 0. A 0 set on purpose
// is written as "-0" there: it is 0 to every number reader, so a reader that puts its default in
// for 0 still does, and IsZeroSetOnPurpose tells it apart (given the value as the tag readers
// give it, trimmed) from a 0 that is not.
inline constexpr char ZeroSetOnPurpose[] = "-0";
inline bool IsZeroSetOnPurpose(const wxString& value) {
    // The length first: most values are not it, and comparing with a narrow text converts it.
    return value.length() == 2 && value == ZeroSetOnPurpose;
}

wxString RemoveAllWhitespace(const wxString& text);
wxString StripWhitespaceExceptBlanks(const wxString& text);
