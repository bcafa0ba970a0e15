// Reading Mathematica's numbers.
#include "document/MathematicaNumber.h"

#include <cstdlib>
#include <string>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Reads the number's characters one after the other and keeps those of its value: the mantissa
// and the exponent digits, in the form strtod reads.
class NumberScanner {
public:
    NumberScanner(std::wstring_view text, std::size_t& at) : m_text(text), m_at(at) {}

    std::optional<double> Read() {
        TakeSign();
        const bool wholeDigits = TakeDigits();
        bool fractionDigits = false;
        if (Next(L'.')) {
            Keep(L'.');
            fractionDigits = TakeDigits();
        }
        if (!wholeDigits && !fractionDigits)
            return std::nullopt;
        if (Next(L'e') || Next(L'E')) {
            Keep(L'e');
            if (!TakeExponent())
                return std::nullopt;
        } else {
            SkipMark();
            if (Next(L'*')) {
                if (!Next(L'^'))
                    return std::nullopt;
                Keep(L'e');
                if (!TakeExponent())
                    return std::nullopt;
            }
        }
        // The numeric locale is "C", so strtod reads the point as a decimal point.
        return std::strtod(m_value.c_str(), nullptr);
    }

private:
    // Whether the next character is c; steps over it when it is.
    bool Next(wchar_t c) {
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    void Keep(wchar_t c) { m_value += char(c); }
    void TakeSign() {
        if (Next(L'-'))
            Keep(L'-');
        else
            Next(L'+');
    }
    // Steps over a run of digits, keeping them for the value when asked; whether there was one.
    bool TakeDigits(bool keep = true) {
        const std::size_t start = m_at;
        for (; m_at < m_text.size() && IsDigit(m_text[m_at]); ++m_at)
            if (keep)
                Keep(m_text[m_at]);
        return m_at > start;
    }
    bool TakeExponent() {
        TakeSign();
        return TakeDigits();
    }
    // The precision (`) or accuracy (``) of the number, which its value does not need.
    void SkipMark() {
        if (!Next(L'`'))
            return;
        Next(L'`');
        TakeDigits(false);
        if (Next(L'.'))
            TakeDigits(false);
    }

    std::wstring_view m_text;
    std::size_t& m_at;
    std::string m_value;
};

} // namespace

std::optional<double> ReadMathematicaNumber(std::wstring_view text, std::size_t& at) {
    return NumberScanner(text, at).Read();
}
