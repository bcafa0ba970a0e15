// Reading a tagged text element by element at its top level, and keeping tags out of the values
// that must never hold one (names, labels, term texts, file names).
#pragma once

#include <string_view>
#include <vector>

#include <wx/string.h>

// One element at the top level of a tagged text: its key and its value as written.
struct TagElement {
    wxString key;
    wxString value;
};

// The elements at the top level of a text, in order. Each runs from its open tag to the first
// close tag of its key behind it, and the next one is looked for behind that close tag, so that
// nothing inside a value is ever taken for an element of the text itself. Open tags without a
// close tag and close tags without an open one start no element; *strayTags tells whether the
// text had any, *unclosed whether it had an open tag without its close tag: a text cut short
// ends inside an element.
std::vector<TagElement> ReadTopLevelElements(const wxString& text, bool* strayTags = nullptr,
                                             bool* unclosed = nullptr);
// The same elements of a text in UTF-8, as views into its bytes. Tags are ASCII, so that they are
// the elements the text in wide characters has.
struct ByteElement {
    std::string_view key;
    std::string_view value;
};
std::vector<ByteElement> ReadTopLevelByteElements(std::string_view bytes, bool* strayTags = nullptr,
                                                  bool* unclosed = nullptr);
// Whether a text is a sequence of whole elements, as a writer wrote it element by element: every
// tag outside the values opens an element that its own close tag ends. A tag lost or damaged
// leaves a close tag without its open one or an open tag without its close one; an element whose
// close tag was lost runs on over the next element of its key, whose open tag then stands in its
// value. With plainValues, no value holds a tag either, as in a text whose values are numbers,
// names, flags or free texts, none of which the program ever stores with a tag.
bool IsWholeElementSequence(const wxString& text, bool plainValues);
bool IsWholeElementSequence(std::string_view bytes, bool plainValues);
// The raw value of the first element of the key, "" when there is none.
wxString FirstElementValue(const std::vector<TagElement>& elements, const wxString& key);
// The raw values of every element of the key, in order.
std::vector<wxString> ElementValues(const std::vector<TagElement>& elements, const wxString& key);
// The same values moved out of the elements, which keep empty ones.
std::vector<wxString> TakeElementValues(std::vector<TagElement>& elements, const wxString& key);

// Whether the text holds a tag: "<", an optional "/", a key of letters, digits and "_", ">".
bool HoldsTag(const wxString& text);
bool HoldsTag(std::string_view bytes);
// Whether a text written unescaped as a value reads back as itself: no "<", ">" or line break,
// which could end the element around it or start others, and no NUL, at which a file's reader
// stops.
bool IsStorableAsTagValue(const wxString& text);
// The text before its first tag, the whole text when it holds none: a value ends where a tag
// begins, as it would had the element been closed there.
wxString CutAtFirstTag(const wxString& text);

// A text that is one flat sequence of elements (an object text), as the plain searches of its
// readers may take it: when a value holds a tag or a tag stands outside every element, the text
// is written again from its top-level elements with each value cut at its first tag, and *cut
// is set; otherwise the text comes back as it is.
wxString SoundFlatText(const wxString& text, bool* cut);
// The same in place, for a text the caller owns: answers what *cut would be.
bool MakeFlatTextSound(wxString& text);
