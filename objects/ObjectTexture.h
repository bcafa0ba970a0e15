// ObjectTexture: the image an object is textured with and how it lies on the object: the file,
// the texture coordinates of the corners and their repeat counts, and what the object's next
// update must apply.
#pragma once

#include <osg/Array>
#include <osg/StateSet>
#include <wx/string.h>

// One (s, t) pair per textured corner; the flat objects fill it. The array is made when it is
// first reached through `->` or `*`: most objects are never textured and keep none, and reading
// the pairs through size() and [] makes nothing.
class TexCoordPairs {
public:
    osg::Vec2Array* operator->() const { return Array(); }
    osg::Vec2Array& operator*() const { return *Array(); }
    osg::Vec2Array* Array() const {
        if (!m_array)
            m_array = new osg::Vec2Array;
        return m_array.get();
    }
    // Holds the given array itself from now on, shared with whoever else holds it.
    void Share(osg::Vec2Array* array) { m_array = array; }
    size_t size() const { return m_array ? m_array->size() : 0; }
    const osg::Vec2f& operator[](size_t i) const { return (*m_array)[i]; }

private:
    mutable osg::ref_ptr<osg::Vec2Array> m_array;
};

class ObjectTexture {
public:
    // Image file; empty = none.
    wxString file;
    TexCoordPairs coords;
    // How often the picture repeats along each side; lessons may hold fractions.
    float repeatX = 1;
    float repeatY = 1;
    int wrap = 0x2901; // GL_REPEAT
    // Set when the image or the coordinates changed; the flat objects apply them at their next
    // update and clear the flag.
    bool pending = false;
    bool coordsPending = false;

    // Takes the file and sets its image into the state set (when there is one); a name that is
    // not found is looked for in the texture folder and takes that path only where the picture is
    // there, and an empty name switches texturing off. A name holding a tag is refused with a
    // message and changes nothing.
    bool Load(const wxString& name, osg::StateSet* stateSet);
    // Sets the image taken by the last Load into a state set made after it; nothing when no file
    // was ever loaded.
    void ApplyLoaded(osg::StateSet& stateSet) const;
    // The repeat counts, applied to the coordinates at the next update.
    void SetRepeat(float x, float y) {
        repeatX = x;
        repeatY = y;
        coordsPending = true;
    }

private:
    void Apply(osg::StateSet& stateSet) const;

    bool m_loaded = false;
};
