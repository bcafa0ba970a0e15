// What the term dialog's OK does to the document, for a new term ("Termeingabe") and for a term
// it edits: the text, the name, the parameter list, the heads-up display and the font size.
#pragma once

#include <wx/string.h>

class Konstruktion;
class KynTerm;

struct TermInputTexts {
    wxString expression;
    wxString name;
    // The "Variablenliste:" text; SplitParameterList makes the names of it.
    wxString parameterList;
    bool showHud = true;
    int fontSize = 22;
};

// A new term of the texts, then renamed (two undo steps); null when the expression is empty, or
// it or a parameter name would not read back from the file, in which case nothing is made.
KynTerm* BuildTermFromInput(Konstruktion& document, const TermInputTexts& input);
// The texts given to an existing term as one undo step; an empty expression keeps the text and the
// parameter names. False, with nothing changed, when the expression or a parameter name would not
// read back from the file.
bool ApplyTermInput(Konstruktion& document, KynTerm& term, const TermInputTexts& input);
