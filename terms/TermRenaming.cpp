// Renaming objects inside a term text, at the name positions of the text's last first parse.
#include <optional>
#include <sstream>

#include "terms/TermDiagnostics.h"
#include "terms/TermParser.h"
#include "terms/TermText.h"

namespace {

// Renames by editing the UTF-8 bytes of the text at the positions the parser recorded, so nothing
// is tokenized again. Both public methods pass a rule to ReplaceNames, which checks each recorded
// span, asks the rule for a new name and shifts the later positions. The positions must come from
// a first parse of this same text. The recorded program and symbols keep the old names until a
// Reset and a new parse. The end of the text counts as the end of a name.
bool IsNameByteAt(const std::string& text, size_t index) {
    return index < text.size() && IsTermNameCharacter(static_cast<unsigned char>(text[index]));
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

} // namespace

// Offers every recorded name to the replacement, which answers the new name or nothing.
template <typename Replacement> void TermParser::ReplaceNames(Replacement replacement) {
    std::string edited = Utf8(text);
    const size_t count = std::min(nameStarts.size(), nameEnds.size());
    for (size_t i = 0; i < count; ++i) {
        const int begin = nameStarts[i];
        const int end = nameEnds[i];
        if (end == 0)
            continue;
        std::ostringstream trace;
        trace << "\nGetesteter Anfang: " << begin << "\nGetestetes Ende: " << end;
        // Positions are 1-based, so the byte before the name has index begin - 2 and the byte
        // after it has index end.
        TraceTerm(trace.str());
        // Positions of a faulty text may be off; only a whole name inside the text is replaced.
        if (begin < 1 || end < begin || static_cast<size_t>(end) > edited.size() ||
            (begin > 1 && IsNameByteAt(edited, begin - 2)) || IsNameByteAt(edited, end))
            continue;
        const size_t length = static_cast<size_t>(end - begin + 1);
        const std::string part = edited.substr(begin - 1, length);
        TraceTerm("\nGetesteter Teilstring: " + part);
        std::optional<std::string> newName = replacement(part);
        if (!newName)
            continue;
        edited.replace(begin - 1, length, *newName);
        // Both sizes become signed first, since a shorter name gives a negative shift.
        const int shift = static_cast<int>(newName->size()) - static_cast<int>(length);
        // In "a+b", renaming a to abc gives a shift of 2 and moves b from 3 to 5.
        for (size_t j = i + 1; j < count; ++j) {
            nameStarts[j] += shift;
            if (nameEnds[j] != 0)
                nameEnds[j] += shift;
        }
    }
    text = wxString::FromUTF8(edited);
}

void TermParser::RenameName(const wxString& oldName, const wxString& newName) {
    const std::string oldText = Utf8(oldName);
    const std::string newText = Utf8(newName);
    ReplaceNames([&](const std::string& part) -> std::optional<std::string> {
        TraceTerm("\nGetesteter zu ersetzender: " + oldText);
        if (part != oldText)
            return std::nullopt;
        return newText;
    });
}

// One pass looks up each name once and never looks at a replacement again, so names can be
// swapped: a to b and b to a turns "a+b" into "b+a".
void TermParser::RenameNames(const std::map<wxString, wxString>& renames) {
    ReplaceNames([&](const std::string& part) -> std::optional<std::string> {
        auto rename = renames.find(wxString::FromUTF8(part));
        if (rename == renames.end())
            return std::nullopt;
        TraceTerm("\nGetesteter Teilstring: " + part + "\nGetesteter zu ersetzender: " + part);
        return Utf8(rename->second);
    });
}
