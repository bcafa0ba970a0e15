// A construction file's text read at its top level: its elements, and whether it holds a
// construction at all and is the whole of what the writer wrote.
#pragma once

#include <string_view>
#include <vector>

#include "objects/TagElements.h"

// The key of the element the writer ends every construction file with.
inline constexpr char ProtocolKey[] = "Konstruktionsprotokoll";

enum class ConstructionTextState {
    // None of the elements every construction file has: a file of another kind, or one cut
    // before its first element ended.
    NoConstruction,
    // Cut short or damaged: a tag of an element lost or damaged (an element without its close
    // tag, a close tag without its open one, an element that ran on over the next one of its
    // key), the protocol (the element the writer ends every file with) missing or not the last
    // element, something other than white space behind it, a NUL in the file or bytes that are no
    // character of its set, or a tag lost or
    // damaged inside the settings, a recursion or a value the program stores without tags. What
    // can be read is read. Objects and undo records are checked as they are read.
    Incomplete,
    Whole,
};

struct ConstructionText {
    ConstructionTextState state = ConstructionTextState::NoConstruction;
    // The elements at the top level, views into the text.
    std::vector<ByteElement> elements;
};

// The text in UTF-8. damagedBytes tells that the text is not all the file was written with (see
// Utf8FileContent): it cannot be whole.
ConstructionText ReadConstructionText(std::string_view utf8, bool damagedBytes = false);
