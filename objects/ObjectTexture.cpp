// ObjectTexture: reading the texture image into the object's render state.
#include "objects/ObjectTexture.h"

#include <wx/filename.h>

#include "objects/ObjectFiles.h"

void ObjectTexture::Load(const wxString& name, osg::StateSet* stateSet) {
    file = name;
    pending = true;
    m_loaded = true;
    if (!name.empty() && !wxFileName::FileExists(name))
        file = TextureFolderPath(name);
    if (stateSet)
        Apply(*stateSet);
}

void ObjectTexture::ApplyLoaded(osg::StateSet& stateSet) const {
    if (m_loaded)
        Apply(stateSet);
}

void ObjectTexture::Apply(osg::StateSet& stateSet) const {
    if (file.empty())
        stateSet.setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
    else
        ApplyTextureImage(stateSet, file, wrap);
}
