// Finding every tag of a text once, and the tagged-text readers over the tags found.
#include "objects/TagText.h"

#include <cstring>

#include "objects/TaggedText.h"

#if !wxUSE_UNICODE_WCHAR
#error "TagText reads the characters of a wxString in place and needs wide-character strings"
#endif

namespace {

// One scan over the characters numbers each distinct key through a hash table and records the tags
// in text order. Lookups then start from the key's entry: single values come from the first tag
// positions kept there, while lists walk the recorded tags. Values are views into the text's own
// characters until a reader copies or converts them, so the text must stay unchanged as long as
// its index is used.
constexpr std::uint32_t HashStart = 2166136261u;

// The scan and Find must hash a key in identical steps, or a key that is present would not be
// found. Unsigned overflow simply wraps.
std::uint32_t HashStep(std::uint32_t hash, std::uint32_t c) { return (hash ^ c) * 16777619u; }

bool IsTagKeyCharacter(std::uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsTrimmed(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// For white space alone the first loop brings last down to 0, so the second stops at once and the
// result is empty.
std::wstring_view TrimmedValue(std::wstring_view value) {
    size_t first = 0, last = value.size();
    while (last > 0 && IsTrimmed(value[last - 1]))
        --last;
    while (first < last && IsTrimmed(value[first]))
        ++first;
    return value.substr(first, last - first);
}

wxString ViewText(std::wstring_view value) { return wxString(value.data(), value.size()); }

} // namespace

TagText::TagText(const wxString& text)
    : m_text(text), m_chars(text.wx_str(), text.length()), m_slots(128, -1) {
    // An object text holds some fifty keys, each in two tags of some twenty characters.
    m_keys.reserve(64);
    m_tags.reserve(text.length() / 16);
    // Every "<" starts at most one tag, and a tag holds no other "<": each occurrence of
    // "<key>" or "</key>" in the text is found exactly once.
    const std::wstring_view chars = m_chars;
    for (size_t at = chars.find(L'<'); at != std::wstring_view::npos;
         at = chars.find(L'<', at + 1)) {
        size_t pos = at + 1;
        const bool closing = pos < chars.size() && chars[pos] == L'/';
        if (closing)
            ++pos;
        const size_t keyBegin = pos;
        std::uint32_t hash = HashStart;
        while (pos < chars.size() && IsTagKeyCharacter(std::uint32_t(chars[pos])))
            hash = HashStep(hash, std::uint32_t(chars[pos++]));
        // Forms such as "<>", "<a b>" or a tag cut off by the end of the text stay plain
        // characters. The search resumes right behind this "<", so "<a<b>" still yields "<b>".
        if (pos == keyBegin || pos >= chars.size() || chars[pos] != L'>')
            continue;
        const std::int32_t key =
            AddKey(hash, std::uint32_t(keyBegin), std::uint32_t(pos - keyBegin));
        // Taken only after AddKey, which may move the elements of m_keys.
        Key& found = m_keys[size_t(key)];
        if (closing && found.firstClose < 0)
            found.firstClose = std::int32_t(at);
        if (!closing && found.firstOpenEnd < 0)
            found.firstOpenEnd = std::int32_t(pos + 1);
        m_tags.push_back({std::uint32_t(at), std::uint32_t(pos + 1), key, closing});
        at = pos;
    }
}

std::int32_t TagText::AddKey(std::uint32_t hash, std::uint32_t begin, std::uint32_t length) {
    const std::wstring_view key = m_chars.substr(begin, length);
    // Works as a modulus because the slot count is a power of two: it starts at 128 and Grow
    // doubles it.
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::int32_t index = m_slots[slot];
        if (index < 0) {
            m_slots[slot] = std::int32_t(m_keys.size());
            m_keys.push_back({hash, begin, length});
            // Keeping at least half the slots free guarantees that every probe meets a -1 and
            // ends. The 65th key (130 > 128) grows the table to 256; key indices stay as they are.
            if (2 * m_keys.size() > m_slots.size())
                Grow();
            return std::int32_t(m_keys.size() - 1);
        }
        const Key& known = m_keys[size_t(index)];
        // Different keys can share a hash, so the characters decide.
        if (known.hash == hash && m_chars.substr(known.begin, known.length) == key)
            return index;
    }
}

// A key's slot depends on the mask, so all are placed anew, from their stored hashes. The keys are
// distinct and need no comparison.
void TagText::Grow() {
    m_slots.assign(2 * m_slots.size(), -1);
    const size_t mask = m_slots.size() - 1;
    for (size_t index = 0; index < m_keys.size(); ++index) {
        size_t slot = m_keys[index].hash & mask;
        while (m_slots[slot] >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = std::int32_t(index);
    }
}

const TagText::Key* TagText::Find(const char* key) const {
    std::uint32_t hash = HashStart;
    size_t length = 0;
    for (const char* c = key; *c; ++c, ++length)
        hash = HashStep(hash, static_cast<unsigned char>(*c));
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
        const Key& known = m_keys[size_t(m_slots[slot])];
        // Moves on to the next slot: a colliding key may sit in front of the wanted one.
        if (known.hash != hash || known.length != length)
            continue;
        size_t i = 0;
        while (i < length &&
               m_chars[known.begin + i] == wchar_t(static_cast<unsigned char>(key[i])))
            ++i;
        if (i == length)
            return &known;
    }
    return nullptr;
}

std::wstring_view TagText::Raw(const char* key) const {
    const Key* found = Find(key);
    // A missing close tag is -1 and so fails the last comparison too. For "<a>5</a>" the positions
    // are 3 and 4, giving one character.
    if (!found || found->firstOpenEnd < 0 || found->firstClose < found->firstOpenEnd)
        return {};
    return m_chars.substr(size_t(found->firstOpenEnd),
                          size_t(found->firstClose - found->firstOpenEnd));
}

std::wstring_view TagText::Trimmed(const char* key) const { return TrimmedValue(Raw(key)); }

bool TagText::Has(const char* key) const {
    const Key* found = Find(key);
    // Order does not count here: "</a><a>" has the key, yet Raw gives an empty value for it.
    return found && found->firstOpenEnd >= 0 && found->firstClose >= 0;
}

std::vector<wxString> TagText::List(const char* key) const {
    std::vector<wxString> values;
    const Key* found = Find(key);
    if (!found)
        return values;
    // Find points into m_keys, so the distance from its start is the index the tags carry.
    const std::int32_t index = std::int32_t(found - m_keys.data());
    std::uint32_t valueBegin = 0;
    bool open = false;
    for (const Tag& tag : m_tags) {
        if (tag.key != index)
            continue;
        // An open tag inside an open element matches neither branch and stays part of the value:
        // "<a>1<a>2</a>" gives the single value "1<a>2". An element never closed gives none.
        if (!open && !tag.closing) {
            open = true;
            valueBegin = tag.end;
        } else if (open && tag.closing) {
            open = false;
            values.push_back(
                ViewText(TrimmedValue(m_chars.substr(valueBegin, tag.begin - valueBegin))));
        }
    }
    return values;
}

bool TagText::IsFlatSequence() const {
    // An even count keeps the access to i + 1 in range. A text without tags counts as flat.
    if (m_tags.size() % 2 != 0)
        return false;
    for (size_t i = 0; i < m_tags.size(); i += 2)
        if (m_tags[i].closing || !m_tags[i + 1].closing || m_tags[i].key != m_tags[i + 1].key)
            return false;
    return true;
}

wxString GetTagValue(const char* key, const TagText& text) { return ViewText(text.Trimmed(key)); }
wxString GetTagValueRaw(const char* key, const TagText& text) { return ViewText(text.Raw(key)); }
bool HasTag(const char* key, const TagText& text) { return text.Has(key); }
std::vector<wxString> ReadTagList(const char* key, const TagText& text) { return text.List(key); }
// The number readers need no trimmed value: they skip leading white space and stop behind the
// number. A missing element is an empty view and reads as 0.
int TagInt(const char* key, const TagText& text) { return TextToInt(text.Raw(key)); }
float TagFloat(const char* key, const TagText& text) { return TextToFloat(text.Raw(key)); }
double TagDouble(const char* key, const TagText& text) { return TextToDouble(text.Raw(key)); }
