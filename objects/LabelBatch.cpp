// LabelBatch: taking the labels in view during the cull, and drawing their glyphs in one pass
// with the look of the scene library's outlined text.
#include "objects/LabelBatch.h"

#include <algorithm>
#include <vector>

#include <osg/Program>
#include <osg/Uniform>
#include <osgText/Font>
#include <osgText/Glyph>
#include <osgUtil/CullVisitor>

#include "objects/BatchPass.h"
#include "objects/FramePortions.h"

namespace {

// Each glyph corner lies in the plane that faces the viewer through its label's anchor, at the
// anchor's depth, scaled as the scene is: the library's text turned to the screen.
const char* const VertexShader = R"(#version 120
varying vec2 texCoord;
varying vec4 vertexColor;
varying vec4 outlineColor;
void main(void)
{
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    float scale = length(gl_ModelViewMatrix[0].xyz);
    eye.xy += gl_MultiTexCoord1.xy * scale * eye.w;
    gl_Position = gl_ProjectionMatrix * eye;
    gl_ClipVertex = eye;
    texCoord = gl_MultiTexCoord0.xy;
    vertexColor = gl_Color;
    outlineColor = gl_SecondaryColor;
}
)";

// The library's outline for grey-scale glyphs, with the outline's colour per vertex.
const char* const FragmentShader = R"(#version 120
#extension GL_ARB_texture_query_lod : enable
uniform sampler2D glyphTexture;
uniform float outlineStep;
varying vec2 texCoord;
varying vec4 vertexColor;
varying vec4 outlineColor;
void main(void)
{
    float alpha = texture2D(glyphTexture, texCoord).a;
    float delta_tc = outlineStep;
    float outline_alpha = alpha;
    vec2 origin = texCoord - vec2(delta_tc * 0.5, delta_tc * 0.5);
    float numSamples = 3.0;
    delta_tc = delta_tc / (numSamples - 1.0);
    float background_alpha = 1.0;
    for (float i = 0.0; i < numSamples; ++i)
    {
        for (float j = 0.0; j < numSamples; ++j)
        {
            float local_alpha = texture2D(glyphTexture, origin + vec2(i * delta_tc, j * delta_tc)).a;
            outline_alpha = max(outline_alpha, local_alpha);
            background_alpha = background_alpha * (1.0 - local_alpha);
        }
    }
#ifdef GL_ARB_texture_query_lod
    float mipmapLevel = textureQueryLOD(glyphTexture, texCoord).x;
    if (mipmapLevel < 1.0)
        outline_alpha = mix(1.0 - background_alpha, outline_alpha, mipmapLevel / 1.0);
#endif
    if (outline_alpha < alpha) outline_alpha = alpha;
    if (outline_alpha > 1.0) outline_alpha = 1.0;
    if (outline_alpha == 0.0) discard;
    vec4 color = mix(outlineColor, vertexColor, smoothstep(0.0, 1.0, alpha));
    color.a = vertexColor.a * smoothstep(0.0, 1.0, outline_alpha);
    if (color.a == 0.0) discard;
    gl_FragColor = color;
}
)";

osg::Program* LabelProgram() {
    static osg::ref_ptr<osg::Program> program = [] {
        osg::ref_ptr<osg::Program> made = new osg::Program;
        made->addShader(new osg::Shader(osg::Shader::VERTEX, VertexShader));
        made->addShader(new osg::Shader(osg::Shader::FRAGMENT, FragmentShader));
        return made;
    }();
    return program.get();
}

// The library's outline of the text reaches this far in the texture's coordinates: its width in
// glyph heights, over the glyph's share of the texture.
float OutlineStep(const osgText::Text& text, const osg::Texture& texture) {
    return 1.6f * text.getBackdropHorizontalOffset() * float(text.getFontWidth()) /
           float(texture.getTextureWidth());
}

osg::Vec3ub RgbBytes(const osg::Vec4& color) {
    return {ChannelByte(color.r()), ChannelByte(color.g()), ChannelByte(color.b())};
}

// The settings the library's state set of a text is made from.
struct TextLook {
    osg::ref_ptr<osgText::Font> font;
    unsigned int textureWidth;
    unsigned int fontHeight;
    osgText::Text::BackdropType backdrop;
    osg::Vec4 backdropColor;
    float backdropHorizontal;
    float backdropVertical;
    osgText::ShaderTechnique technique;

