// What each fuzz target does with one input. The targets call these, and the core tests replay
// every input a fuzz run ever found through the same functions. Each aborts when a result breaks
// a rule the program relies on (a saved number that is not finite, a term value that is not, a
// construction whose links or saved text break after a command).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/string.h>

// The input as a text: every byte one character, so that no input is lost to decoding.
std::string InputText(const uint8_t* data, size_t size);

// Whether a saved text gives a number key a value that is a number but not a finite one; values
// that are words, whatever letters they hold, are no numbers to check.
bool SavesNonFiniteNumber(const wxString& saved);

// The tagged-text readers and number texts on the input, with keys from the file formats.
void RunTaggedText(const std::string& input);
// The input as a construction file: its object texts loaded, linked, realized, updated,
// described, hidden and shown again, and saved.
void RunObjectTexts(const std::string& input);
// The input as the bytes of a whole construction file, decoded as a file is and read by the
// document: loaded or refused, saved, its undo history taken back and done again, and the saved
// text loaded once more.
void RunConstructionFile(const std::string& input);
// The input as a macro file applied to two points, at the depth a user would pick first, then
// without inputs; the result saved, its history taken back and done again.
void RunMacroFile(const std::string& input);
// The input as the text of a term: parsed, evaluated, evaluated again and saved.
void RunTermText(const std::string& input);
// The input as the settings block of a construction file.
void RunSettingsText(const std::string& input);
// The input as typed and imported inputs (support/TypedInputs.h) on a small construction, each
// checked after it: saved, loaded and saved again the same, undone to the texts from before.
void RunTypedInputs(const std::string& input);
// The input's bytes as the choices of a command history on a small construction, checked after
// every step (support/CommandHistory.h).
void RunCommandHistory(const std::string& input);
