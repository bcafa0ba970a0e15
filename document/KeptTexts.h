// KeptTexts: saved object texts as an undo record keeps them, often for as long as the program
// runs. A text of ASCII characters only, as object texts nearly always are, is held as its bytes,
// a quarter of the memory of the framework's wide characters, in blocks shared by many texts
// (each twice the one before, up to 64 KiB), so that keeping many texts leaves no small pieces
// between the memory that saving the next one takes and gives back. Any other text is held as it
// is.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <wx/string.h>

class KeptTexts {
public:
    KeptTexts() = default;
    KeptTexts(std::initializer_list<wxString> texts);
    KeptTexts(const KeptTexts& other);
    // The texts move along; the other is left empty.
    KeptTexts(KeptTexts&& other) noexcept;
    KeptTexts& operator=(KeptTexts other) noexcept;

    void reserve(size_t count) { m_texts.reserve(count); }
    // Keeps the text; a wide one is taken over, leaving `text` empty.
    void Take(wxString& text);
    void push_back(const wxString& text);

    size_t size() const { return m_texts.size(); }
    bool empty() const { return m_texts.empty(); }
    // The text as it was kept, character for character.
    wxString operator[](size_t index) const;
    // The text's bytes when it was kept as ASCII; none when it holds other characters.
    std::optional<std::string_view> AsciiBytes(size_t index) const;
    bool operator==(const KeptTexts& other) const;
    bool operator!=(const KeptTexts& other) const { return !(*this == other); }

private:
    struct Text {
        const char* ascii = nullptr;
        size_t length = 0;
        // Set for a text with characters beyond ASCII, held whole.
        std::unique_ptr<wxString> wide;
    };

    // Narrows the text into the free part of the last block when all its characters are ASCII
    // ones, and keeps it; false, with nothing kept, when one is not.
    bool KeepAscii(const wxString& text);

    std::vector<Text> m_texts;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_lastBlockSize = 0;
    // The free part of the last block.
    char* m_next = nullptr;
    size_t m_free = 0;
};
