// Where the objects find the files they load: the label font and texture images; the files an
// object's saved text names; and the report of the files a construction names that were not found.
#pragma once

#include <map>
#include <vector>

#include <osg/StateSet>
#include <osg/ref_ptr>
#include <osgText/Font>
#include <wx/string.h>

// The font of every label: "arial.ttf" where the font search finds it, else a metric-compatible
// free font; read once.
osgText::Font* LabelFont();

// A texture file that is not where its name says, looked for in the texture folder setting.
wxString TextureFolderPath(const wxString& name);

// The file a picture or model name is read from. A name that is a file in the working folder (the
// construction's own) is that file, by its full path: the scene-graph reader searches its data
// folders, the program's among them, before the working folder, and would read a file of the
// program's that has the lesson's name. Any other name is the first file of that name the reader
// finds, or the name itself where there is none.
wxString ReadableFilePath(const wxString& name);

// The elements of an object's saved text that name files: its texture picture, a model's file.
constexpr const char* TextureFileKey = "Texturdatei";
constexpr const char* ModelFileKey = "ModellDateiname";
// The files a saved object text names, as it names them; none for empty names.
std::vector<wxString> FilesNamedInText(const wxString& objectText);
// Gives each file the text names that the map holds the map's new name for it; answers whether
// it gave any.
bool RenameFilesInText(wxString& objectText, const std::map<wxString, wxString>& renames);

// While one is open (a construction file being read), the pictures and models the objects cannot
// find or read are noted in it, so that the whole file is reported in one message. With none open
// a texture is silent and a model reports on its own. Reports nest: the innermost one notes.
class MissingFilesReport {
public:
    MissingFilesReport();
    ~MissingFilesReport();
    MissingFilesReport(const MissingFilesReport&) = delete;
    MissingFilesReport& operator=(const MissingFilesReport&) = delete;

    // Notes the name in the open report, once however often it comes; false when none is open.
    static bool Note(const wxString& name);
    // The names in the order they were first noted.
    const std::vector<wxString>& Names() const { return m_names; }

private:
    std::vector<wxString> m_names;
    MissingFilesReport* m_outer;
};

// Reads the image file and sets it as the texture of unit 0, wrapped in both directions with the
// wrap mode; no file, or one that cannot be read, switches texturing off there instead.
void ApplyTextureImage(osg::StateSet& stateSet, const wxString& file, int wrapMode);
