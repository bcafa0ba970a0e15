// A macro file's text, the kind words and the input steps of a macro.
#include "commands/MacroPlayback.h"

#include <wx/intl.h>

#include "document/TextFile.h"
#include "objects/TaggedText.h"

// Reads a macro file's text and decodes from it what the user must pick. A signature, as
// ReadMacroHeader finds it, is split into type numbers by MacroInputStepsOf, which uses each
// number as an index into the words of TranslatedKindWords when an input has no help text of its
// own.
wxString ReadMacroFileText(const wxString& path) {
    wxString text = ReadTextFile(path).text;
    text.Replace("\n", wxEmptyString);
    return text;
}

MacroHeader ReadMacroHeader(const wxString& macroText) {
    return {TextToInt64(GetTagValue("KombinationMakro", macroText)),
            ReadTagListRaw("MakroHilfetexte", macroText)};
}

KindWordList TranslatedKindWords() {
    // The position of a word is its type number, so the order must stay; wxTRANSLATE only marks
    // the texts, and the lookup follows in the loop below.
    static const char* const words[] = {
        wxTRANSLATE("NICHT_BELEGT"),
        wxTRANSLATE("einen Punkt"),
        wxTRANSLATE("eine Gerade / Strecke"),
        wxTRANSLATE("eine Ebene"),
        wxTRANSLATE("einen Kreis"),
        wxTRANSLATE("eine Kugel"),
        wxTRANSLATE("einen Vektor"),
        wxTRANSLATE("eine Abbildung"),
        wxTRANSLATE("ein Dreieck"),
        wxTRANSLATE("ein Parallelogramm"),
        wxTRANSLATE("einen Term / Schieberegler"),
        wxTRANSLATE("eine Ortslinie / Flaeche"),
        wxTRANSLATE("ein Modell"),
        wxTRANSLATE("eine Animation"),
    };
    KindWordList kindWords;
    for (size_t type = 0; type < std::size(words); ++type)
        kindWords[type] = wxGetTranslation(words[type]);
    return kindWords;
}

MacroInputSteps MacroInputStepsOf(std::int64_t signature, const wxString& macroText,
                                  const KindWordList& kindWords) {
    const std::vector<wxString> helpTexts = ReadMacroHeader(macroText).helpTexts;
    wxString description = GetTagValueRaw("MakroBeschreibung", macroText);
    if (!description.empty())
        description += "\n\n";
    MacroInputSteps steps;
    // Takes the base-20 digits from the lowest up: 41 gives 41 % 20 = 1, a point, then 41 / 20 =
    // 2, a line or segment, and the next division gives 0 and ends the loop.
    for (std::int64_t rest = signature; rest > 0; rest /= 20) {
        // The remainder stays below 20, the size of KindWordList, so it is a valid index.
        const int type = int(rest % 20);
        const size_t input = steps.prompts.size();
        const bool helped = input < helpTexts.size() && !helpTexts[input].empty();
        steps.expectedTypes.push_back(type);
        steps.prompts.push_back(
            description +
            (helped ? helpTexts[input]
                    : wxString::Format(_("Waehle %1s in der Zeichnung!"), kindWords[type])));
    }
    return steps;
}
