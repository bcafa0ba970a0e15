// ObjectTexture: reading the texture image into the object's render state.
#include "objects/ObjectTexture.h"

#include <wx/filename.h>

#include "objects/ObjectFiles.h"

void ObjectTexture::Load(const wxString& name, osg::StateSet* stateSet) {
    file = name;
    pending = true;
    if (!stateSet)
        return;
    if (name.empty()) {
        stateSet->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
        return;
    }
    if (!wxFileName::FileExists(name))
        file = TextureFolderPath(name);
    ApplyTextureImage(*stateSet, file, wrap);
}
