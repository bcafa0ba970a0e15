// What a scene file holds as the scene library reads it back: its drawables, the texts among
// them, and its bounds.
#pragma once

#include <osg/NodeVisitor>
#include <osgDB/ReadFile>
#include <osgText/TextBase>
#include <wx/string.h>

struct SceneContent {
    unsigned int drawables = 0;
    unsigned int texts = 0;
    osg::BoundingSphere bound;
};

inline SceneContent ContentOf(osg::Node& scene) {
    struct Counter : osg::NodeVisitor {
        // Parts left out of frames are in the file too.
        Counter() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) { setNodeMaskOverride(~0u); }
        void apply(osg::Drawable& drawable) override {
            ++content.drawables;
            if (dynamic_cast<osgText::TextBase*>(&drawable))
                ++content.texts;
        }
        SceneContent content;
    } counter;
    scene.accept(counter);
    counter.content.bound = scene.getBound();
    return counter.content;
}

// Nothing for a file the library cannot read.
inline SceneContent ContentOfFile(const wxString& path) {
    osg::ref_ptr<osg::Node> scene = osgDB::readNodeFile(path.utf8_string());
    return scene.valid() ? ContentOf(*scene) : SceneContent();
}
