// State sets and render attributes that many objects of the same look share.
#include "objects/SharedStateSets.h"

#include <vector>

#include <osg/CullFace>

namespace {

// Whether the two state sets draw alike; the library's comparison leaves out the render bin.
bool DrawsLike(const osg::StateSet& a, const osg::StateSet& b) {
    return a.compare(b, true) == 0 && a.getRenderingHint() == b.getRenderingHint() &&
           a.getRenderBinMode() == b.getRenderBinMode() && a.getBinNumber() == b.getBinNumber() &&
           a.getBinName() == b.getBinName() && a.getNestRenderBins() == b.getNestRenderBins();
}

} // namespace

osg::StateSet* SharedStateSetLike(const osg::StateSet& own) {
    // Kept to the end of the program on purpose: the state sets must outlive every node that
    // uses them, and the library's own caches are gone by the time static objects are destroyed.
    static auto* shared = new std::vector<osg::ref_ptr<osg::StateSet>>;
    for (osg::ref_ptr<osg::StateSet>& entry : *shared) {
        if (!DrawsLike(*entry, own))
            continue;
        if (entry->getNumParents() >= MaxUsersPerSharedStateSet)
            entry = new osg::StateSet(own, osg::CopyOp::SHALLOW_COPY);
        return entry.get();
    }
    shared->push_back(new osg::StateSet(own, osg::CopyOp::SHALLOW_COPY));
    return shared->back().get();
}

osg::StateAttribute* SharedBackFaceCulling() {
    return SharedAttribute([] { return new osg::CullFace(osg::CullFace::BACK); });
}
