// KeptTexts: narrowing an ASCII text to its bytes in a shared block and widening it back.
#include "document/KeptTexts.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// A few texts take a small block, many take larger ones. The largest stays below the size the C
// library maps afresh for each allocation: such a mapping is faulted in page by page, where the
// heap's memory comes in huge pages (see HugePageHeap.h) or is memory the heap has had before.
constexpr size_t FirstBlockSize = size_t(1) << 12;
constexpr size_t LargestBlockSize = size_t(1) << 16;

// Narrows the characters to their low bytes and answers the union of all their bits. Whole runs
// of a fixed length go first, which the compiler turns into vector instructions.
std::uint32_t NarrowCharacters(const wchar_t* __restrict characters, char* __restrict bytes,
                               size_t length) {
    constexpr size_t Run = 16;
    std::uint32_t all = 0;
    size_t i = 0;
    for (; i + Run <= length; i += Run)
        for (size_t k = 0; k < Run; ++k) {
            all |= static_cast<std::uint32_t>(characters[i + k]);
            bytes[i + k] = static_cast<char>(characters[i + k]);
        }
    for (; i < length; ++i) {
        all |= static_cast<std::uint32_t>(characters[i]);
        bytes[i] = static_cast<char>(characters[i]);
    }
    return all;
}

} // namespace

KeptTexts::KeptTexts(std::initializer_list<wxString> texts) {
    reserve(texts.size());
    for (const wxString& text : texts)
        push_back(text);
}

KeptTexts::KeptTexts(const KeptTexts& other) {
    reserve(other.size());
    for (size_t i = 0; i < other.size(); ++i)
        push_back(other[i]);
}

KeptTexts::KeptTexts(KeptTexts&& other) noexcept
    : m_texts(std::exchange(other.m_texts, {})), m_blocks(std::exchange(other.m_blocks, {})),
      m_lastBlockSize(std::exchange(other.m_lastBlockSize, 0)),
      m_next(std::exchange(other.m_next, nullptr)), m_free(std::exchange(other.m_free, 0)) {}

KeptTexts& KeptTexts::operator=(KeptTexts other) noexcept {
    m_texts.swap(other.m_texts);
    m_blocks.swap(other.m_blocks);
    std::swap(m_lastBlockSize, other.m_lastBlockSize);
    std::swap(m_next, other.m_next);
    std::swap(m_free, other.m_free);
    return *this;
}


// The characters are narrowed all at once and looked at together: one beyond ASCII leaves a bit
// above the seventh in their union.
bool KeptTexts::KeepAscii(const wxString& text) {
    const size_t length = text.length();
    if (length > m_free) {
        m_lastBlockSize = std::min(LargestBlockSize, std::max(FirstBlockSize, 2 * m_lastBlockSize));
        const size_t size = std::max(length, m_lastBlockSize);
        m_blocks.emplace_back(new char[size]);
        m_next = m_blocks.back().get();
        m_free = size;
    }
    if (NarrowCharacters(text.wc_str(), m_next, length) >= 0x80)
        return false;
    m_texts.push_back({m_next, length, nullptr});
    m_next += length;
    m_free -= length;
    return true;
}

void KeptTexts::Take(wxString& text) {
    if (KeepAscii(text))
        return;
    auto wide = std::make_unique<wxString>();
    wide->swap(text);
    m_texts.push_back({nullptr, 0, std::move(wide)});
}

void KeptTexts::push_back(const wxString& text) {
    if (!KeepAscii(text))
        m_texts.push_back({nullptr, 0, std::make_unique<wxString>(text)});
}

wxString KeptTexts::operator[](size_t index) const {
    const Text& text = m_texts[index];
    return text.wide ? *text.wide : wxString::FromAscii(text.ascii, text.length);
}

std::optional<std::string_view> KeptTexts::AsciiBytes(size_t index) const {
    const Text& text = m_texts[index];
    if (text.wide)
        return std::nullopt;
    return std::string_view(text.ascii, text.length);
}

bool KeptTexts::operator==(const KeptTexts& other) const {
    if (size() != other.size())
        return false;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}
