// Lookup of the label font and of texture images.
#include "objects/ObjectFiles.h"

#include <algorithm>

#include <osg/Texture2D>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <wx/filename.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/TaggedText.h"

// Finds the label font, pictures and models by name and keeps track of names that were not found.
// A picture's name goes through ReadableFilePath to the image reader, and the image ends up in
// texture unit 0 of a state set. The two functions on object texts walk the same keys, so listing
// and renaming cover the same elements. Open reports form a stack through one shared pointer, so
// they must be closed in the reverse order of opening.
osgText::Font* LabelFont() {
    // The static reference keeps the font alive behind the raw pointer handed out. A failed search
    // is kept too: when neither file can be read, later calls return null without trying again.
    static osg::ref_ptr<osgText::Font> font = [] {
        osg::ref_ptr<osgText::Font> found = osgText::readRefFontFile("arial.ttf");
        if (!found.valid())
            found = osgText::readRefFontFile(
                "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
        return found;
    }();
    return font.get();
}

// Folders in the name are dropped: "pics/wood.png" becomes "wood.png" directly in the setting's
// folder.
wxString TextureFolderPath(const wxString& name) {
    wxFileName file(name);
    return GlobalSettings().StringValues["LoadTexture"] + wxFileName::GetPathSeparator() +
           file.GetName() + "." + file.GetExt();
}

wxString ReadableFilePath(const wxString& name) {
    if (name.empty())
        return name;
    if (wxFileName::FileExists(name)) {
        wxFileName file(name);
        file.MakeAbsolute();
        return file.GetFullPath();
    }
    const std::string found = osgDB::findDataFile(name.utf8_string());
    return found.empty() ? name : wxString::FromUTF8(found);
}

namespace {

const char* const FileKeys[] = {TextureFileKey, ModelFileKey};

MissingFilesReport* OpenReport = nullptr;

} // namespace

std::vector<wxString> FilesNamedInText(const wxString& objectText) {
    std::vector<wxString> files;
    for (const char* key : FileKeys) {
        const wxString file = GetTagValue(key, objectText);
        if (!file.empty())
            files.push_back(file);
    }
    return files;
}

bool RenameFilesInText(wxString& objectText, const std::map<wxString, wxString>& renames) {
    bool renamedAny = false;
    for (const char* key : FileKeys) {
        // Each key is looked up once, so renames do not chain: with a to b and b to c in the map,
        // an element naming a ends as b.
        const auto renamed = renames.find(GetTagValue(key, objectText));
        if (renamed != renames.end())
            renamedAny = ReplaceTagValue(key, objectText, renamed->second) || renamedAny;
    }
    return renamedAny;
}

MissingFilesReport::MissingFilesReport() : m_outer(OpenReport) { OpenReport = this; }

MissingFilesReport::~MissingFilesReport() { OpenReport = m_outer; }

bool MissingFilesReport::Note(const wxString& name) {
    if (!OpenReport)
        return false;
    std::vector<wxString>& names = OpenReport->m_names;
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    return true;
}

void ApplyTextureImage(osg::StateSet& stateSet, const wxString& file, int wrapMode) {
    osg::ref_ptr<osg::Image> image;
    if (!file.empty())
        image = osgDB::readRefImageFile(ReadableFilePath(file).utf8_string());
    if (!image.valid()) {
        // Only the mode changes here; a texture set earlier stays attached but is not drawn.
        stateSet.setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
        return;
    }
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image.get());
    const auto wrap = static_cast<osg::Texture::WrapMode>(wrapMode);
    texture->setWrap(osg::Texture::WRAP_S, wrap);
    texture->setWrap(osg::Texture::WRAP_T, wrap);
    stateSet.setTextureAttributeAndModes(0, texture.get(), osg::StateAttribute::ON);
}
