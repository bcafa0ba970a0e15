// Reading a construction file's text at its top level and telling whether it is whole.
#include "document/ConstructionFileText.h"

#include <algorithm>
#include <string>

#include "objects/Einstellungen.h"

namespace {

// Files of other kinds share none of the elements every construction file has.
bool IsConstructionText(std::string_view utf8) {
    for (const char* tag : {"objekte", "Punktezaehler", "Einstellungen", ProtocolKey}) {
        const std::string key(tag);
        if (utf8.find("<" + key + ">") != std::string_view::npos &&
            utf8.find("</" + key + ">") != std::string_view::npos)
            return true;
    }
    return false;
}

// Whether the protocol is the last element and only white space stands behind its close tag.
bool EndsWithTheProtocol(std::string_view utf8, const std::vector<ByteElement>& elements) {
    if (elements.empty() || elements.back().key != ProtocolKey)
        return false;
    const ByteElement& last = elements.back();
    const size_t end =
        size_t(last.value.data() - utf8.data()) + last.value.size() + last.key.size() + 3;
    return utf8.find_first_not_of(" \t\n\r\v\f", end) == std::string_view::npos;
}

// Whether a value reads as the writer wrote it. Objects and undo records are checked as they are
// read; every other element but the settings and the protocol is a number or a free text, and
// the program stores none of them with a tag.
bool IsWholeValue(const ByteElement& element) {
    if (element.key == "objekte" || element.key == "UndoEvents" || element.key == ProtocolKey)
        return true;
    if (element.key == "Rekursion")
        return IsWholeElementSequence(element.value, true);
    if (element.key == "Einstellungen")
        return Einstellungen::IsWholeText(
            wxString::FromUTF8(element.value.data(), element.value.size()));
    return !HoldsTag(element.value);
}

} // namespace

ConstructionText ReadConstructionText(std::string_view utf8, bool damagedBytes) {
    ConstructionText text;
    if (!IsConstructionText(utf8))
        return text;
    bool strayTags = false;
    text.elements = ReadTopLevelByteElements(utf8, &strayTags);
    // The values are searched last, only in a text that looks whole.
    const bool whole = !damagedBytes && !strayTags && EndsWithTheProtocol(utf8, text.elements) &&
                       std::all_of(text.elements.begin(), text.elements.end(), IsWholeValue);
    text.state = whole ? ConstructionTextState::Whole : ConstructionTextState::Incomplete;
    return text;
}
