// Coordinates and rows for tree texts; coordinates are formatted narrow with the shortest exact
// conversion of the library.
#include "objects/CoordinateText.h"

#include <algorithm>
#include <charconv>

#include "objects/Einstellungen.h"

void AppendCoordinates(wxString& text, const osg::Vec3f& coordinates, int width, int decimals) {
    const int k = std::clamp(decimals, 0, MaxDecimalPlaces);
    const size_t field = static_cast<size_t>(std::clamp(width, 0, 64));
    wchar_t out[3 * (64 + 64) + 4];
    size_t length = 0;
    out[length++] = '(';
    for (int i = 0; i < 3; ++i) {
        char number[64];
        const std::to_chars_result end = std::to_chars(
            number, number + sizeof number, double(coordinates[i]), std::chars_format::fixed, k);
        const size_t digits = end.ec == std::errc() ? static_cast<size_t>(end.ptr - number) : 0;
        for (size_t pad = digits; pad < field; ++pad)
            out[length++] = ' ';
        std::copy(number, number + digits, out + length);
        length += digits;
        out[length++] = i < 2 ? '|' : ')';
    }
    text.append(out, length);
}

void PadToLongest(std::vector<wxString>& rows) {
    size_t longest = 0;
    for (const wxString& row : rows)
        longest = std::max(longest, row.length());
    for (wxString& row : rows) {
        const size_t missing = longest - row.length();
        // Only rows nearly as long as the longest are evened out; much shorter ones stay.
        if (missing >= 1 && missing <= 19)
            row.Pad(missing, ' ');
    }
}
