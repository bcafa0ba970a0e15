// Writing a scene to a file in the format its extension names, and learning what of the scene
// the format left out.
#pragma once

#include <string>
#include <vector>

#include <osg/Node>
#include <wx/string.h>

// What writing a scene file came to.
struct SceneFileReport {
    // The writer said it succeeded.
    bool written = false;
    // The kinds of parts the writer told it could not write, each once.
    std::vector<std::string> leftOut;
    // Written, yet the file holds nothing.
    bool empty = false;
};

// Writes the scene with the scene library's writer for the path's extension and its global
// options. The compact form (".ive") gets the scene with its loose drawables in geodes, so that
// it holds what the text form holds; the scene itself is not changed.
SceneFileReport WriteSceneFile(osg::Node& scene, const wxString& path);
