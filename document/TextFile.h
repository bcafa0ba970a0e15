// Whole text files as the construction and macro files need them: read in one piece with the
// character set detected, written through a temporary file that replaces the target only once
// everything is written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

#include "document/TextSink.h"

enum class TextFileState { Read, Missing, Unreadable };

struct TextFileContent {
    TextFileState state = TextFileState::Missing;
    // Every line end ("\r\n", "\r" or "\n") as "\n". Read as DecodeText reads it (the
    // character set a byte-order mark names, UTF-8, or the Windows-1252 of older files), up to the
    // first NUL character.
    wxString text;
};

TextFileContent ReadTextFile(const wxString& path);

struct Utf8FileContent {
    TextFileState state = TextFileState::Missing;
    // The text ReadTextFile gives, in UTF-8. A file of ASCII, as construction files mostly are,
    // is taken as its bytes, never widened.
    std::string utf8;
    // The text is not all the file was written with: it ended at a NUL, behind which nothing is
    // read, or bytes that are no character of the file's set stand as U+FFFD.
    bool damaged = false;
};

Utf8FileContent ReadTextFileUtf8(const wxString& path);
// Gives the text the characters of the UTF-8 bytes. ASCII, as nearly every value of a construction
// file is, is widened as it is, straight into the text.
void AssignUtf8(wxString& text, std::string_view utf8);

// Writes the text as UTF-8 to a temporary file in the target's folder, flushes it to the disk and
// renames it over the target, then flushes the folder; the target is never written in place. A
// symbolic link stays: the file it leads to is replaced. False when any step fails (the file
// system refusing the rename too), the target is a file nobody may write, or its links run in a
// loop; the target is then as it was, and no temporary file stays.
bool WriteTextFileReplacing(const wxString& path, const wxString& text);
// The same for a text that write hands to the sink piece by piece: each piece is converted to
// UTF-8 as it comes and written in blocks, so neither the whole text nor its whole UTF-8 form is
// ever held. The bytes are those of the whole text written at once.
bool WriteTextFileReplacing(const wxString& path, const std::function<void(TextSink&)>& write);
