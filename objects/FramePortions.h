// Sending a frame of many objects to the renderer in portions.
//
// Mesa's software renderer starts drawing what it was sent only when it is flushed, and keeps the
// triangles it sorted into screen tiles until it takes their storage for a later batch: a frame of
// a large construction sent in one go is drawn only once all of it was sent, and its triangles
// stay held until the next frame (tens of megabytes at 10,000 points). Flushed portion by portion,
// the renderer draws while the rest of the frame is still being sent and reuses the storage of
// the portions it has finished. Each flush costs the renderer a new batch, a fraction of a
// millisecond, so portions are large. A hardware renderer takes the flushes as hints.
//
// A portion is counted in corners of the unit shapes (a marker sphere has 1,200, a line's
// cylinder 480). A corner of a batch counts as many of them as the renderer keeps more for it:
// measured at 10,000 points, it kept about 2.5 bytes for a marker sphere's corner (most of a small
// shape's triangles face away or cover no pixel), 33 for a corner of the marker batch and 120 for
// a glyph's.
#pragma once

#include <algorithm>

#include <osg/Drawable>
#include <osg/GL>
#include <osg/PrimitiveSet>

// How much more the renderer keeps for a corner of the marker batch, and of the label batch.
constexpr unsigned int BatchedMarkerCornerWeight = 14;
constexpr unsigned int GlyphCornerWeight = 50;

class FramePortion {
public:
    explicit FramePortion(unsigned int cornersPerPortion) : m_cornersPerPortion(cornersPerPortion) {}

    // Takes corners sent into the portion; true when the portion is full and the renderer is to
    // be flushed (the next corners start a new portion).
    bool Count(unsigned int corners);

    // Sends a run of corners, each counting as `weight`, as pieces of whole primitives: calls
    // draw(first, count) for each piece and flush() after each piece that fills the portion. A
    // run of strips or fans cannot be cut and goes whole.
    template <class Draw, class Flush>
    void Send(GLenum mode, unsigned int count, unsigned int weight, Draw draw, Flush flush);

private:
    unsigned int m_cornersPerPortion;
    unsigned int m_sent = 0;
};

// The portion every frame's draws are counted in: 2^22 corners of the unit shapes, about 10 MB
// the renderer keeps.
FramePortion& CurrentFramePortion();

// Draws a primitive set whose vertex arrays are applied, without buffer objects, in pieces that
// end where the current portion fills, flushing the renderer there.
void DrawInPortions(const osg::DrawArrays& run, unsigned int weight);
void DrawInPortions(const osg::DrawElementsUInt& run, unsigned int weight);

// A draw callback for drawables drawn many times a frame (the unit shapes): draws the drawable and
// counts its corners in the current portion, flushing the renderer when it is full.
osg::Drawable::DrawCallback* PortionCountingDraw();

inline unsigned int CornersPerPrimitive(GLenum mode) {
    switch (mode) {
    case GL_POINTS:
        return 1;
    case GL_LINES:
        return 2;
    case GL_TRIANGLES:
        return 3;
    case GL_QUADS:
        return 4;
    default:
        return 0;
    }
}

template <class Draw, class Flush>
void FramePortion::Send(GLenum mode, unsigned int count, unsigned int weight, Draw draw,
                        Flush flush) {
    const unsigned int perPrimitive = CornersPerPrimitive(mode);
    if (perPrimitive == 0) {
        draw(0u, count);
        if (Count(count * weight))
            flush();
        return;
    }
    for (unsigned int first = 0; first < count;) {
        // The piece fills what the portion has room for, up to whole primitives.
        const unsigned int room = (m_cornersPerPortion - m_sent + weight - 1) / weight;
        const unsigned int piece =
            std::min(count - first, (room + perPrimitive - 1) / perPrimitive * perPrimitive);
        draw(first, piece);
        first += piece;
        if (Count(piece * weight))
            flush();
    }
}
