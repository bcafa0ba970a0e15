// The term language's angle unit: degrees or radians, switched by the "UseDegree" setting.
#pragma once

// Sets AngleToRadians and RadiansToAngle (Globals.h) for degrees or for radians.
void SetAngleUnit(bool useDegree);

// The "UseDegree" setting as it is now; angle values then show a degree sign.
bool IsDegreeSettingOn();
