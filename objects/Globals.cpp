// Definitions of the program-wide state declared in Globals.h.
#include "objects/Globals.h"

#include "objects/Einstellungen.h"

std::vector<KynObject*>* ConstructionObjects = nullptr;

ObjectTreeControl* ObjectTree = nullptr;
TreeItemId ObjectsRootItem;
TreeItemId AuxiliaryRootItem;

wxString StartDirectory;

Einstellungen& GlobalSettings() {
    // Built on the first call, not during static initialization, whose order across source files
    // is not fixed.
    static Einstellungen settings;
    return settings;
}

int DecimalPlaces = 2;
bool ShowPointLabels = true;

// Both factors stay reciprocal, so converting there and back keeps the angle.
double AngleToRadians = 1.0;
double RadiansToAngle = 1.0;

int NextLightNumber = 0;
int NextShadowTextureUnit = 2;

wxString DataFilePath(const wxString& name) { return StartDirectory + "/" + name; }
