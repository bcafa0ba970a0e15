// The one-line form of term texts.
#include "terms/TermText.h"

wxString TermTextOnOneLine(const wxString& text) {
    wxString result = text;
    result.Replace("\r\n", ";");
    result.Replace("\n", ";");
    result.Replace("\r", " ");
    return result;
}
