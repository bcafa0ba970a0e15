// What the batches that draw many objects' pieces together (labels, markers) share: the pass a
// batch's cull opens, which the pieces culled after it in the same stage add to, and colours a
// byte per channel.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <osg/Array>
#include <osg/Geometry>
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

// Whether a piece's visit ends with the visitor passing it by or its batch taking it; else the
// piece is visited as a drawable of the library.
template <class Batch, class Piece> bool PassedByOrTaken(Piece& piece, osg::NodeVisitor& visitor) {
    if (!visitor.validNodeMask(piece))
        return true;
    osgUtil::CullVisitor* cull = visitor.asCullVisitor();
    return cull && Batch::Take(piece, *cull);
}

// Which of the pieces a batch built last stay, when this cull's entries are those pieces in their
// order with some left out (as after a deletion): one mark per built piece. None when fewer did
// not leave, or when an entry is not the next built piece that stays (it came, moved or changed).
template <class Built, class Entry, class Same>
std::optional<std::vector<bool>> StayingInOrder(const std::vector<Built>& built,
                                                const std::vector<Entry>& entries, Same same) {
    if (entries.size() >= built.size())
        return std::nullopt;
    std::vector<bool> stays(built.size(), false);
    size_t next = 0;
    for (const Entry& entry : entries) {
        while (next < built.size() && !same(built[next], entry))
            ++next;
        if (next == built.size())
            return std::nullopt;
        stays[next++] = true;
    }
    return stays;
}

// A batch stands in front of the scene it draws pieces of: its cull opens the pass, and the cull
// of each piece in view adds an entry to it. It is never culled or counted in a bound itself; the
// pieces are. Its draw brings its arrays up to the entries once after each cull.
template <class Batch, class Entry> class PassBatch : public osg::Geometry {
public:
    void accept(osg::NodeVisitor& visitor) override {
        if (osgUtil::CullVisitor* cull = visitor.asCullVisitor()) {
            m_entries.clear();
            m_modelView = cull->getModelViewMatrix();
            m_checked = false;
            BatchPass<Batch>::Open(static_cast<Batch&>(*this), *cull);
        }
        osg::Geometry::accept(visitor);
    }
    osg::BoundingBox computeBoundingBox() const override { return osg::BoundingBox(); }
    // The pieces taken in the last cull may have left the scene since, and a piece that drew
    // itself elsewhere (another camera) holds objects of the context: they are let go with the
    // batch's own, as the scene's are, before the context goes.
    void releaseGLObjects(osg::State* state = nullptr) const override {
        osg::Geometry::releaseGLObjects(state);
        for (const Entry& entry : m_entries)
            entry.piece->releaseGLObjects(state);
    }

protected:
    // Whether the cull leaves the piece out of view; a piece in view widens the depth range fitted
    // to the scene as its own drawing would have.
    static bool OutOfView(const osg::Drawable& piece, osgUtil::CullVisitor& cull) {
        const osg::BoundingBox& box = piece.getBoundingBox();
        if (piece.isCullingActive() && cull.isCulled(box))
            return true;
        if (cull.getComputeNearFarMode() != osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR &&
            box.valid())
            cull.updateCalculatedNearFar(*cull.getModelViewMatrix(), box);
        return false;
    }

    std::vector<Entry> m_entries;
    // The frame the batch stands in, where its cull found it.
    osg::ref_ptr<const osg::RefMatrix> m_modelView;
    // Set at the first draw after a cull, once the arrays stand as the entries taken ask.
    mutable bool m_checked = false;
};

template <class T> osg::Array* AsArray(const osg::ref_ptr<T>& array) { return array.get(); }

// A colour channel as the frame buffer holds it.
inline unsigned char ChannelByte(float channel) {
    return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
inline osg::Vec4ub ColorBytes(const osg::Vec4& color) {
    return {ChannelByte(color.r()), ChannelByte(color.g()), ChannelByte(color.b()),
            ChannelByte(color.a())};
}