    bool operator==(const TextLook& other) const {
        return font == other.font && textureWidth == other.textureWidth &&
               fontHeight == other.fontHeight && backdrop == other.backdrop &&
               backdropColor == other.backdropColor &&
               backdropHorizontal == other.backdropHorizontal &&
               backdropVertical == other.backdropVertical && technique == other.technique;
    }
};

} // namespace

void BatchedText::accept(osg::NodeVisitor& visitor) {
    if (!PassedByOrTaken<LabelBatch>(*this, visitor))
        osg::Drawable::accept(visitor);
}

void BatchedText::ReleaseStateSet() {
    m_stateSetHeld = false;
    assignStateSet();
}

void BatchedText::assignStateSet() {
    if (!m_stateSetHeld)
        osgText::Text::assignStateSet();
}

osg::StateSet* BatchedText::createStateSet() {
    osgText::Font* font = getActiveFont();
    if (!font)
        return osgText::Text::createStateSet();
    struct Found {
        TextLook look;
        osg::ref_ptr<osg::StateSet> stateSet;
    };
    // Kept to the end of the program on purpose, as the font keeps its own.
    static auto* found = new std::vector<Found>;
    const TextLook look{font,
                        font->getTextureWidthHint(),
                        getFontHeight(),
                        getBackdropType(),
                        getBackdropColor(),
                        getBackdropHorizontalOffset(),
                        getBackdropVerticalOffset(),
                        getShaderTechnique()};
    for (const Found& entry : *found)
        if (entry.look == look)
            return entry.stateSet.get();
    osg::StateSet* stateSet = osgText::Text::createStateSet();
    if (stateSet)
        found->push_back({look, stateSet});
    return stateSet;
}

void BatchedText::computeGlyphRepresentation() {
    osgText::Text::computeGlyphRepresentation();
    static unsigned long long versions = 0;
    m_version = ++versions;
}

LabelBatch::LabelBatch()
    : m_anchors(new osg::Vec3Array), m_texCoords(new osg::Vec2Array), m_offsets(new osg::Vec2Array),
      m_colors(new osg::Vec4ubArray(osg::Array::BIND_PER_VERTEX)),
      m_outlineColors(new osg::Vec3ubArray(osg::Array::BIND_PER_VERTEX)) {
    setName("Labels");
    setDataVariance(osg::Object::DYNAMIC);
    setSupportsDisplayList(false);
    setUseDisplayList(false);
    setUseVertexBufferObjects(false);
    setCullingActive(false);
    setVertexArray(m_anchors.get());
    setColorArray(m_colors.get());
    setTexCoordArray(0, m_texCoords.get());
    setTexCoordArray(1, m_offsets.get());
    setSecondaryColorArray(m_outlineColors.get());

    osg::StateSet* state = getOrCreateStateSet();
    // After the opaque objects, which hide labels behind them, and before the transparent ones,
    // which show the labels behind them through themselves.
    state->setRenderBinDetails(osg::StateSet::TRANSPARENT_BIN - 1, "RenderBin");
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state->setMode(GL_BLEND, osg::StateAttribute::ON);
    state->setAttributeAndModes(LabelProgram());
    state->addUniform(new osg::Uniform("glyphTexture", 0));
}

bool LabelBatch::Take(BatchedText& text, osgUtil::CullVisitor& cull) {
    const BatchPass<LabelBatch>& pass = BatchPass<LabelBatch>::Current();
    if (!pass.Holds(cull))
        return false;
    // A hidden label keeps its text, empty.
    if (!text.getCoords().valid() || text.getCoords()->empty())
        return true;
    if (OutOfView(text, cull))
        return true;
    pass.batch->m_entries.push_back({&text, cull.getModelViewMatrix()});
    return true;
}

