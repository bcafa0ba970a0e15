// Lookup of the label font and of texture images.
#include "objects/ObjectFiles.h"

#include <wx/filename.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"

osgText::Font* LabelFont() {
    static osg::ref_ptr<osgText::Font> font = [] {
        osg::ref_ptr<osgText::Font> found = osgText::readRefFontFile("arial.ttf");
        if (!found.valid())
            found = osgText::readRefFontFile(
                "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
        return found;
    }();
    return font.get();
}

wxString TextureFolderPath(const wxString& name) {
    wxFileName file(name);
    return GlobalSettings().StringValues["LoadTexture"] + wxFileName::GetPathSeparator() + file.GetName() + "." +
           file.GetExt();
}
