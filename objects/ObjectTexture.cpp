// ObjectTexture: reading the texture image into the object's render state.
#include "objects/ObjectTexture.h"

#include <wx/filename.h>
#include <wx/translation.h>

#include "objects/ObjectFiles.h"
#include "objects/StoredTexts.h"
#include "objects/TagElements.h"

// The file goes into the object's text as it stands, where a tag would end its element early.
bool ObjectTexture::Load(const wxString& name, osg::StateSet* stateSet) {
    if (RefusedForTag(
            name,
            wxTRANSLATE("Der Dateiname %s enthaelt ein Tag; die Textur wird nicht uebernommen.")))
        return false;
    file = name;
    pending = true;
    m_loaded = true;
    if (!name.empty() && !wxFileName::FileExists(name)) {
        // The texture folder is the one the last picture was chosen from, named as the user
        // named it: a path through it that holds a tag leaves the name as it was given. A picture
        // that is not there either keeps its name, so that it is found once it is put beside the
        // construction, and the file's reader names it.
        const wxString inFolder = TextureFolderPath(name);
        if (!HoldsTag(inFolder) && wxFileName::FileExists(inFolder))
            file = inFolder;
        else
            MissingFilesReport::Note(name);
    }
    if (stateSet)
        Apply(*stateSet);
    return true;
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
