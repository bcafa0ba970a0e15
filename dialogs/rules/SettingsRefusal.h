// The values the settings dialog refuses at OK: a text on the size page that is no number or one
// too large, a default size of new objects below 0, and decimals that are no whole number the
// dialog offers. Each refusal is one message naming the setting.
#pragma once

#include <map>
#include <optional>

#include <wx/string.h>

#include "objects/TypedNumber.h"

class Einstellungen;

// Most decimals the settings dialog offers.
constexpr int OfferedDecimalPlaces = 6;

// The keys whose text on the size page does not read as a number, each with the reader's fault.
using UnreadTexts = std::map<wxString, TypedNumberFault>;

// The message for the first value the dialog refuses, or none when it takes them all: a key of
// `unread`, whose text on the size page does not read (and so stands as 0 in the copy), or a
// value of `edited` out of its range. Only a value changed since the dialog opened on `opened` is
// checked for its range: what a lesson or the configuration held already keeps its meaning.
std::optional<wxString> RefusedSetting(const Einstellungen& edited, const Einstellungen& opened,
                                       const UnreadTexts& unread);
