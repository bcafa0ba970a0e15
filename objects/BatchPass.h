// What the batches that draw many objects' pieces together (labels, markers) share: the pass a
// batch's cull opens, which the pieces culled after it in the same stage add to.
#pragma once

#include <osg/Array>
#include <osg/observer_ptr>
#include <osgUtil/CullVisitor>
#include <osgUtil/RenderStage>
#include <osgUtil/StateGraph>

// The batch whose cull opened the current pass, where that cull stood, and the state it stood in
// there; observed, so that a visitor or stage made later at the address of one gone is not taken
// for it. One pass per kind of batch.
template <class Batch> struct BatchPass {
    osg::observer_ptr<Batch> batch;
    osg::observer_ptr<osgUtil::CullVisitor> cull;
    osg::observer_ptr<osgUtil::RenderStage> stage;
    const osgUtil::StateGraph* state = nullptr;

    static BatchPass& Current() {
        static BatchPass pass;
        return pass;
    }
    static void Open(Batch& batch, osgUtil::CullVisitor& cull) {
        Current() = {&batch, &cull, cull.getCurrentRenderStage(), cull.getCurrentStateGraph()};
    }
    // Whether a batch draws what this cull finds where it stands now.
    bool Holds(osgUtil::CullVisitor& visitor) const {
        return batch.valid() && cull.get() == &visitor &&
               stage.get() == visitor.getCurrentRenderStage();
    }
    // A batch's draw ends its pass: a later cull that passes no batch leaves its pieces to draw
    // themselves.
    static void Close(const Batch& drawn) {
        if (Current().batch.get() == &drawn)
            Current() = BatchPass();
    }
};

template <class T> osg::Array* AsArray(const osg::ref_ptr<T>& array) { return array.get(); }
