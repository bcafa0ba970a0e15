// The values the settings dialog refuses at OK: a text on the size page that is no number, a
// default size of new objects below 0, and decimals that are no whole number the dialog offers.
// Each refusal is one message naming the setting.
#pragma once

#include <optional>
#include <set>

#include <wx/string.h>

class Einstellungen;

// Most decimals the settings dialog offers.
constexpr int OfferedDecimalPlaces = 6;

// The message for the first value the dialog refuses, or none when it takes them all: a key of
// `textsNoNumber`, whose text on the size page reads as no number (and so stands as 0 in the
// copy), or a value of `edited` out of its range. Only a value changed since the dialog opened on
// `opened` is checked for its range: what a lesson or the configuration held already keeps its
// meaning.
std::optional<wxString> RefusedSetting(const Einstellungen& edited, const Einstellungen& opened,
                                       const std::set<wxString>& textsNoNumber);
