// Program-wide state shared by the objects, the document and the main window, kept in one place.
#pragma once

#include <vector>
#include <wx/string.h>

#include "objects/GuiServices.h"

class Einstellungen;
class KynObject;

// The main document's object list in construction order, set by the main document and read by
// the main window and the view. The objects never read it: each works with its own document
// (KynObject::GetDocument), which need not be the main one.
extern std::vector<KynObject*>* ConstructionObjects;

// The main window's object tree (null until it exists) and its two root items.
extern ObjectTreeControl* ObjectTree;
extern TreeItemId ObjectsRootItem;
extern TreeItemId AuxiliaryRootItem;

// The working directory after start-up; the program's data files are found below it.
extern wxString StartDirectory;

// The program's current settings. Built with the defaults on first use, so its folders lie
// below whatever StartDirectory holds then; start-up replaces them once StartDirectory is set.
Einstellungen& GlobalSettings();

// Cached display settings, refreshed whenever the settings are applied.
extern int DecimalPlaces;
extern bool ShowPointLabels;

// Factors between the user's angle unit and radians (radians until the unit is set).
extern double AngleToRadians;
extern double RadiansToAngle;

// The light number the next light takes: the lowest no living light holds, kept current by the
// lights themselves (resetting it changes nothing).
extern int NextLightNumber;
// The texture unit the next projective shadow takes; units are never given back.
extern int NextShadowTextureUnit;

// Full path of a file the program ships below its start directory.
wxString DataFilePath(const wxString& name);
