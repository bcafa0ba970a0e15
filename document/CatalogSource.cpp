// Marked string literals for the translators' catalog.
#include "document/CatalogSource.h"

namespace {

// Copies the text character by character between two quotes, writing each control character as an
// escape, so the literal stays on one line. A text of a, tab and b gives an opening quote, a, a
// backslash, t, b and a closing quote.
wxString CatalogLiteral(const wxString& text) {
    wxString literal = "\"";
    for (wxUniChar c : text) {
        switch (c.GetValue()) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\t':
            literal += "\\t";
            break;
        case '\r':
            literal += "\\r";
            break;
        default:
            // Octal escapes end after three digits, so a following digit stays itself.
            if (c.GetValue() < 0x20 || c.GetValue() == 0x7f)
                literal += wxString::Format("\\%03o", int(c.GetValue()));
            else
                literal += c;
        }
    }
    return literal + "\"";
}

} // namespace

wxString CatalogSourceText(const std::vector<wxString>& texts) {
    wxString source;
    // In gettext catalogs the empty message id stands for the header entry, so an empty text must
    // not be marked.
    for (const wxString& text : texts)
        if (!text.empty())
            source += "_(" + CatalogLiteral(text) + ")\n";
    return source;
}
