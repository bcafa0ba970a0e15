// The settings store's text form, its place in the user's configuration, and the display
// settings it hands to the globals.
#include "objects/Einstellungen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <map>
#include <sstream>
#include <type_traits>
#include <wx/config.h>
#include <wx/translation.h>

#include "objects/Globals.h"
#include "objects/GuiServices.h"
#include "objects/TagElements.h"
#include "objects/TaggedText.h"

namespace {

const char* const ConfigKey = "AlleEinstellungen";

const char* const DoubleSection = "DoubleValues";
const char* const Vec3Section = "Vec3Values";
const char* const Vec4Section = "Vec4Values";
const char* const BoolSection = "Boolvalues";
const char* const StringSection = "Stringvalues";

// A section is its open tag, one element per key in map order, and its close tag, each on
// its own line; unlike an element it has no blank line before the close tag. The format takes
// the value, or the key and the value.
template <typename Map, typename Format>
wxString WriteSection(const wxString& name, const Map& values, Format format) {
    wxString text = "<" + name + ">\n";
    for (const auto& [key, value] : values) {
        if constexpr (std::is_invocable_v<Format, const wxString&, decltype(value)>)
            text += WriteTag(key, format(key, value));
        else
            text += WriteTag(key, format(value));
    }
    return text + "</" + name + ">\n";
}

// A real, with a zero set on purpose written so that it reads back as set.
wxString RealText(const wxString& key, double value) {
    return static_cast<float>(value) == 0.0f && Einstellungen::KeepsZeroSetOnPurpose(key)
               ? wxString(ZeroSetOnPurpose)
               : DoubleToText(value);
}

template <typename Vec> wxString VectorToText(const Vec& vector) {
    wxString text;
    for (unsigned i = 0; i < Vec::num_components; ++i) {
        if (i > 0)
            text += " ";
        text += DoubleToText(vector[i]);
    }
    return text;
}

// Components separated by white space; reading stops at the first one that is no number,
// and every component not read stays 0.
template <typename Vec> Vec TextToVector(const wxString& text) {
    std::istringstream in(text.ToStdString());
    in.imbue(std::locale::classic());
    Vec vector;
    for (unsigned i = 0; i < Vec::num_components; ++i) {
        float component = 0;
        if (!(in >> component))
            break;
        vector[i] = component;
    }
    return vector;
}

// A folder as it is written: as it is named, but for a line break after the "<" of each close tag
// in it, which would otherwise end the folder's element or one around it (its section, the
// settings of a construction file). Reading a folder drops its line breaks, so the folder reads
// back whole, and a text written before reads as it did.
wxString FolderText(const wxString& folder) {
    wxString text(folder);
    text.Replace("</", "<\n/");
    return text;
}

// The trimmed value of each element at the top level of a section, the first of each key: a value
// holding tags of other keys reads back as it was written, and nothing inside a value counts as
// an element of the section.
class SectionValues {
public:
    SectionValues(const std::vector<TagElement>& sections, const char* name) {
        for (const TagElement& element : ReadTopLevelElements(FirstElementValue(sections, name)))
            m_values.emplace(element.key, TrimWhitespace(element.value));
    }
    wxString operator[](const wxString& key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? wxString() : found->second;
    }

private:
    std::map<wxString, wxString> m_values;
};

} // namespace

Einstellungen::Einstellungen() { InsertDefaults(); }

wxString Einstellungen::ToText() const {
    return WriteSection(DoubleSection, DoubleValues, RealText) +
           WriteSection(Vec3Section, Vec3Values, VectorToText<osg::Vec3f>) +
           WriteSection(Vec4Section, Vec4Values, VectorToText<osg::Vec4f>) +
           WriteSection(BoolSection, BoolValues, [](bool value) { return value ? "1" : "0"; }) +
           WriteSection(StringSection, StringValues, FolderText);
}

bool Einstellungen::FromText(const wxString& text, bool fromConfig) {
    const std::vector<TagElement> sections = ReadTopLevelElements(text);
    const SectionValues strings(sections, StringSection);
    const SectionValues bools(sections, BoolSection);
    const SectionValues vec4s(sections, Vec4Section);
    const SectionValues vec3s(sections, Vec3Section);
    const SectionValues doubles(sections, DoubleSection);

    if (fromConfig) {
        const Einstellungen defaults;
        for (auto& entry : StringValues) {
            // Trimmed once more where dropping a line break leaves blanks at an end, so that the
            // value reads back as it is held.
            entry.second = TrimWhitespace(StripWhitespaceExceptBlanks(strings[entry.first]));
            if (entry.second.empty()) {
                auto fallback = defaults.StringValues.find(entry.first);
                if (fallback != defaults.StringValues.end())
                    entry.second = fallback->second;
            }
        }
    }
    for (auto& entry : BoolValues)
        entry.second = TextToInt(bools[entry.first]) != 0;

    // A construction file must not switch the rendering mode of the user's machine.
    const double lazyRendering = DoubleValues["LazyRendering"];
    std::set<wxString> zerosSetOnPurpose;
    for (auto& entry : DoubleValues) {
        const wxString value = doubles[entry.first];
        entry.second = TextToDouble(value);
        if (IsZeroSetOnPurpose(value)) {
            zerosSetOnPurpose.insert(entry.first);
            entry.second = 0.0; // not -0, which every number text of it would show
        }
    }
    if (!fromConfig)
        DoubleValues["LazyRendering"] = lazyRendering;
    ReplaceUnsetZeros(zerosSetOnPurpose);

    for (auto& entry : Vec4Values)
        entry.second = TextToVector<osg::Vec4f>(vec4s[entry.first]);
    for (auto& entry : Vec3Values)
        entry.second = TextToVector<osg::Vec3f>(vec3s[entry.first]);
    return true;
}

bool Einstellungen::IsWholeText(const wxString& text) {
    bool strayTags = false;
    const std::vector<TagElement> sections = ReadTopLevelElements(text, &strayTags);
    return !strayTags &&
           std::all_of(sections.begin(), sections.end(), [](const TagElement& section) {
               return IsWholeElementSequence(section.value, section.key != StringSection);
           });
}

bool Einstellungen::SaveToConfig(wxConfigBase& config) const {
    // The value only counts as saved once it is on disk, so a failed flush is a failure too.
    if (config.Write(ConfigKey, ToText()) && config.Flush())
        return true;
    ShowUserMessage(_("Fehler beim Schreiben der Einstellungen!"));
    return false;
}

bool Einstellungen::LoadFromConfig(wxConfigBase& config) {
    wxString text;
    if (!config.Read(ConfigKey, &text))
        return false;
    return FromText(text, true);
}

int TruncatedToInt(double value) {
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (truncated >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}

void ApplyDisplaySettings(Einstellungen& settings) {
    // A huge or negative precision would make every number text enormous or fall back to
    // printf's 6.
    DecimalPlaces =
        std::clamp(TruncatedToInt(settings.DoubleValues["Nachkommastellen"]), 0, MaxDecimalPlaces);
    ShowPointLabels = settings.BoolValues["ZeigePunktlabel"];
}
