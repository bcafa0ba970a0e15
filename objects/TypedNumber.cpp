// Typed numbers: the strict "C" reading, the decimal comma of dialog fields, and their refusals.
#include "objects/TypedNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <wx/crt.h>
#include <wx/translation.h>

#include "objects/GuiServices.h"
#include "objects/TaggedText.h"

namespace {

// The trimmed text as a number in the "C" form: NoNumber for anything else, TooLarge for a
// number beyond the range of a double.
TypedNumber ReadCForm(const wxString& text) {
    // Only digits, one sign at the start or after the exponent mark, a point and an exponent:
    // this keeps out "nan", "inf", hexadecimal and comma forms before the number is read.
    for (wxUniChar c : text)
        if (!wxStrchr(L"0123456789+-.eE", c))
            return {0.0, TypedNumberFault::NoNumber};
    const std::string narrow = text.ToStdString();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(narrow.c_str(), &end);
    if (end == narrow.c_str() || *end != '\0')
        return {0.0, TypedNumberFault::NoNumber};
    if (!std::isfinite(value))
        return {0.0, errno == ERANGE ? TypedNumberFault::TooLarge : TypedNumberFault::NoNumber};
    return {value, TypedNumberFault::None};
}

} // namespace

std::optional<double> ReadStrictNumber(const wxString& typed) {
    const wxString text = TrimWhitespace(typed);
    if (text.empty())
        return std::nullopt;
    const TypedNumber number = ReadCForm(text);
    return number ? std::optional<double>(number.value) : std::nullopt;
}

TypedNumber ReadTypedNumber(const wxString& typed) {
    wxString text = TrimWhitespace(typed);
    if (text.empty())
        return {0.0, TypedNumberFault::Empty};
    if (text.Freq(',') == 1 && text.Find('.') == wxNOT_FOUND)
        text.Replace(",", ".");
    TypedNumber number = ReadCForm(text);
    if (number && !IsStorableReal(number.value))
        number = {0.0, TypedNumberFault::TooLarge};
    return number;
}

wxString TypedNumberRefusal(TypedNumberFault fault, const wxString& field) {
    if (fault == TypedNumberFault::TooLarge)
        return wxString::Format(wxGetTranslation("Diese Zahl ist zu gross fuer %s!"), field);
    return wxString::Format(wxGetTranslation("%s muss eine Zahl sein!"), field);
}

std::optional<std::vector<double>> ReadTypedNumbersOrTell(std::initializer_list<NamedText> fields) {
    std::vector<double> values;
    for (const NamedText& field : fields) {
        const TypedNumber number = ReadTypedNumber(field.text);
        if (!number) {
            ShowUserMessage(TypedNumberRefusal(number.fault, wxGetTranslation(field.name)));
            return std::nullopt;
        }
        values.push_back(number.value);
    }
    return values;
}
