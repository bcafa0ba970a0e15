// Numbers and the one-line form of term texts.
#include "terms/TermText.h"

#include <charconv>
#include <cmath>

namespace {

// Measures and converts numbers inside a longer text, puts a term on one line and checks names.
// ScanTermNumber first finds how far the number reaches by counting digit runs, then converts
// exactly that piece. DecimalOrder is needed only when the conversion reports a value out of
// range.
size_t CountDigits(const std::string& text, size_t from) {
    size_t end = from;
    while (end < text.size() && IsTermDigit(static_cast<unsigned char>(text[end])))
        ++end;
    return end - from;
}

// Magnitude order of a decimal number text that a double cannot hold: positive for too large,
// negative for too small.
long long DecimalOrder(const std::string& number) {
    size_t mark = number.find_first_of("eE");
    std::string mantissa = number.substr(0, mark);
    long long exponent = 0;
    if (mark != std::string::npos) {
        const char* first = number.data() + mark + 1;
        // from_chars accepts a minus but no leading plus.
        if (*first == '+')
            ++first;
        if (std::from_chars(first, number.data() + number.size(), exponent).ec != std::errc())
            exponent = *first == '-' ? -1000000 : 1000000;
    }
    size_t point = mantissa.find('.');
    size_t firstDigit = mantissa.find_first_not_of("0.");
    if (point == std::string::npos)
        point = mantissa.size();
    // "123.4" has order 2 and "0.001" has order -3, so "0.001e-400" comes to -403.
    long long order = firstDigit < point ? static_cast<long long>(point - firstDigit - 1)
                                         : -static_cast<long long>(firstDigit - point);
    return order + exponent;
}

} // namespace

size_t ScanTermNumber(const std::string& text, size_t from, double& value) {
    size_t end = from + CountDigits(text, from);
    size_t mantissaDigits = end - from;
    if (end < text.size() && text[end] == '.') {
        size_t fraction = CountDigits(text, end + 1);
        mantissaDigits += fraction;
        end += 1 + fraction;
    }
    // "5." and ".5" pass, a lone point does not; value is then left untouched.
    if (mantissaDigits == 0)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t sign = end + 1 < text.size() && (text[end + 1] == '+' || text[end + 1] == '-');
        size_t exponentDigits = CountDigits(text, end + 1 + sign);
        // In "1.5e-3" this adds 3 to the 3 bytes before it. In "2e" no digit follows, so the "e"
        // is left for the next token.
        if (exponentDigits > 0)
            end += 1 + sign + exponentDigits;
    }
    std::string number = text.substr(from, end - from);
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars does not store a value when out of range, so the order picks infinity or 0.
    if (result.ec == std::errc::result_out_of_range)
        value = DecimalOrder(number) > 0 ? HUGE_VAL : 0.0;
    return end - from;
}

wxString TermTextOnOneLine(const wxString& text) {
    wxString result = text;
    // The pair goes first, so that it becomes a single separator without an extra blank.
    result.Replace("\r\n", ";");
    result.Replace("\n", ";");
    result.Replace("\r", " ");
    return result;
}

bool IsIdentifier(const wxString& name) {
    // The empty test guards name[0]. "x_1" passes, while "_x" and "1x" fail.
    if (name.empty() || !IsNameLetter(name[0]))
        return false;
    for (wxUniChar c : name)
        if (!IsNameCharacter(c))
            return false;
    return true;
}