// Four corners per glyph, in the text's own order; the texture coordinates widened by the
// glyph's margin as the library's layout widens the corners.
void LabelBatch::AppendGlyphs(unsigned int index, osgText::GlyphTexture* texture) const {
    const Built& label = m_built[index];
    BatchedText& text = *label.text;
    const osg::Vec3Array* corners = text.getCoords().get();
    const auto quads = text.getTextureGlyphQuadMap().find(texture);
    if (!corners || quads == text.getTextureGlyphQuadMap().end() || !quads->second._primitives)
        return;
    const osg::DrawElements& indices = *quads->second._primitives;
    const auto& glyphs = quads->second._glyphs;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const osgText::Glyph::TextureInfo* info =
            glyphs[k]->getTextureInfo(text.getShaderTechnique());
        if (!info || 6 * k + 5 >= indices.getNumIndices())
            continue;
        const float marginS = info->texelMargin / float(info->texture->getTextureWidth());
        const float marginT = info->texelMargin / float(info->texture->getTextureHeight());
        const float s0 = info->minTexCoord.x() - marginS, s1 = info->maxTexCoord.x() + marginS;
        const float t0 = info->minTexCoord.y() - marginT, t1 = info->maxTexCoord.y() + marginT;
        const unsigned int corner[4] = {indices.index(6 * k), indices.index(6 * k + 1),
                                        indices.index(6 * k + 2), indices.index(6 * k + 5)};
        const osg::Vec2 texCoord[4] = {{s0, t1}, {s0, t0}, {s1, t0}, {s1, t1}};
        for (int c = 0; c < 4; ++c) {
            const osg::Vec3& local = (*corners)[corner[c]];
            m_anchors->push_back(label.anchor);
            m_offsets->push_back(osg::Vec2(local.x(), local.y()));
            m_texCoords->push_back(texCoord[c]);
            m_colors->push_back(ColorBytes(label.color));
            m_outlineColors->push_back(RgbBytes(label.outline));
            m_vertexLabels.push_back(index);
        }
    }
}

// The anchors in the batch's frame. A label's own frame (a transform placing it) counts; a camera
// that only turned must not count, so an anchor within rounding of the one built is that one.
LabelBatch::Change LabelBatch::TakeBuiltState() const {
    const osg::Matrixd toBatch = osg::Matrixd::inverse(*m_modelView);
    DropLabelsGone();
    const bool sameLabels = m_built.size() == m_entries.size();
    Change change = sameLabels ? Change::None : Change::Glyphs;
    m_built.resize(m_entries.size());
    m_repainted.assign(m_entries.size(), false);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const LabelEntry& entry = m_entries[i];
        osg::Vec3 anchor = entry.piece->getPosition();
        if (entry.modelView != m_modelView)
            anchor = anchor * *entry.modelView * toBatch;
        Built now{entry.piece.get(), entry.piece->Version(), anchor, entry.piece->getColor(),
                  entry.piece->getBackdropColor()};
        Built& built = m_built[i];
        if (sameLabels && (now.text != built.text || now.version != built.version))
            change = Change::Glyphs;
        const float rounding = 1e-5f * (1.0f + anchor.length());
        if ((anchor - built.anchor).length2() <= rounding * rounding)
            now.anchor = built.anchor;
        if (now.anchor != built.anchor || now.color != built.color ||
            now.outline != built.outline) {
            m_repainted[i] = true;
            if (change == Change::None)
                change = Change::Places;
        }
        built = now;
    }
    return change;
}

// A deletion takes a few labels out of many: the glyph corners of those that stay move up in the
// arrays as they are, in their order, instead of every label's glyphs being laid out again.
void LabelBatch::DropLabelsGone() const {
    const std::optional<std::vector<bool>> staying =
        StayingInOrder(m_built, m_entries, [](const Built& built, const LabelEntry& entry) {
            return built.text == entry.piece.get() && built.version == entry.piece->Version();
        });
    if (!staying)
        return;
    const std::vector<bool>& stays = *staying;
    std::vector<unsigned int> labelNow(m_built.size());
    unsigned int kept = 0;
    for (size_t label = 0; label < m_built.size(); ++label)
        if (stays[label]) {
            labelNow[label] = kept;
            m_built[kept++] = m_built[label];
        }
    m_built.resize(kept);
    // The ranges lie one after the other over all corners.
    unsigned int written = 0;
    for (const Range& range : m_ranges) {
        const unsigned int first = written;
        const unsigned int end = range.quads->getFirst() + range.quads->getCount();
        for (unsigned int v = range.quads->getFirst(); v < end; ++v) {
            if (!stays[m_vertexLabels[v]])
                continue;
            (*m_anchors)[written] = (*m_anchors)[v];
            (*m_offsets)[written] = (*m_offsets)[v];
            (*m_texCoords)[written] = (*m_texCoords)[v];
            (*m_colors)[written] = (*m_colors)[v];
            (*m_outlineColors)[written] = (*m_outlineColors)[v];
            m_vertexLabels[written++] = labelNow[m_vertexLabels[v]];
        }
        range.quads->setFirst(static_cast<GLint>(first));
        range.quads->setCount(static_cast<GLsizei>(written - first));
    }
    m_ranges.erase(std::remove_if(m_ranges.begin(), m_ranges.end(),
                                  [](const Range& range) { return range.quads->getCount() == 0; }),
                   m_ranges.end());
    m_vertexLabels.resize(written);
    for (osg::Array* array : {AsArray(m_anchors), AsArray(m_offsets), AsArray(m_texCoords),
                              AsArray(m_colors), AsArray(m_outlineColors)}) {
        array->resizeArray(written);
        array->dirty();
    }
}

