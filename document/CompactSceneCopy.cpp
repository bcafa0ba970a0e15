// The scene copied with its loose drawables put into geodes, for the compact writer.
#include "document/CompactSceneCopy.h"

#include <unordered_map>

#include <osg/Geode>

namespace {

class DrawablesInGeodes {
public:
    // The node standing for the node in the copy: the node itself where nothing below it changes.
    osg::Node* For(osg::Node& node) {
        auto known = m_standIns.find(&node);
        if (known != m_standIns.end())
            return known->second.get();
        osg::ref_ptr<osg::Node> standIn = Make(node);
        m_standIns.emplace(&node, standIn);
        return standIn.get();
    }

private:
    osg::ref_ptr<osg::Node> Make(osg::Node& node) {
        // Geodes are not entered, so a drawable met here hangs under some other group.
        if (osg::Drawable* drawable = node.asDrawable())
            return InGeode(*drawable);
        osg::Group* group = node.asGroup();
        if (!group || node.asGeode())
            return &node;
        std::vector<osg::Node*> children;
        bool changed = false;
        for (unsigned int i = 0; i < group->getNumChildren(); ++i) {
            children.push_back(For(*group->getChild(i)));
            changed = changed || children.back() != group->getChild(i);
        }
        if (!changed)
            return &node;
        osg::ref_ptr<osg::Group> copy =
            static_cast<osg::Group*>(group->clone(osg::CopyOp::SHALLOW_COPY));
        copy->removeChildren(0, copy->getNumChildren());
        for (osg::Node* child : children)
            copy->addChild(child);
        return copy;
    }

    // The geode is seen where the drawable is: a label left out of frames stays left out.
    static osg::ref_ptr<osg::Node> InGeode(osg::Drawable& drawable) {
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->setNodeMask(drawable.getNodeMask());
        geode->addDrawable(&drawable);
        return geode;
    }

    std::unordered_map<osg::Node*, osg::ref_ptr<osg::Node>> m_standIns;
};

} // namespace

osg::ref_ptr<osg::Node> CopyWithDrawablesInGeodes(osg::Node& scene) {
    DrawablesInGeodes copy;
    return copy.For(scene);
}
