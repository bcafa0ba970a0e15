// KeptTexts: narrowing an ASCII text to its bytes and widening it back.
#include "document/KeptTexts.h"

#include <algorithm>
#include <cstdint>

KeptTexts::KeptTexts(std::initializer_list<wxString> texts) {
    reserve(texts.size());
    for (const wxString& text : texts)
        push_back(text);
}

KeptTexts::KeptTexts(const KeptTexts& other) {
    reserve(other.size());
    for (const Text& text : other.m_texts)
        m_texts.push_back(
            {text.ascii, text.wide ? std::make_unique<wxString>(*text.wide) : nullptr});
}

KeptTexts& KeptTexts::operator=(KeptTexts other) noexcept {
    m_texts.swap(other.m_texts);
    return *this;
}

namespace {

// Narrows the text into `ascii` when every character of it is an ASCII one. The characters are
// narrowed all at once and looked at together: one beyond ASCII leaves a bit above the seventh in
// their union.
bool NarrowAscii(const wxString& text, std::string& ascii) {
    const size_t length = text.length();
    const wchar_t* const characters = text.wc_str();
    ascii.resize(length);
    std::uint32_t all = 0;
    for (size_t i = 0; i < length; ++i) {
        all |= static_cast<std::uint32_t>(characters[i]);
        ascii[i] = static_cast<char>(characters[i]);
    }
    return all < 0x80;
}

} // namespace

void KeptTexts::Take(wxString& text) {
    std::string ascii;
    if (NarrowAscii(text, ascii)) {
        m_texts.push_back({std::move(ascii), nullptr});
        return;
    }
    auto wide = std::make_unique<wxString>();
    wide->swap(text);
    m_texts.push_back({std::string(), std::move(wide)});
}

void KeptTexts::push_back(const wxString& text) {
    std::string ascii;
    if (NarrowAscii(text, ascii))
        m_texts.push_back({std::move(ascii), nullptr});
    else
        m_texts.push_back({std::string(), std::make_unique<wxString>(text)});
}

wxString KeptTexts::operator[](size_t index) const {
    const Text& text = m_texts[index];
    return text.wide ? *text.wide : wxString::FromAscii(text.ascii.data(), text.ascii.size());
}

wxString KeptTexts::Beginning(size_t index, size_t length) const {
    const Text& text = m_texts[index];
    if (text.wide)
        return text.wide->Left(length);
    return wxString::FromAscii(text.ascii.data(), std::min(length, text.ascii.size()));
}

bool KeptTexts::operator==(const KeptTexts& other) const {
    if (size() != other.size())
        return false;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}