// A drag moves labels without changing their glyphs: their corners take the new anchors and
// colours where they stand.
void LabelBatch::Repaint() const {
    for (size_t v = 0; v < m_vertexLabels.size(); ++v) {
        const unsigned int label = m_vertexLabels[v];
        if (!m_repainted[label])
            continue;
        (*m_anchors)[v] = m_built[label].anchor;
        (*m_colors)[v] = ColorBytes(m_built[label].color);
        (*m_outlineColors)[v] = RgbBytes(m_built[label].outline);
    }
    for (osg::Array* array : {AsArray(m_anchors), AsArray(m_colors), AsArray(m_outlineColors)})
        array->dirty();
}

void LabelBatch::Rebuild() const {
    m_anchors->clear();
    m_offsets->clear();
    m_texCoords->clear();
    m_colors->clear();
    m_outlineColors->clear();
    m_vertexLabels.clear();
    m_ranges.clear();
    // Glyphs of one texture and outline are drawn together; labels almost always share a single
    // pair, the axes' numbers another.
    using Look = std::pair<osgText::GlyphTexture*, float>;
    std::vector<Look> looks;
    // Sized first, so that a large construction's arrays hold no room to spare.
    unsigned int cornerCount = 0;
    for (const Built& label : m_built)
        for (const auto& quads : label.text->getTextureGlyphQuadMap()) {
            if (!quads.first.valid())
                continue;
            cornerCount += 4 * static_cast<unsigned int>(quads.second._glyphs.size());
            const Look look{quads.first.get(), OutlineStep(*label.text, *quads.first)};
            if (std::find(looks.begin(), looks.end(), look) == looks.end())
                looks.push_back(look);
        }
    for (osg::Array* array : {AsArray(m_anchors), AsArray(m_offsets), AsArray(m_texCoords),
                              AsArray(m_colors), AsArray(m_outlineColors)})
        array->reserveArray(cornerCount);
    m_vertexLabels.reserve(cornerCount);
    for (const auto& [texture, outlineStep] : looks) {
        const int first = static_cast<int>(m_anchors->size());
        for (unsigned int index = 0; index < m_built.size(); ++index)
            if (OutlineStep(*m_built[index].text, *texture) == outlineStep)
                AppendGlyphs(index, texture);
        const int count = static_cast<int>(m_anchors->size()) - first;
        if (count > 0)
            m_ranges.push_back({texture, new osg::Uniform("outlineStep", outlineStep),
                                new osg::DrawArrays(GL_QUADS, first, count)});
    }
    for (osg::Array* array : {AsArray(m_anchors), AsArray(m_offsets), AsArray(m_texCoords),
                              AsArray(m_colors), AsArray(m_outlineColors)})
        array->dirty();
}

// One pass that writes depth as it goes: a label behind another one drawn before it, or stacked on
// it at the same place, is left out where they overlap. (The library's text draws its colours
// without depth and then its depth, text by text.)
void LabelBatch::drawImplementation(osg::RenderInfo& renderInfo) const {
    BatchPass<LabelBatch>::Close(*this);
    if (!m_checked) {
        const Change change = TakeBuiltState();
        if (change == Change::Glyphs)
            Rebuild();
        else if (change == Change::Places)
            Repaint();
        m_checked = true;
    }
    if (m_ranges.empty())
        return;
    osg::State& state = *renderInfo.getState();
    state.getCurrentVertexArrayState()->setVertexBufferObjectSupported(false);
    drawVertexArraysImplementation(renderInfo);
    const osg::Program::PerContextProgram* program = state.getLastAppliedProgramObject();
    for (const Range& range : m_ranges) {
        if (program)
            program->apply(*range.outlineStep);
        state.applyTextureAttribute(0, range.texture.get());
        DrawInPortions(*range.quads, GlyphCornerWeight);
    }
}
