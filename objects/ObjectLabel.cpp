// ObjectLabel: making, placing and hiding the label text and its anchor line, and the state sets
// the label texts share.
#include "objects/ObjectLabel.h"

#include <algorithm>
#include <vector>

#include <osg/LineStipple>

#include "objects/LabelBatch.h"
#include "objects/ObjectFiles.h"

namespace {

osg::Vec4 Opaque(const osg::Vec3d& rgb) { return osg::Vec4(rgb.x(), rgb.y(), rgb.z(), 1.0f); }

// Whether the text shows exactly these characters; compared by code point, without building
// a text.
bool Shows(const osgText::Text& label, const wxString& text) {
    const osgText::String& shown = label.getText();
    if (shown.size() != text.length())
        return false;
    auto character = text.begin();
    for (unsigned int code : shown)
        if (code != static_cast<unsigned int>((*character++).GetValue()))
            return false;
    return true;
}

void ShowText(osgText::Text& label, const wxString& text) {
    const wxString shown = ShownLabelText(text);
    if (!Shows(label, shown))
        label.setText(shown.utf8_string(), osgText::String::ENCODING_UTF8);
}

} // namespace

wxString ShownLabelText(const wxString& text) {
    if (text.length() <= MaxShownLabelLength)
        return text;
    return text.Left(MaxShownLabelLength - 1) + wxUniChar(0x2026); // an ellipsis
}

void ObjectLabel::Attach(osg::Group& group, const wxString& name, GroupUse use) {
    if (text.empty())
        text = name;
    m_group = &group;
    m_groupOfItsOwn = use == GroupUse::OfItsOwn;
}

// A hidden label is left out of frames, its group with it where the group holds nothing else,
// so that a cull does not pass through it.
void ObjectLabel::ShowInFrames(bool shown) {
    const unsigned int mask = shown ? ~0u : 0u;
    if (m_text.valid())
        m_text->setNodeMask(mask);
    if (m_groupOfItsOwn && m_group.valid())
        m_group->setNodeMask(mask);
}

void ObjectLabel::Build(const LabelPlace& place) {
    osg::ref_ptr<BatchedText> label = new BatchedText;
    m_text = label;
    label->HoldStateSet();
    m_text->setFont(LabelFont());
    m_text->setPosition(place.position);
    m_text->setCharacterSize(fontSize, 1.0f);
    m_text->setAutoRotateToScreen(true);
    m_text->setFontResolution(LabelFontResolution, LabelFontResolution);
    m_text->setBackdropType(osgText::Text::OUTLINE);
    m_text->setColor(Opaque(color));
    m_text->setBackdropColor(Opaque(outlineColor));
    ShowText(*m_text, text);
    label->ReleaseStateSet();
    ShareTextStateSet(*m_text);
    m_group->addChild(m_text.get());
    ShowInFrames(true);
    ShowAnchorLine(showAnchor, place);
    m_showing = true;
}

void ObjectLabel::BuildAnchorLine() {
    m_anchorGeometry = new osg::Geometry;
    m_anchorVertices = new osg::Vec3Array(2);
    m_anchorGeometry->setVertexArray(m_anchorVertices.get());
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(1);
    (*colors)[0].set(0.0f, 0.0f, 0.0f, 1.0f);
    m_anchorGeometry->setColorArray(colors.get(), osg::Array::BIND_OVERALL);
    m_anchorGeometry->getOrCreateStateSet()->setAttributeAndModes(new osg::LineStipple(1, 0x000F),
                                                                  osg::StateAttribute::ON);
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(1);
    (*normals)[0].set(0.0f, -1.0f, 0.0f);
    m_anchorGeometry->setNormalArray(normals.get(), osg::Array::BIND_OVERALL);
    m_anchorGeometry->addPrimitiveSet(new osg::DrawArrays(osg::PrimitiveSet::LINES, 0, 2));
    m_group->addChild(m_anchorGeometry.get());
}

// The anchor line is made the first time it shows; a hidden one is left out of frames and
// placed when it shows again.
void ObjectLabel::ShowAnchorLine(bool shown, const LabelPlace& place) {
    if (shown && !m_anchorGeometry.valid())
        BuildAnchorLine();
    if (m_anchorGeometry.valid())
        m_anchorGeometry->setNodeMask(shown ? ~0u : 0u);
    if (shown)
        PlaceAnchorLine(place);
    m_anchorShowing = shown;
}

void ObjectLabel::PlaceAnchorLine(const LabelPlace& place) {
    (*m_anchorVertices)[0] = place.position;
    (*m_anchorVertices)[1] = place.anchor;
    m_anchorVertices->dirty();
    m_anchorGeometry->dirtyBound();
}

// The text is laid out again only when its characters or size changed, and the anchor line is
// moved only while it shows.
void ObjectLabel::Refresh(const LabelPlace& place) {
    if (!m_group.valid())
        return;
    if (!m_text.valid()) {
        Build(place);
        return;
    }
    ShowText(*m_text, text);
    m_text->setPosition(place.position);
    const float size = static_cast<float>(fontSize);
    if (m_text->getCharacterHeight() != size || m_text->getCharacterAspectRatio() != 1.0f)
        m_text->setCharacterSize(size, 1.0f);
    if (m_text->getColor() != Opaque(color))
        m_text->setColor(Opaque(color));
    if (m_text->getBackdropColor() != Opaque(outlineColor))
        m_text->setBackdropColor(Opaque(outlineColor));
    ShowInFrames(true);
    ShowAnchorLine(showAnchor, place);
    m_showing = true;
}

void ObjectLabel::Hide() {
    if (m_text.valid())
        ShowText(*m_text, wxString());
    ShowInFrames(false);
    ShowAnchorLine(false, LabelPlace());
    m_showing = false;
}

// Every dependent of a dragged object comes here in every drag step: the text keeps its glyphs
// and only takes the new place.
void ObjectLabel::Move(const LabelPlace& place) {
    if (!m_showing)
        return;
    m_text->setPosition(place.position);
    if (m_anchorShowing)
        PlaceAnchorLine(place);
}

void ShareTextStateSet(osgText::Text& text) {
    struct Shared {
        osg::ref_ptr<osg::StateSet> library;
        osg::ref_ptr<osg::StateSet> shared;
    };
    // Kept to the end of the program on purpose: the state sets must outlive every text, and
    // the library's own caches are gone by the time static objects are destroyed.
    static auto* pool = new std::vector<Shared>;
    osg::StateSet* library = text.getStateSet();
    if (!library)
        return;
    auto entry = std::find_if(pool->begin(), pool->end(),
                              [library](const Shared& s) { return s.library == library; });
    if (entry == pool->end())
        entry = pool->insert(pool->end(), Shared{library, nullptr});
    // A full state set stays with its texts and goes with the last of them.
    if (!entry->shared.valid() || entry->shared->getNumParents() >= MaxTextsPerStateSet)
        entry->shared = new osg::StateSet(*library, osg::CopyOp::SHALLOW_COPY);
    text.setStateSet(entry->shared.get());
}
