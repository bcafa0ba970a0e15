// Reading a construction file's text at its top level and telling whether it is whole.
#include "document/ConstructionFileText.h"

#include <string>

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

} // namespace

ConstructionText ReadConstructionText(std::string_view utf8, bool endsAtNul) {
    ConstructionText text;
    if (!IsConstructionText(utf8))
        return text;
    bool unclosed = false;
    text.elements = ReadTopLevelByteElements(utf8, nullptr, &unclosed);
    // The values are searched last, only in a text that looks whole.
    const bool whole = !endsAtNul && !unclosed && EndsWithTheProtocol(utf8, text.elements) &&
                       !AValueHoldsATopLevelKey(text.elements);
    text.state = whole ? ConstructionTextState::Whole : ConstructionTextState::Incomplete;
    return text;
}
