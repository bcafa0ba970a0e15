// Where a long text goes piece by piece as it is written: into one text, or straight into a file
// (TextFile.h), so that the whole text need never be held at once.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "objects/TaggedText.h"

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
        ::AppendAscii(m_text, chars, length);
    }

private:
    wxString& m_text;
};
