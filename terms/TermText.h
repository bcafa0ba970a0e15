// Lexical pieces of term texts shared by the tokenizer and the renaming (byte classes, numbers)
// and the one-line form in which a term text is stored.
#pragma once

#include <string>
#include <wx/string.h>

// Bytes outside ASCII count as letters, so that names written with umlauts (several bytes each
// in UTF-8) stay whole names.
inline bool IsTermSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool IsTermDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsTermLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}
inline bool IsTermNameCharacter(unsigned char c) {
    return IsTermLetter(c) || IsTermDigit(c) || c == '_';
}

// The one rule for object names, whoever reads them (renaming, the command line, the term
// tokenizer): a letter, then letters, digits and "_". A character beyond ASCII is a letter, as
// its UTF-8 bytes are to the tokenizer, so a name the rename check lets pass reads as one name
// in every term.
inline bool IsNameLetter(wxUniChar c) {
    return c.GetValue() >= 0x80 || IsTermLetter(static_cast<unsigned char>(c.GetValue()));
}
inline bool IsNameCharacter(wxUniChar c) {
    return c.GetValue() >= 0x80 || IsTermNameCharacter(static_cast<unsigned char>(c.GetValue()));
}
bool IsIdentifier(const wxString& name);

// Reads a decimal number (digits, point, exponent with digits) at the byte `from` in the classic
// notation, whatever the locale; answers its length, 0 when no digit comes before the exponent.
// Numbers beyond the range of a double read as infinity or 0.
size_t ScanTermNumber(const std::string& text, size_t from, double& value);

// The text on one line with the same meaning: construction files join the lines of a value, so
// each line break becomes the statement separator ";" (a carriage return alone is a blank).
wxString TermTextOnOneLine(const wxString& text);
