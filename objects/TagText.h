// A tagged text with all its tags found in one pass, so that an object's reader looks each of
// its elements up instead of searching the whole text for it again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <wx/string.h>

// Answers what GetTagValue, HasTag and ReadTagList answer on the text from its start. Keys are
// words of letters, digits and "_"; no element has any other key. Holds a reference: the text
// must outlive it.
class TagText {
public:
    // Implicit, so that every reader taking a TagText also takes a plain text.
    TagText(const wxString& text); // NOLINT(google-explicit-constructor)

    const wxString& Text() const { return m_text; }
    // The value of the first element of the key, in place: the text between the first open
    // tag and the first close tag of the key; empty when either is missing or the close tag
    // comes first.
    std::wstring_view Raw(const char* key) const;
    std::wstring_view Trimmed(const char* key) const;
    bool Has(const char* key) const;
    // Each element's value ends at the first close tag after its open tag, and the next element
    // is looked for behind that close tag.
    std::vector<wxString> List(const char* key) const;
    // Whether the text is one flat sequence of elements, each open tag followed by the close tag
    // of its key before any other tag: a text SoundFlatText leaves as it is.
    bool IsFlatSequence() const;

private:
    struct Key {
        std::uint32_t hash = 0;
        std::uint32_t begin = 0, length = 0;
        std::int32_t firstOpenEnd = -1, firstClose = -1;
    };
    struct Tag {
        std::uint32_t begin, end;
        std::int32_t key;
        bool closing;
    };

    const Key* Find(const char* key) const;
    std::int32_t AddKey(std::uint32_t hash, std::uint32_t begin, std::uint32_t length);
    void Grow();

    const wxString& m_text;
    std::wstring_view m_chars;
    std::vector<Key> m_keys;
    std::vector<Tag> m_tags;
    // Open addressing over m_keys by hash; -1 marks a free slot.
    std::vector<std::int32_t> m_slots;
};

wxString GetTagValue(const char* key, const TagText& text);
wxString GetTagValueRaw(const char* key, const TagText& text);
bool HasTag(const char* key, const TagText& text);
std::vector<wxString> ReadTagList(const char* key, const TagText& text);
int TagInt(const char* key, const TagText& text);
float TagFloat(const char* key, const TagText& text);
double TagDouble(const char* key, const TagText& text);
