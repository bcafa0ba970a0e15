// The term language's quiet syntax check.
#include "terms/TermSyntax.h"

#include "terms/TermDiagnostics.h"
#include "terms/TermParser.h"

bool TermTextParses(const wxString& text) {
    const SilentTerms quiet;
    TermParser parser;
    parser.SetText(text);
    parser.Reset();
    parser.Compile();
    return parser.GetErrorCount() == 0;
}
