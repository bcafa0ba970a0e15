// A real number as Mathematica writes it in its input form: 1.5, -2.5*^-3, 2.5`20.*^-3,
// 3.12987`*^-16, 0.5``10, and the "e" exponent of other programs.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reads the number that starts at text[at]: an optional sign, digits with an optional point (at
// least one digit), then either an "e" exponent with its digits, or optionally a precision or
// accuracy mark (` or `` with optional digits and point) and optionally the exponent "*^" with an
// optional sign and its digits. The value is the mantissa times ten to the exponent; the marks
// change nothing. Moves at behind the number and answers its value; where no whole number stands,
// answers nothing and leaves at on the first character that does not fit, which is the text's
// end when the text stops inside the number.
std::optional<double> ReadMathematicaNumber(std::wstring_view text, std::size_t& at);
