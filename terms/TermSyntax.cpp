// The term language's quiet syntax check.
#include "terms/TermSyntax.h"

#include <wx/translation.h>

#include "objects/GuiServices.h"
#include "objects/TaggedText.h"
#include "terms/TermDiagnostics.h"
#include "terms/TermParser.h"

bool TermTextParses(const wxString& text) {
    // An empty text has no value, and an empty argument makes the text built from it faulty.
    if (TrimWhitespace(text).empty())
        return false;
    const SilentTerms quiet;
    TermParser parser;
    parser.SetText(text);
    parser.Reset();
    parser.Compile();
    return parser.GetErrorCount() == 0;
}

namespace {

template <typename Texts> bool ParseOrTell(const Texts& texts) {
    for (const wxString& text : texts) {
        if (TermTextParses(text))
            continue;
        ShowUserMessage(
            wxString::Format(wxGetTranslation("Der Term \"%s\" ist fehlerhaft!"), text));
        return false;
    }
    return true;
}

} // namespace

bool TermTextsParseOrTell(std::initializer_list<wxString> texts) { return ParseOrTell(texts); }

bool TermTextsParseOrTell(const std::vector<wxString>& texts) { return ParseOrTell(texts); }
