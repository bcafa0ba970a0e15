// The built-in settings: every key the store knows with its default, and the size and view keys
// whose zero value falls back to the default. One row per key.
#include "objects/Einstellungen.h"

#include <algorithm>
#include <iterator>

#include <wx/crt.h>

#include "objects/Globals.h"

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

// The keys whose zero, or a value too small for a float, means "not set" (an old or hand-made
// settings text), not a wanted value: they take their default, as older settings texts mean. A
// view range or step of 0 would be useless.
const char* const KeysWithoutZero[] = {
    "Punktgr", "Geradengr", "Ebenengr", "Streckengr", "Ortsliniengr", "Vektorgr", "Kreisgr",
    "xmin", "xmax", "ymin", "ymax", "zmin", "zmax", "step", "Nachkommastellen", "EyeSeparation",
};
// clang-format on

} // namespace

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

void Einstellungen::ReplaceZeroValues() {
    for (const DoubleDefault& row : DoubleDefaults) {
        if (std::find_if(std::begin(KeysWithoutZero), std::end(KeysWithoutZero),
                         [&row](const char* key) { return wxStrcmp(key, row.key) == 0; }) ==
            std::end(KeysWithoutZero))
            continue;
        double& value = DoubleValues[row.key];
        if (static_cast<float>(value) == 0.0f)
            value = row.value;
    }
}
