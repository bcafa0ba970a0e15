// The scene copied with its loose drawables put into geodes, for the compact writer.
#include "document/CompactSceneCopy.h"

#include <unordered_map>

#include <osg/Geode>

namespace {

class DrawablesInGeodes {
public:
    // The node standing for the node in the copy: the node itself where nothing below it changes.
    // Only a node with several parents can be met again; it gets one stand-in for all of them.
    osg::ref_ptr<osg::Node> For(osg::Node& node) {
        if (node.getNumParents() < 2)
            return Make(node);
        auto known = m_shared.find(&node);
        if (known != m_shared.end())
            return known->second;
        osg::ref_ptr<osg::Node> standIn = Make(node);
        m_shared.emplace(&node, standIn);
        return standIn;
    }

private:
    osg::ref_ptr<osg::Node> Make(osg::Node& node) {
        // Geodes are not entered, so a drawable met here hangs under some other group.
        if (osg::Drawable* drawable = node.asDrawable())
            return InGeode(*drawable);
        osg::Group* group = node.asGroup();
        if (!group || node.asGeode())
            return &node;
        osg::ref_ptr<osg::Group> copy;
        for (unsigned int i = 0; i < group->getNumChildren(); ++i) {
            osg::ref_ptr<osg::Node> standIn = For(*group->getChild(i));
            if (standIn == group->getChild(i))
                continue;
            // The shallow copy holds the same children; replacing one in its place keeps what a
            // switch or a level of detail keeps for it.
            if (!copy)
                copy = static_cast<osg::Group*>(group->clone(osg::CopyOp::SHALLOW_COPY));
            copy->setChild(i, standIn.get());
        }
        return copy ? osg::ref_ptr<osg::Node>(copy) : osg::ref_ptr<osg::Node>(&node);
    }

    // The geode is seen where the drawable is: a label left out of frames stays left out.
    static osg::ref_ptr<osg::Node> InGeode(osg::Drawable& drawable) {
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->setNodeMask(drawable.getNodeMask());
        geode->addDrawable(&drawable);
        return geode;
    }

    std::unordered_map<osg::Node*, osg::ref_ptr<osg::Node>> m_shared;
};

} // namespace

osg::ref_ptr<osg::Node> CopyWithDrawablesInGeodes(osg::Node& scene) {
    DrawablesInGeodes copy;
    return copy.For(scene);
}
