// Where a long text goes piece by piece as it is written: into one text, or straight into a file
// (TextFile.h), so that the whole text need never be held at once.
#pragma once

#include <cstddef>

#include <wx/string.h>

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Append(const wxString& text) = 0;
    // Characters that are all ASCII, as tags are.
    virtual void AppendAscii(const char* chars, size_t length) = 0;
};

// Collects the pieces in one text.
class StringTextSink : public TextSink {
public:
    explicit StringTextSink(wxString& text) : m_text(text) {}

    void Append(const wxString& text) override { m_text += text; }
    void AppendAscii(const char* chars, size_t length) override {
        for (size_t i = 0; i < length; ++i)
            m_text.append(1, wxUniChar(static_cast<unsigned char>(chars[i])));
    }

private:
    wxString& m_text;
};
