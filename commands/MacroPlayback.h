// What playing a macro needs besides the document: the macro file's text, and the construction
// steps that pick its inputs one by one, each with the prompt the user sees.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

// The construction code of picking a macro's inputs.
constexpr int MacroInputsCode = 54;

// The whole text of the file with its line breaks dropped, as the macro menu and the playback
// take tags from it; empty for a file that cannot be read.
wxString ReadMacroFileText(const wxString& path);

// What the macro menu and the user tool bars read from a macro's text: "KombinationMakro" (0
// when missing) and the untrimmed help texts of its inputs.
struct MacroHeader {
    std::int64_t signature = 0;
    std::vector<wxString> helpTexts;
};
MacroHeader ReadMacroHeader(const wxString& macroText);

// The object-kind words of the prompts, by type number ("einen Punkt" for 1), translated now;
// the numbers beyond the types stay empty.
using KindWordList = std::array<wxString, 20>;
KindWordList TranslatedKindWords();

struct MacroInputSteps {
    // Per input, in input order: its type number and its prompt.
    std::vector<int> expectedTypes;
    std::vector<wxString> prompts;
};

// The inputs the signature codes (type of input i + 1 times 20^i), each prompted with the macro's
// description, an empty line, and the input's help text from the macro's text, or the request to
// pick an object of its kind where the help text is missing or empty. None for a signature of 0
// or below.
MacroInputSteps MacroInputStepsOf(std::int64_t signature, const wxString& macroText,
                                  const KindWordList& kindWords);
