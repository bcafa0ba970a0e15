// KeptTexts: saved object texts as an undo record keeps them, often for as long as the program
// runs. A text of ASCII characters only, as object texts nearly always are, is held as its bytes,
// a quarter of the memory of the framework's wide characters; any other text is held as it is.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

class KeptTexts {
public:
    KeptTexts() = default;
    KeptTexts(std::initializer_list<wxString> texts);
    KeptTexts(const KeptTexts& other);
    KeptTexts(KeptTexts&& other) noexcept = default;
    KeptTexts& operator=(KeptTexts other) noexcept;

    void reserve(size_t count) { m_texts.reserve(count); }
    // Keeps the text; a wide one is taken over, leaving `text` empty.
    void Take(wxString& text);
    void push_back(const wxString& text);

    size_t size() const { return m_texts.size(); }
    bool empty() const { return m_texts.empty(); }
    // The text as it was kept, character for character.
    wxString operator[](size_t index) const;
    // The first `length` characters of the text, or the whole text when it is shorter.
    wxString Beginning(size_t index, size_t length) const;
    bool operator==(const KeptTexts& other) const;
    bool operator!=(const KeptTexts& other) const { return !(*this == other); }

private:
    struct Text {
        std::string ascii;
        // Set for a text with characters beyond ASCII, held whole.
        std::unique_ptr<wxString> wide;
    };

    std::vector<Text> m_texts;
};
