// A small texture image written to a temporary folder for the test's lifetime.
#pragma once

#include <osg/Image>
#include <osgDB/WriteFile>
#include <wx/filefn.h>
#include <wx/filename.h>

// Keeps a 2 by 2 RGB image in a temporary folder of its own and deletes the folder with its
// content at the end; copying is barred so that two objects never delete the same folder.
struct TextureFile {
    TextureFile() {
        folder = wxFileName::CreateTempFileName("zentrik");
        // CreateTempFileName leaves a file of that name, which would block the folder.
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
        path = folder + "/wood.png";
        osg::ref_ptr<osg::Image> image = new osg::Image;
        image->allocateImage(2, 2, 1, GL_RGB, GL_UNSIGNED_BYTE);
        osgDB::writeImageFile(*image, path.utf8_string());
    }
    ~TextureFile() { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }
    TextureFile(const TextureFile&) = delete;
    TextureFile& operator=(const TextureFile&) = delete;

    wxString folder;
    wxString path;
};
