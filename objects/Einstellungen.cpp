// The settings store's text form, its place in the user's configuration, and the display
// settings it hands to the globals.
#include "objects/Einstellungen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <wx/config.h>
#include <wx/translation.h>

#include "objects/Globals.h"
#include "objects/GuiServices.h"
#include "objects/TaggedText.h"

namespace {

const char* const ConfigKey = "AlleEinstellungen";

const char* const DoubleSection = "DoubleValues";
const char* const Vec3Section = "Vec3Values";
const char* const Vec4Section = "Vec4Values";
const char* const BoolSection = "Boolvalues";
const char* const StringSection = "Stringvalues";

// A section is its open tag, one element per key in map order, and its close tag, each on
// its own line; unlike an element it has no blank line before the close tag.
template <typename Map, typename Format>
wxString WriteSection(const wxString& name, const Map& values, Format format) {
    wxString text = "<" + name + ">\n";
    for (const auto& entry : values)
        text += WriteTag(entry.first, format(entry.second));
    return text + "</" + name + ">\n";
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

} // namespace

Einstellungen::Einstellungen() { InsertDefaults(); }

wxString Einstellungen::ToText() const {
    return WriteSection(DoubleSection, DoubleValues, DoubleToText) +
           WriteSection(Vec3Section, Vec3Values, VectorToText<osg::Vec3f>) +
           WriteSection(Vec4Section, Vec4Values, VectorToText<osg::Vec4f>) +
           WriteSection(BoolSection, BoolValues, [](bool value) { return value ? "1" : "0"; }) +
           WriteSection(StringSection, StringValues, [](const wxString& value) { return value; });
}

bool Einstellungen::FromText(const wxString& text, bool fromConfig) {
    const wxString strings = GetTagValue(StringSection, text);
    const wxString bools = GetTagValue(BoolSection, text);
    const wxString vec4s = GetTagValue(Vec4Section, text);
    const wxString vec3s = GetTagValue(Vec3Section, text);
    const wxString doubles = GetTagValue(DoubleSection, text);

    if (fromConfig) {
        const Einstellungen defaults;
        for (auto& entry : StringValues) {
            entry.second = StripWhitespaceExceptBlanks(GetTagValue(entry.first, strings));
            if (entry.second.empty()) {
                auto fallback = defaults.StringValues.find(entry.first);
                if (fallback != defaults.StringValues.end())
                    entry.second = fallback->second;
            }
        }
    }
    for (auto& entry : BoolValues)
        entry.second = TextToInt(GetTagValue(entry.first, bools)) != 0;

    // A construction file must not switch the rendering mode of the user's machine.
    const double lazyRendering = DoubleValues["LazyRendering"];
    for (auto& entry : DoubleValues)
        entry.second = TextToDouble(GetTagValue(entry.first, doubles));
    if (!fromConfig)
        DoubleValues["LazyRendering"] = lazyRendering;
    ReplaceZeroValues();

    for (auto& entry : Vec4Values)
        entry.second = TextToVector<osg::Vec4f>(GetTagValue(entry.first, vec4s));
    for (auto& entry : Vec3Values)
        entry.second = TextToVector<osg::Vec3f>(GetTagValue(entry.first, vec3s));
    return true;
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
    DecimalPlaces = std::clamp(TruncatedToInt(settings.DoubleValues["Nachkommastellen"]), 0,
                               MaxDecimalPlaces);
    ShowPointLabels = settings.BoolValues["ZeigePunktlabel"];
}
