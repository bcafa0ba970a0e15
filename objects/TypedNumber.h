// Numbers as a user types them into a field: one reader for every dialog, with the message that
// refuses a text and names the field; and the strict "C" form that term texts and the command
// line take, where a comma separates arguments.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include <wx/string.h>

// The whole text (blanks around it aside) as one finite number in the "C" form with a decimal
// point; nothing for anything else, also for "nan", "inf" and hexadecimal forms.
std::optional<double> ReadStrictNumber(const wxString& text);

enum class TypedNumberFault {
    None,
    // Nothing but blanks.
    Empty,
    // Not one whole number: letters, "2.5x", "1,2,3", "nan", a lone sign.
    NoNumber,
    // A number beyond what a construction file keeps (the float range).
    TooLarge,
};

struct TypedNumber {
    double value = 0.0;
    TypedNumberFault fault = TypedNumberFault::None;
    explicit operator bool() const { return fault == TypedNumberFault::None; }
};

// A field's text as a number: the strict form above, where German writing's one decimal comma
// in a text without a point stands for the point ("1,5" is 1.5, "-0,5" is -0.5).
TypedNumber ReadTypedNumber(const wxString& text);

// The message that refuses a reading of the named field (its name as the dialog shows it,
// translated by the caller): "<field> muss eine Zahl sein!" for an empty text or one that is no
// number, "Diese Zahl ist zu gross fuer <field>!" for one too large.
wxString TypedNumberRefusal(TypedNumberFault fault, const wxString& field);

// A field's text and its name as the dialog shows it, untranslated.
struct NamedText {
    const wxString& text;
    const char* name;
};

// The fields' numbers in order; for the first text that does not read, the user is told why,
// naming its field, and the answer is none.
std::optional<std::vector<double>> ReadTypedNumbersOrTell(std::initializer_list<NamedText> fields);
