// ObjectTexture: the image an object is textured with and how it lies on the object: the file,
// the texture coordinates of the corners and their repeat counts, and what the object's next
// update must apply.
#pragma once

#include <osg/Array>
#include <osg/StateSet>
#include <wx/string.h>

class ObjectTexture {
public:
    // Image file; empty = none.
    wxString file;
    // One (s, t) pair per textured corner; the flat objects fill it.
    osg::ref_ptr<osg::Vec2Array> coords = new osg::Vec2Array;
    int repeatX = 1;
    int repeatY = 1;
    int wrap = 0x2901; // GL_REPEAT
    // Set when the image or the coordinates changed; the flat objects apply them at their next
    // update and clear the flag.
    bool pending = false;
    bool coordsPending = false;

    // Takes the file and sets its image into the state set (when there is one); a bare name that
    // is not found is looked for in the texture folder, and an empty name switches texturing
    // off.
    void Load(const wxString& name, osg::StateSet* stateSet);
    // The repeat counts, applied to the coordinates at the next update.
    void SetRepeat(int x, int y) {
        repeatX = x;
        repeatY = y;
        coordsPending = true;
    }
};
