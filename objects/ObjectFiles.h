// Where the objects find the files they load: the label font and texture images.
#pragma once

#include <osg/StateSet>
#include <osg/ref_ptr>
#include <osgText/Font>
#include <wx/string.h>

// The font of every label: "arial.ttf" where the font search finds it, else a metric-compatible
// free font; read once.
osgText::Font* LabelFont();

// A texture file that is not where its name says, looked for in the texture folder setting.
wxString TextureFolderPath(const wxString& name);

// Reads the image file and sets it as the texture of unit 0, wrapped in both directions with the
// wrap mode; no file, or one that cannot be read, switches texturing off there instead.
void ApplyTextureImage(osg::StateSet& stateSet, const wxString& file, int wrapMode);
