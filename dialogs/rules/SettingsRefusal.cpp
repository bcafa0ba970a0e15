// The values the settings dialog refuses at OK, and the message that names each.
#include "dialogs/rules/SettingsRefusal.h"

#include <cmath>

#include <wx/translation.h>

#include "objects/Einstellungen.h"

namespace {

// Looks for the first value to refuse and stops there: fields whose text did not read come first,
// then the object sizes in the order of ObjectSizeKeys, then the decimals. Both range checks go
// through ChangedValue, which compares the edited settings with those the dialog opened on, so an
// untouched value is not judged.
const char* const DecimalsKey = "Nachkommastellen";

// The key's value when it changed since the dialog opened.
std::optional<double> ChangedValue(const Einstellungen& edited, const Einstellungen& opened,
                                   const wxString& key) {
    const auto now = edited.DoubleValues.find(key);
    if (now == edited.DoubleValues.end())
        return std::nullopt;
    // A key that `opened` lacks counts as changed, so its value is checked as well.
    const auto before = opened.DoubleValues.find(key);
    if (before != opened.DoubleValues.end() && before->second == now->second)
        return std::nullopt;
    return now->second;
}

} // namespace

std::optional<wxString> RefusedSetting(const Einstellungen& edited, const Einstellungen& opened,
                                       const UnreadTexts& unread) {
    if (!unread.empty())
        return TypedNumberRefusal(unread.begin()->second, wxGetTranslation(unread.begin()->first));
    for (const char* key : ObjectSizeKeys)
        if (const auto size = ChangedValue(edited, opened, key); size && *size < 0)
            return wxString::Format(wxGetTranslation("%s kann nicht kleiner als 0 sein!"),
                                    wxGetTranslation(key));
    // The range test is negated as a whole so that NaN, which fails each comparison, is refused
    // too. 6 passes, 7 fails the upper bound and 2.5 the whole-number test.
    if (const auto decimals = ChangedValue(edited, opened, DecimalsKey);
        decimals && !(*decimals >= 0 && *decimals <= OfferedDecimalPlaces &&
                      std::trunc(*decimals) == *decimals))
        return wxString::Format(wxGetTranslation("%s muss eine ganze Zahl von 0 bis %d sein!"),
                                wxGetTranslation(DecimalsKey), OfferedDecimalPlaces);
    return std::nullopt;
}
