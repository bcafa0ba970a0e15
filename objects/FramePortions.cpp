// Counting a frame's corners into portions and flushing the renderer between them.
#include "objects/FramePortions.h"

#include <osg/Geometry>
#include <osg/RenderInfo>

// Adds to the running count and reports a full portion at the corner that reaches the limit. Send
// relies on the count being below the limit between calls, as its unsigned subtraction for the
// room left would wrap otherwise.
bool FramePortion::Count(unsigned int corners) {
    m_sent += corners;
    if (m_sent < m_cornersPerPortion)
        return false;
    // The excess is dropped, not carried over: 4,194,000 corners plus 1,200 pass 4,194,304 by 896,
    // yet the next portion starts at 0.
    m_sent = 0;
    return true;
}

FramePortion& CurrentFramePortion() {
    // One count serves all draws, so a portion begun by one continues in the next.
    static FramePortion portion(1u << 22);
    return portion;
}

void DrawInPortions(const osg::DrawArrays& run, unsigned int weight) {
    CurrentFramePortion().Send(
        run.getMode(), static_cast<unsigned int>(run.getCount()), weight,
        [&run](unsigned int first, unsigned int count) {
            // Send counts pieces from 0, so the run's own start is added.
            glDrawArrays(run.getMode(), run.getFirst() + static_cast<GLint>(first),
                         static_cast<GLsizei>(count));
        },
        [] { glFlush(); });
}

void DrawInPortions(const osg::DrawElementsUInt& run, unsigned int weight) {
    CurrentFramePortion().Send(
        run.getMode(), static_cast<unsigned int>(run.size()), weight,
        [&run](unsigned int first, unsigned int count) {
            // The offset is in indices, not bytes.
            glDrawElements(run.getMode(), static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           static_cast<const GLuint*>(run.getDataPointer()) + first);
        },
        [] { glFlush(); });
}

namespace {

class CountingDraw : public osg::Drawable::DrawCallback {
public:
    void drawImplementation(osg::RenderInfo& renderInfo,
                            const osg::Drawable* drawable) const override {
        drawable->drawImplementation(renderInfo);
        const osg::Geometry* geometry = drawable->asGeometry();
        if (!geometry)
            return;
        unsigned int corners = 0;
        for (const auto& set : geometry->getPrimitiveSetList())
            corners += set->getNumIndices();
        // Counted after the draw, so the flush includes this drawable.
        if (CurrentFramePortion().Count(corners))
            glFlush();
    }
};

} // namespace

osg::Drawable::DrawCallback* PortionCountingDraw() {
    // The static reference keeps the callback alive when drawables release theirs.
    static const osg::ref_ptr<osg::Drawable::DrawCallback> callback = new CountingDraw;
    return callback.get();
}
