// The values the settings dialog refuses at OK: a default size of new objects below 0, and decimals
// that are no whole number the dialog offers. Each refusal is one message naming the setting.
#pragma once

#include <optional>

#include <wx/string.h>

class Einstellungen;

// Most decimals the settings dialog offers.
constexpr int OfferedDecimalPlaces = 6;

// The message for the first value of `edited` the dialog refuses, or none when it takes them all.
// Only a value changed since the dialog opened on `opened` is checked: what a lesson or the
// configuration held already keeps its meaning.
std::optional<wxString> RefusedSetting(const Einstellungen& edited, const Einstellungen& opened);
