// The values the settings dialog refuses at OK: a number field's text that is no number or one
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

// The fields whose text does not read as a number, each named as the message names it (a
// setting's key, or a colour's key with the component), with the reader's fault.
using UnreadTexts = std::map<wxString, TypedNumberFault>;

// The message for the first value the dialog refuses, or none when it takes them all: a field of
// `unread`, whose text does not read, or a value of `edited` out of its range. Only a value
// changed since the dialog opened on `opened` is checked for its range: what a lesson or the
// configuration held already keeps its meaning.
std::optional<wxString> RefusedSetting(const Einstellungen& edited, const Einstellungen& opened,
                                       const UnreadTexts& unread);
