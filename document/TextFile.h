// Whole text files as the construction and macro files need them: read in one piece with the
// character set detected, written through a temporary file that replaces the target only once
// everything is written.
#pragma once

#include <optional>

#include <wx/string.h>

enum class TextFileState { Read, Missing, Unreadable };

struct TextFileContent {
    TextFileState state = TextFileState::Missing;
    // Every line end ("\r\n", "\r" or "\n") as "\n". UTF-8, or Windows-1252 where the bytes are
    // no UTF-8.
    wxString text;
};

TextFileContent ReadTextFile(const wxString& path);

// Writes the text as UTF-8 to a temporary file in the target's folder and renames it over the
// target. A symbolic link stays: the file it leads to is replaced. False when any step fails or
// the target is a file nobody may write; the target is then as it was.
bool WriteTextFileReplacing(const wxString& path, const wxString& text);
