// Top-level elements of a tagged text, and cutting values at the tags they should not hold.
#include "objects/TagElements.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Texts are read in place, as the wide characters the framework keeps them in.
#if !wxUSE_UNICODE_WCHAR
#error "TagElements reads the characters of a wxString in place and needs wide-character strings"
#endif

using Characters = std::wstring_view;
constexpr size_t NoPosition = Characters::npos;

// The characters of a text in place, without a copy.
Characters CharactersOf(const wxString& text) { return Characters(text.wx_str(), text.length()); }

// Tags are ASCII, so that the elements of UTF-8 bytes are found where those of the same text in
// wide characters are: no byte of a character beyond ASCII is one of them.
template <typename Chars> struct FoundTag {
    size_t begin = 0;
    size_t end = 0;
    Chars key;
    bool closing = false;
};

template <typename Char> bool IsKeyCharacter(Char c) {
    return (c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z')) ||
           (c >= Char('0') && c <= Char('9')) || c == Char('_');
}

// Whether a tag begins at the position (which holds "<"); fills it in when one does.
template <typename Chars> bool ReadTagAt(Chars text, size_t at, FoundTag<Chars>& tag) {
    using Char = typename Chars::value_type;
    size_t pos = at + 1;
    tag.closing = pos < text.size() && text[pos] == Char('/');
    if (tag.closing)
        ++pos;
    const size_t keyStart = pos;
    while (pos < text.size() && IsKeyCharacter(text[pos]))
        ++pos;
    if (pos == keyStart || pos >= text.size() || text[pos] != Char('>'))
        return false;
    tag.begin = at;
    tag.end = pos + 1;
    tag.key = text.substr(keyStart, pos - keyStart);
    return true;
}

template <typename Chars> size_t FirstTagBegin(Chars text) {
    using Char = typename Chars::value_type;
    FoundTag<Chars> tag;
    for (size_t at = text.find(Char('<')); at != Chars::npos; at = text.find(Char('<'), at + 1))
        if (ReadTagAt(text, at, tag))
            return at;
    return Chars::npos;
}

template <typename Chars> struct FoundElement {
    Chars key;
    Chars value;
};

// Walks the top level of a text element by element. Each search for a close tag runs over the
// element's value only, and the walk goes on behind it, so a sound text is read in one pass. The
// first open tag found without its close tag has the search run to the end of the text once:
// that pass notes where the last close tag of each key stands, and from then on an open tag
// whose key has no close tag behind it is known as unclosed at once. A damaged text is read in
// two passes, however many keys it leaves unclosed.
template <typename Chars> class ElementWalk {
public:
    using Char = typename Chars::value_type;

    explicit ElementWalk(Chars text) : m_text(text) {}

    bool Next(FoundElement<Chars>& element) {
        for (size_t at = m_text.find(Char('<'), m_pos); at != NoPosition;
             at = m_text.find(Char('<'), m_pos)) {
            FoundTag<Chars> tag;
            if (!ReadTagAt(m_text, at, tag)) {
                m_pos = at + 1;
                continue;
            }
            m_pos = tag.end;
            const size_t close = tag.closing ? NoPosition : CloseOf(tag);
            if (close == NoPosition) {
                m_strayTags = true;
                m_unclosed = m_unclosed || !tag.closing;
                continue;
            }
            element.key = tag.key;
            element.value = m_text.substr(tag.end, close - tag.end);
            m_pos = close + tag.key.size() + 3;
            return true;
        }
        return false;
    }

    bool StrayTags() const { return m_strayTags; }
    bool Unclosed() const { return m_unclosed; }

private:
    size_t CloseOf(const FoundTag<Chars>& open) {
        if (m_lastCloses) {
            const auto last = m_lastCloses->find(open.key);
            if (last == m_lastCloses->end() || last->second < open.end)
                return NoPosition;
        }
        const size_t close = FirstCloseFrom(open.end, open.key);
        if (close == NoPosition && !m_lastCloses)
            NoteLastCloses(open.end);
        return close;
    }

    size_t FirstCloseFrom(size_t from, Chars key) const {
        static constexpr Char closeStart[] = {Char('<'), Char('/')};
        const Chars closing(closeStart, 2);
        const size_t keyEnd = 2 + key.size();
        for (size_t at = m_text.find(closing, from); at != NoPosition;
             at = m_text.find(closing, at + 2))
            if (m_text.compare(at + 2, key.size(), key) == 0 && at + keyEnd < m_text.size() &&
                m_text[at + keyEnd] == Char('>'))
                return at;
        return NoPosition;
    }

    // Open tags are looked up only behind the position: close tags before it count for nothing.
    void NoteLastCloses(size_t from) {
        m_lastCloses = std::make_unique<std::unordered_map<Chars, size_t>>();
        FoundTag<Chars> tag;
        for (size_t at = m_text.find(Char('<'), from); at != NoPosition;
             at = m_text.find(Char('<'), at + 1))
            if (ReadTagAt(m_text, at, tag) && tag.closing)
                (*m_lastCloses)[tag.key] = at;
    }

    Chars m_text;
    size_t m_pos = 0;
    bool m_strayTags = false;
    bool m_unclosed = false;
    // Each key's last close tag, once an open tag was found without its close tag.
    std::unique_ptr<std::unordered_map<Chars, size_t>> m_lastCloses;
};

wxString TextOf(Characters characters) { return wxString(characters.data(), characters.size()); }

template <typename Chars> bool IsWholeSequence(Chars text, bool plainValues) {
    ElementWalk<Chars> walk(text);
    for (FoundElement<Chars> element; walk.Next(element);)
        if (plainValues && FirstTagBegin(element.value) != Chars::npos)
            return false;
    return !walk.StrayTags();
}

} // namespace

