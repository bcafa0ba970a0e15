// A macro file as the application reads it: its object texts with the marks that steer an
// application, and its recursions, checked against the inputs before anything is built.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

struct MacroObjectText {
    wxString text;
    wxString name;
    // 1, 2, ... for the macro's inputs, 0 for every other object.
    int givenNumber = 0;
    bool auxiliary = false;
    bool unneeded = false;
    bool final = false;
};

struct MacroFile {
    std::vector<MacroObjectText> objects;
    // Each recursion names, in order, the objects that become the inputs of a further
    // application.
    std::vector<std::vector<wxString>> recursions;

    // The highest given number: the inputs one application needs.
    int CountInputs() const;
    // Whether the object joins the construction in an application with inputs that is not the
    // deepest one (given objects stand for the inputs instead).
    static bool JoinsEveryLevel(const MacroObjectText& object, bool withInputs);
};

MacroFile ParseMacroText(const wxString& text);
// The names of a "Rekursion" element's value, as construction and macro files store them: each
// trimmed and ending before a tag.
std::vector<wxString> ReadRecursionNames(const wxString& recursion);

// Why the macro cannot be applied to that many inputs, in the user's words; empty when it can.
wxString CheckMacroInputs(const MacroFile& macro, size_t inputCount);
// The same for its recursions, which run whenever the depth is above 0.
wxString CheckMacroRecursions(const MacroFile& macro);

// The work an application to that depth means: the number of applications (one at level 0, R
// times as many at each further level, R the number of recursions) times the objects one
// application adds, at least one. Saturates instead of overflowing.
std::uint64_t CountMacroWork(const MacroFile& macro, size_t inputCount, long depth);
