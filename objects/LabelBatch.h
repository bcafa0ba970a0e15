// LabelBatch: the object labels (and the sized coordinate system's outlined texts) that a frame's
// cull found in view, drawn together in one draw call per glyph texture and font resolution
// instead of one text drawing (two draw calls and a matrix of its own) per label. Each label stays
// a text of the scene library in its object's group, so picking, writing the scene and the text's
// layout are the library's own; only its drawing comes here.
#pragma once

#include <vector>

#include <osg/Geometry>
#include <osg/Texture>
#include <osg/Uniform>
#include <osgText/Text>

#include "objects/BatchPass.h"

// A label text that hands itself to the label batch of the frame whose cull reaches it, and draws
// itself where no batch draws (under the heads-up camera, in a shadow map, in a scene without a
// batch).
class BatchedText : public osgText::Text {
public:
    using osgText::Text::accept;
    void accept(osg::NodeVisitor& visitor) override;
    // Renewed at each layout of the text (its characters, font or size), so that a batch sees when
    // its glyphs changed; its place and colours the batch compares itself. Drawn from one count for
    // all texts, so that a text made where a deleted one stood is not taken for it.
    unsigned long long Version() const { return m_version; }
    // The settings made between the two calls choose the text's state set once, at the release:
    // the library builds it anew at each of them, and a label is made with many.
    void HoldStateSet() { m_stateSetHeld = true; }
    void ReleaseStateSet();

protected:
    void computeGlyphRepresentation() override;
    void assignStateSet() override;
    // The library's state set for the text's look, found once per look: the library finds it
    // again for every text by writing each setting of the look into a string.
    osg::StateSet* createStateSet() override;

private:
    unsigned long long m_version = 0;
    bool m_stateSetHeld = false;
};

// A label taken in a cull, and where it stood.
struct LabelEntry {
    osg::ref_ptr<BatchedText> piece;
    osg::ref_ptr<const osg::RefMatrix> modelView;
};

class LabelBatch : public PassBatch<LabelBatch, LabelEntry> {
public:
    LabelBatch();

    void drawImplementation(osg::RenderInfo& renderInfo) const override;

    // Takes the text into the batch of the cull's pass; false when no batch draws in the stage
    // the cull is in, and the text must draw itself.
    static bool Take(BatchedText& text, osgUtil::CullVisitor& cull);

    // Labels taken in the last cull.
    size_t LabelCount() const { return m_entries.size(); }

private:
    // What the glyphs were built from, per label: while it stays, so do they.
    struct Built {
        BatchedText* text;
        unsigned long long version;
        osg::Vec3 anchor;
        osg::Vec4 color;
        osg::Vec4 outline;
    };
    enum class Change { None, Places, Glyphs };
    // The glyphs of one texture whose outlines reach as far: texts of one font resolution.
    struct Range {
        osg::ref_ptr<osg::Texture> texture;
        osg::ref_ptr<osg::Uniform> outlineStep;
        osg::ref_ptr<osg::DrawArrays> quads;
    };

    // How the labels taken differ from those the glyphs were built from: not at all, in their
    // places or colours only, or in which labels or glyphs there are. Notes them as they are now,
    // and which were moved or coloured.
    Change TakeBuiltState() const;
    // When the labels taken are those built but some that left, in the same order and with the
    // same glyphs, takes the glyph corners of those that left out of the arrays.
    void DropLabelsGone() const;
    void Rebuild() const;
    void Repaint() const;
    void AppendGlyphs(unsigned int index, osgText::GlyphTexture* texture) const;

    mutable std::vector<Built> m_built;
    mutable std::vector<bool> m_repainted;
    // The label each glyph corner belongs to.
    mutable std::vector<unsigned int> m_vertexLabels;
    mutable std::vector<Range> m_ranges;
    osg::ref_ptr<osg::Vec3Array> m_anchors;
    osg::ref_ptr<osg::Vec2Array> m_texCoords;
    osg::ref_ptr<osg::Vec2Array> m_offsets;
    // A byte per channel, as the frame buffer holds them; the outline's alpha is not drawn.
    osg::ref_ptr<osg::Vec4ubArray> m_colors;
    osg::ref_ptr<osg::Vec3ubArray> m_outlineColors;
};
