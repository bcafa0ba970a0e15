// The checks of texts a file keeps unescaped, with the user's messages.
#include "objects/StoredTexts.h"

#include <wx/translation.h>

#include "objects/GuiServices.h"
#include "objects/TagElements.h"

// Stricter than HoldsTag: a lone "<" as in "a<b" is refused here although it forms no tag. An
// empty list passes.
bool AcceptsStoredTexts(const std::vector<wxString>& texts) {
    for (const wxString& text : texts)
        if (!IsStorableAsTagValue(text)) {
            ShowUserMessage(wxString::Format(
                wxGetTranslation("Die Eingabe \"%s\" darf weder \"<\" noch \">\" noch einen "
                                 "Zeilenumbruch enthalten und wird nicht uebernommen!"),
                text));
            return false;
        }
    return true;
}

bool RefusedForTag(const wxString& fileName, const char* refusal) {
    if (!HoldsTag(fileName))
        return false;
    // The translated refusal is itself the format string, so every translation must keep its
    // single %s.
    ShowUserMessage(wxString::Format(wxGetTranslation(refusal), fileName));
    return true;
}

wxString StorableFreeText(const wxString& text, const char* notice) {
    const wxString storable = CutAtFirstTag(text);
    // The result is always a prefix of the text, so equal lengths mean nothing was cut; 7
    // characters with a tag from index 3 leave 3.
    if (storable.length() != text.length())
        ShowUserMessage(wxGetTranslation(notice));
    return storable;
}
