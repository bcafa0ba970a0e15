// Reading the polygons of a Mathematica text, and the message for a file that cannot be read.
#include "document/MathematicaPolygons.h"

#include <string_view>

#include <wx/intl.h>

#include "document/MathematicaNumber.h"
#include "document/TextFile.h"

namespace {

constexpr std::wstring_view PolygonOpening = L"Polygon[";
constexpr std::wstring_view ComplexOpening = L"GraphicsComplex[";
// Characters of a polygon's text a message shows.
constexpr std::size_t ExcerptLength = 60;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// Reads one polygon from behind its "Polygon[" up to its own closing bracket, each piece of it at
// most once.
class PolygonScanner {
public:
    PolygonScanner(std::wstring_view text, std::size_t at) : m_text(text), m_at(at) {}

    // Appends the polygons the first argument holds; after a refusal, what it appended is no
    // whole polygon.
    std::optional<PolygonRefusalReason> Read(std::vector<ImportedPolygon>& polygons) {
        if (!Opens(L'{'))
            return Refusal(PolygonRefusalReason::NoCornerList);
        std::optional<PolygonRefusalReason> refused;
        if (StartsListOfLists())
            refused = ReadList([&] {
                polygons.emplace_back();
                return Opens(L'{') ? ReadCorners(polygons.back())
                                   : Refusal(PolygonRefusalReason::BadCorner);
            });
        else
            refused = ReadCorners(polygons.emplace_back());
        return refused ? refused : SkipToClosingBracket();
    }

    // Behind the bracket that closes the polygon: brackets in between come in pairs, and those in
    // quoted strings do not count. Unclosed when the text ends before it.
    std::optional<PolygonRefusalReason> SkipToClosingBracket() {
        for (int depth = 1; m_at < m_text.size(); ++m_at) {
            const wchar_t c = m_text[m_at];
            if (c == L'"')
                SkipString();
            else if (c == L'[')
                ++depth;
            else if (c == L']' && --depth == 0) {
                ++m_at;
                return std::nullopt;
            }
        }
        return PolygonRefusalReason::Unclosed;
    }

    std::size_t Position() const { return m_at; }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(m_text[m_at]))
            ++m_at;
    }
    // Whether c follows after blanks; steps over it when it does.
    bool Opens(wchar_t c) {
        SkipBlanks();
        if (AtEnd() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    // The reason for a piece that does not fit: a cut file where the text has ended.
    std::optional<PolygonRefusalReason> Refusal(PolygonRefusalReason reason) const {
        return AtEnd() ? PolygonRefusalReason::Unclosed : reason;
    }
    // Behind the list's "{": whether its first element is a list of corners.
    bool StartsListOfLists() const {
        std::size_t at = m_at;
        for (int braces = 0; at < m_text.size(); ++at)
            if (m_text[at] == L'{')
                ++braces;
            else if (!IsBlank(m_text[at]))
                return braces == 2;
        return false;
    }
    // Behind a "{": the list's elements, each read by readElement, separated by commas, up to
    // its "}".
    template <typename ReadElement>
    std::optional<PolygonRefusalReason> ReadList(ReadElement readElement) {
        if (Opens(L'}'))
            return std::nullopt;
        do {
            if (const auto refused = readElement())
                return refused;
        } while (Opens(L','));
        return Opens(L'}') ? std::nullopt : Refusal(PolygonRefusalReason::BadCorner);
    }
    std::optional<PolygonRefusalReason> ReadCorners(ImportedPolygon& corners) {
        return ReadList([&] {
            if (!Opens(L'{'))
                return Refusal(PolygonRefusalReason::BadCorner);
            osg::Vec3d& corner = corners.emplace_back();
            for (int axis = 0; axis < 3; ++axis) {
                SkipBlanks();
                const std::optional<double> value = ReadMathematicaNumber(m_text, m_at);
                if (!value || !Opens(axis < 2 ? L',' : L'}'))
                    return Refusal(PolygonRefusalReason::BadCorner);
                corner[axis] = *value;
            }
            return std::optional<PolygonRefusalReason>();
        });
    }
    // From the opening quote to behind the closing one; a backslash escapes the next character.
    void SkipString() {
        for (++m_at; m_at < m_text.size() && m_text[m_at] != L'"'; ++m_at)
            if (m_text[m_at] == L'\\')
                ++m_at;
    }

    std::wstring_view m_text;
    std::size_t m_at;
};

// The polygon's text from its "Polygon[" to its closing bracket or the text's end, blanks run
// together, as far as one line of a message holds it.
wxString Excerpt(std::wstring_view text, std::size_t start) {
    PolygonScanner closing(text, start + PolygonOpening.size());
    closing.SkipToClosingBracket();
    const std::wstring_view polygon = text.substr(start, closing.Position() - start);
    wxString excerpt;
    std::size_t at = 0;
    for (; at < polygon.size() && excerpt.length() < ExcerptLength; ++at)
        if (!IsBlank(polygon[at]))
            excerpt += polygon[at];
        else if (!excerpt.EndsWith(" "))
            excerpt += ' ';
    if (at < polygon.size())
        excerpt += "...";
    return excerpt;
}

PolygonReading Refused(PolygonRefusalReason reason, int polygon = 0, const wxString& excerpt = {}) {
    return {{}, PolygonRefusal{reason, polygon, excerpt}};
}

} // namespace

