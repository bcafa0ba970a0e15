// The settings store: five maps from setting name to value with built-in defaults, its text
// form (stored in the user's configuration and in every construction file) and its application.
#pragma once

#include <map>
#include <osg/Vec3f>
#include <osg/Vec4f>
#include <wx/string.h>

class wxConfigBase;

class Einstellungen {
public:
    // Fills every map with the built-in defaults; folders lie below the current StartDirectory.
    Einstellungen();

    // Writes the five sections "DoubleValues", "Vec3Values", "Vec4Values", "Boolvalues" and
    // "Stringvalues", each listing its keys in map order. A folder holds no close tag there: a
    // line break stands after each one's "<", which reading the folder drops.
    wxString ToText() const;
    // Reads the keys this store already holds from a text written by ToText; missing or
    // unreadable values read as zero (a few view keys then fall back to their defaults).
    // Folders and "LazyRendering" are taken only when the text comes from the configuration,
    // never from a construction file. Always true.
    bool FromText(const wxString& text, bool fromConfig);
    // Whether the text reads as ToText wrote it, no tag lost or damaged: sections of whole
    // elements, no number, vector or flag holding a tag. A folder may hold anything that looks
    // like a tag (texts written before kept close tags in folders too), except the close tag of
    // its own key.
    static bool IsWholeText(const wxString& text);

    // The text form as the configuration value "AlleEinstellungen". Saving tells the user
    // when the configuration cannot be written; loading answers false, and changes nothing,
    // when the value is absent.
    bool SaveToConfig(wxConfigBase& config) const;
    bool LoadFromConfig(wxConfigBase& config);

    // Object sizes and view keys whose zero value would make objects or the view useless get
    // their defaults; reading a text does this itself.
    void ReplaceZeroValues();

    // Looking up an unknown key through operator[] adds it with a zero value; from then on it
    // is written and read like any other key.
    std::map<wxString, wxString> StringValues;
    std::map<wxString, double> DoubleValues;
    std::map<wxString, osg::Vec3f> Vec3Values;
    std::map<wxString, osg::Vec4f> Vec4Values;
    std::map<wxString, bool> BoolValues;

private:
    void InsertDefaults();
};

// A real the program uses as an integer (a setting from any construction file, a typed number),
// truncated toward zero; values beyond the int range are clamped and a non-finite one reads 0.
int TruncatedToInt(double value);

// Highest number of decimals shown; keeps a runaway "Nachkommastellen" from building huge texts.
constexpr int MaxDecimalPlaces = 15;

// Copies the display settings every object formats with into DecimalPlaces (from
// "Nachkommastellen", truncated and kept within 0..MaxDecimalPlaces) and ShowPointLabels
// (from "ZeigePunktlabel"). The angle unit ("UseDegree") is left to the caller.
void ApplyDisplaySettings(Einstellungen& settings);
