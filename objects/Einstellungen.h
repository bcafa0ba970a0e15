// The settings store: five maps from setting name to value with built-in defaults, its text
// form (stored in the user's configuration and in every construction file) and its application.
#pragma once

#include <map>
#include <osg/Vec3f>
#include <osg/Vec4f>
#include <set>
#include <wx/string.h>

class wxConfigBase;

class Einstellungen {
public:
    // Fills every map with the built-in defaults; folders lie below the current StartDirectory.
    Einstellungen();

    // Writes the five sections "DoubleValues", "Vec3Values", "Vec4Values", "Boolvalues" and
    // "Stringvalues", each listing its keys in map order. A folder holds no close tag there: a
    // line break stands after each one's "<", which reading the folder drops. A zero of a key that
    // keeps one set on purpose is written as ZeroSetOnPurpose.
    wxString ToText() const;
    // Reads the keys this store already holds from a text written by ToText; missing or
    // unreadable values read as zero (a few view keys, and the keys that keep only a zero set on
    // purpose, then fall back to their defaults).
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

    // View keys whose zero value would make the view useless get their defaults; reading a text
    // does this itself.
    void ReplaceZeroValues();
    // Keys whose 0 in a settings text means "not set" (older texts wrote 0 for that, and a
    // missing value reads as 0) and takes the default, while a 0 set on purpose is written as
    // ZeroSetOnPurpose and kept: the sizes of new objects, the decimals and the eye separation.
    // Such a key holding 0 in the store was set so on purpose.
    static bool KeepsZeroSetOnPurpose(const wxString& key);

    // Looking up an unknown key through operator[] adds it with a zero value; from then on it
    // is written and read like any other key.
    std::map<wxString, wxString> StringValues;
    std::map<wxString, double> DoubleValues;
    std::map<wxString, osg::Vec3f> Vec3Values;
    std::map<wxString, osg::Vec4f> Vec4Values;
    std::map<wxString, bool> BoolValues;

private:
    void InsertDefaults();
    // The view keys' zeros, and the zeros of keys that keep one set on purpose but for those
    // named, take their defaults.
    void ReplaceUnsetZeros(const std::set<wxString>& zerosSetOnPurpose);
};

// The keys of the default sizes of new objects: points, lines, planes, segments, loci, vectors
// and circles.
constexpr size_t ObjectSizeKeyCount = 7;
extern const char* const ObjectSizeKeys[ObjectSizeKeyCount];

// A real the program uses as an integer (a setting from any construction file, a typed number),
// truncated toward zero; values beyond the int range are clamped and a non-finite one reads 0.
int TruncatedToInt(double value);

// Highest number of decimals shown; keeps a runaway "Nachkommastellen" from building huge texts.
constexpr int MaxDecimalPlaces = 15;

// Copies the display settings every object formats with into DecimalPlaces (from
// "Nachkommastellen", truncated and kept within 0..MaxDecimalPlaces) and ShowPointLabels
// (from "ZeigePunktlabel"). The angle unit ("UseDegree") is left to the caller.
void ApplyDisplaySettings(Einstellungen& settings);
