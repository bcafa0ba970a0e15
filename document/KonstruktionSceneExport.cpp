// Konstruktion: writing the visible scene to a scene file, without the coordinate system, the
// overlay and hidden objects, and leaving the live scene as it was.
#include "document/Konstruktion.h"
#include "objects/FrameRefresh.h"

namespace {

// A hidden object's node taken out of one of its parents for the write, and where it stood.
struct Detached {
    osg::ref_ptr<osg::Group> parent;
    osg::ref_ptr<osg::Node> node;
    unsigned int index;
};

} // namespace

SceneFileReport Konstruktion::ExportModel(const wxString& path) {
    FlushPendingRefresh();
    SyncMovedPlaces();
    // A group that shares the scene's children: leaving nodes out of it leaves the scene alone.
    osg::ref_ptr<osg::Group> copy = new osg::Group;
    for (unsigned int i = 0; i < m_sceneGroup->getNumChildren(); ++i) {
        osg::Node* child = m_sceneGroup->getChild(i);
        if (child != m_axesGeode.get() && child != m_hudCamera.get())
            copy->addChild(child);
    }
    std::vector<Detached> detached;
    for (KynObject* object : m_objects) {
        osg::ref_ptr<osg::Node> node = object->GetSceneNode();
        if (!object->IsHidden() || !node.valid())
            continue;
        copy->removeChild(node.get());
        // Deeper down the node hangs in the live scene too: it goes back once written.
        const osg::Node::ParentList parents = node->getParents();
        for (osg::Group* parent : parents) {
            if (parent == m_sceneGroup.get())
                continue;
            const unsigned int index = parent->getChildIndex(node.get());
            parent->removeChild(index);
            detached.push_back({parent, node, index});
        }
    }
    const SceneFileReport report = WriteSceneFile(*copy, path);
    for (auto place = detached.rbegin(); place != detached.rend(); ++place)
        place->parent->insertChild(place->index, place->node.get());
    return report;
}