PolygonReading ParseMathematicaPolygons(const wxString& text) {
    const std::wstring_view view(text.wc_str(), text.length());
    if (view.find_first_not_of(L" \t\n\r") == std::wstring_view::npos)
        return Refused(PolygonRefusalReason::Empty);
    if (view.find(ComplexOpening) != std::wstring_view::npos)
        return Refused(PolygonRefusalReason::GraphicsComplex);
    PolygonReading reading;
    int ordinal = 0;
    for (std::size_t start = view.find(PolygonOpening); start != std::wstring_view::npos;) {
        ++ordinal;
        PolygonScanner polygon(view, start + PolygonOpening.size());
        if (const auto refused = polygon.Read(reading.polygons))
            return Refused(*refused, ordinal, Excerpt(view, start));
        start = view.find(PolygonOpening, polygon.Position());
    }
    if (ordinal == 0)
        return Refused(PolygonRefusalReason::NoPolygon);
    return reading;
}

PolygonReading ReadMathematicaPolygons(const wxString& path) {
    TextFileContent content = ReadTextFile(path);
    if (content.state == TextFileState::Missing)
        return Refused(PolygonRefusalReason::Missing);
    if (content.state == TextFileState::Unreadable)
        return Refused(PolygonRefusalReason::Unreadable);
    content.text.Replace("\n", wxEmptyString);
    return ParseMathematicaPolygons(content.text);
}

wxString PolygonRefusalMessage(const wxString& path, const PolygonRefusal& refusal) {
    // By reason, in the order of PolygonRefusalReason; those about one polygon take its place.
    static const char* const reasons[] = {
        wxTRANSLATE("Sie wurde nicht gefunden."),
        wxTRANSLATE("Sie kann nicht gelesen werden."),
        wxTRANSLATE("Sie ist leer."),
        wxTRANSLATE("Sie enthaelt kein Polygon."),
        wxTRANSLATE("Sie enthaelt einen GraphicsComplex: Dessen Polygone nennen ihre Ecken mit den "
                    "Nummern von Punkten seiner Punktliste. Die Polygone muessen mit den "
                    "Koordinaten ihrer Ecken ausgeschrieben sein (in Mathematica mit Normal)."),
        wxTRANSLATE("Das %d. Polygon beginnt nicht mit der Liste seiner Ecken:"),
        wxTRANSLATE("Im %d. Polygon ist eine Ecke nicht aus drei Zahlen:"),
        wxTRANSLATE("Das %d. Polygon ist nicht geschlossen, die Datei endet vorher:"),
    };
    wxString reason = wxGetTranslation(reasons[int(refusal.reason)]);
    if (refusal.polygon > 0)
        reason = wxString::Format(reason, refusal.polygon) + "\n" + refusal.excerpt;
    return wxString::Format(wxGetTranslation("Die Datei %s kann nicht importiert werden: %s"), path,
                            reason);
}
