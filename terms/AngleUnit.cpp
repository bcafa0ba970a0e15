// Switching the term language between degrees and radians.
#include "terms/AngleUnit.h"

#include "objects/Einstellungen.h"
#include "objects/Globals.h"

void SetAngleUnit(bool useDegree) {
    AngleToRadians = useDegree ? 0.017453292519943295 : 1.0;
    RadiansToAngle = useDegree ? 57.29577951308232 : 1.0;
}

bool IsDegreeSettingOn() { return GlobalSettings().BoolValues["UseDegree"]; }