std::vector<TagElement> ReadTopLevelElements(const wxString& text, bool* strayTags,
                                             bool* unclosed) {
    ElementWalk<Characters> walk(CharactersOf(text));
    std::vector<TagElement> elements;
    for (FoundElement<Characters> element; walk.Next(element);)
        elements.push_back({TextOf(element.key), TextOf(element.value)});
    if (strayTags)
        *strayTags = walk.StrayTags();
    if (unclosed)
        *unclosed = walk.Unclosed();
    return elements;
}

std::vector<ByteElement> ReadTopLevelByteElements(std::string_view bytes, bool* strayTags,
                                                  bool* unclosed) {
    ElementWalk<std::string_view> walk(bytes);
    std::vector<ByteElement> elements;
    for (FoundElement<std::string_view> element; walk.Next(element);)
        elements.push_back({element.key, element.value});
    if (strayTags)
        *strayTags = walk.StrayTags();
    if (unclosed)
        *unclosed = walk.Unclosed();
    return elements;
}

bool IsWholeElementSequence(const wxString& text, bool plainValues) {
    return IsWholeSequence(CharactersOf(text), plainValues);
}

bool IsWholeElementSequence(std::string_view bytes, bool plainValues) {
    return IsWholeSequence(bytes, plainValues);
}

wxString FirstElementValue(const std::vector<TagElement>& elements, const wxString& key) {
    for (const TagElement& element : elements)
        if (element.key == key)
            return element.value;
    return wxString();
}

std::vector<wxString> ElementValues(const std::vector<TagElement>& elements, const wxString& key) {
    std::vector<wxString> values;
    for (const TagElement& element : elements)
        if (element.key == key)
            values.push_back(element.value);
    return values;
}

std::vector<wxString> TakeElementValues(std::vector<TagElement>& elements, const wxString& key) {
    std::vector<wxString> values;
    for (TagElement& element : elements)
        if (element.key == key) {
            // The framework's strings have no moves: swapping leaves the copy out.
            values.emplace_back();
            values.back().swap(element.value);
        }
    return values;
}

bool HoldsTag(const wxString& text) { return FirstTagBegin(CharactersOf(text)) != NoPosition; }

bool HoldsTag(std::string_view bytes) { return FirstTagBegin(bytes) != std::string_view::npos; }

bool IsStorableAsTagValue(const wxString& text) {
    return std::none_of(text.begin(), text.end(), [](wxUniChar c) {
        return c == '<' || c == '>' || c == '\r' || c == '\n' || c == '\0';
    });
}

wxString CutAtFirstTag(const wxString& text) {
    const size_t tag = FirstTagBegin(CharactersOf(text));
    return tag == NoPosition ? text : text.substr(0, tag);
}

bool MakeFlatTextSound(wxString& text) {
    // A sound text, as nearly every one is, is walked once and left as it is.
    if (IsWholeElementSequence(text, true))
        return false;
    wxString written;
    ElementWalk<Characters> walk(CharactersOf(text));
    for (FoundElement<Characters> element; walk.Next(element);) {
        const wxString key = TextOf(element.key);
        const size_t tag = FirstTagBegin(element.value);
        const Characters value = tag == NoPosition ? element.value : element.value.substr(0, tag);
        written += "<" + key + ">" + TextOf(value) + "</" + key + ">\n";
    }
    text.swap(written);
    return true;
}

wxString SoundFlatText(const wxString& text, bool* cut) {
    wxString sound(text);
    *cut = MakeFlatTextSound(sound);
    return sound;
}
