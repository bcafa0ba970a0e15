// The built-in settings: every key the store knows with its default, the view keys whose zero
// value falls back to the default, and the keys whose zero only does when it was not set on
// purpose. One row per key.
#include "objects/Einstellungen.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "objects/Globals.h"

const char* const ObjectSizeKeys[ObjectSizeKeyCount] = {
    "Punktgr", "Geradengr", "Ebenengr", "Streckengr", "Ortsliniengr", "Vektorgr", "Kreisgr",
};

namespace {

struct DoubleDefault {
    const char* key;
    double value;
};

struct Vec3Default {
    const char* key;
    float x, y, z;
};

struct Vec4Default {
    const char* key;
    float r, g, b, a;
};

struct BoolDefault {
    const char* key;
    bool value;
};

// Folders offered by the file dialogs, below the program's start directory.
struct FolderDefault {
    const char* key;
    const char* folder;
};

// clang-format off
const DoubleDefault DoubleDefaults[] = {
    {"Punktgr",          0.15},
    {"Geradengr",        0.05},
    {"Ebenengr",         1.0},
    {"Streckengr",       0.05},
    {"Ortsliniengr",     0.05},
    {"Vektorgr",         0.04},
    {"Kreisgr",          0.07},
    {"xmin",             -10.0},
    {"ymin",             -10.0},
    {"zmin",             -10.0},
    {"xmax",             10.0},
    {"ymax",             10.0},
    {"zmax",             10.0},
    {"step",             1.0},
    {"Projektion",       3.0},
    {"Nachkommastellen", 2.0},
    {"VersteckeAux",     0.0},
    {"LazyRendering",    0.0},
    {"EyeSeparation",    0.02},
};

const Vec3Default Vec3Defaults[] = {
    {"Hintergrundfarbe", 1, 1, 1},
};

const Vec4Default Vec4Defaults[] = {
    {"Punktfarbe",        1,    0,    0,    1},
    {"Geradenfarbe",      0.8f, 0.8f, 0.8f, 1},
    {"Ebenenfarbe",       0.5f, 0,    0,    0.6f},
    {"Streckenfarbe",     0,    0,    0.8f, 1},
    {"Dreiecksfarbe",     0,    0.5f, 0.5f, 0.7f},
    {"Parafarbe",         0,    0.5f, 0,    0.7f},
    {"Kreisfarbe",        0.2f, 1,    0.2f, 1},
    {"Kugelfarbe",        0.7f, 0.9f, 0.7f, 0.5f},
    {"Ortslinienfarbe",   1,    0,    0,    1},
    {"Ortsflaechenfarbe", 0.8f, 0.8f, 0.8f, 1},
    {"Vektorfarbe",       0.8f, 0.8f, 0.8f, 1},
};

const BoolDefault BoolDefaults[] = {
    {"ZeigePunktlabel",        true},
    {"ZeigeListe",             false},
    {"ZeigeKnopfleiste",       false},
    {"ZeigeKoordinatensystem", true},
    {"2D",                     false},
    {"RotationVerbieten",      false},
    {"UseDegree",              false},
    {"UndoNichtSpeichern",     false},
    {"ZeigeHilfslinien",       true},
    {"LichtParallel",          false},
};

const FolderDefault FolderDefaults[] = {
    {"LoadModel",        "Modelle"},
    {"SaveModel",        "Modelle"},
    {"LoadTexture",      "Texturen"},
    {"SavePicture",      "Texturen"},
    {"LoadKonstruktion", "Beispiele"},
    {"SaveKonstruktion", "Beispiele"},
    {"UserToolbars",     "UserToolbars"},
    {"SystemToolbars",   "SystemToolbars"},
};

// The view keys whose zero, or a value too small for a float, always means "not set" (an old or
// hand-made settings text): a view range or step of 0 would make the view useless.
const char* const ViewKeysWithoutZero[] = {
    "xmin", "xmax", "ymin", "ymax", "zmin", "zmax", "step",
};
// clang-format on

bool IsListed(const char* key, const char* const* begin, const char* const* end) {
    return std::find_if(begin, end,
                        [key](const char* listed) { return std::strcmp(key, listed) == 0; }) != end;
}

// Each value of a key that `unset` picks takes the key's default when it is 0, or too small for a
// float.
template <typename Picks> void ReplaceZeros(std::map<wxString, double>& values, Picks unset) {
    for (const DoubleDefault& row : DoubleDefaults) {
        if (!unset(row.key))
            continue;
        double& value = values[row.key];
        if (static_cast<float>(value) == 0.0f)
            value = row.value;
    }
}

bool IsViewKeyWithoutZero(const char* key) {
    return IsListed(key, std::begin(ViewKeysWithoutZero), std::end(ViewKeysWithoutZero));
}

const char* const OtherKeysKeepingZero[] = {"Nachkommastellen", "EyeSeparation"};

bool KeepsZero(const char* key) {
    return IsListed(key, std::begin(ObjectSizeKeys), std::end(ObjectSizeKeys)) ||
           IsListed(key, std::begin(OtherKeysKeepingZero), std::end(OtherKeysKeepingZero));
}

} // namespace

bool Einstellungen::KeepsZeroSetOnPurpose(const wxString& key) { return KeepsZero(key.ToAscii()); }

void Einstellungen::InsertDefaults() {
    for (const DoubleDefault& row : DoubleDefaults)
        DoubleValues[row.key] = row.value;
    for (const Vec3Default& row : Vec3Defaults)
        Vec3Values[row.key] = osg::Vec3f(row.x, row.y, row.z);
    for (const Vec4Default& row : Vec4Defaults)
        Vec4Values[row.key] = osg::Vec4f(row.r, row.g, row.b, row.a);
    for (const BoolDefault& row : BoolDefaults)
        BoolValues[row.key] = row.value;
    for (const FolderDefault& row : FolderDefaults)
        StringValues[row.key] = DataFilePath(row.folder);
}

void Einstellungen::ReplaceZeroValues() { ReplaceZeros(DoubleValues, IsViewKeyWithoutZero); }

void Einstellungen::ReplaceUnsetZeros(const std::set<wxString>& zerosSetOnPurpose) {
    ReplaceZeros(DoubleValues, [&zerosSetOnPurpose](const char* key) {
        return IsViewKeyWithoutZero(key) || (KeepsZero(key) && !zerosSetOnPurpose.count(key));
    });
}
