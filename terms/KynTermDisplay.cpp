// KynTerm: the text in the overlay or in the 3D scene, its place and size, dragging it, showing
// and hiding it by the hidden and defined flags, and the term's line in the object tree.
#include <osg/Geode>
#include <wx/intl.h>

#include "objects/Globals.h"
#include "objects/ObjectFiles.h"
#include "objects/ObjectLabel.h"
#include "objects/ShapeNodes.h"
#include "terms/KynTerm.h"

namespace {

constexpr float PixelsPerUnit = 30.0f;
const osg::Vec3f OverlayOrigin(150.0f, 800.0f, 0.0f);

// The overlay text is drawn larger than the 3D text of the same font size.
float OverlayCharacterSize(int fontSize) { return fontSize * 1.5f; }
float SceneCharacterSize(int fontSize) { return fontSize / 20.0f; }

} // namespace

// The position's z is dropped, since the overlay is flat: (2, -3, 5) becomes pixel (150 + 60, 800
// - 90, 0) = (210, 710, 0).
osg::Vec3f KynTerm::OverlayPixel(const osg::Vec3f& position) {
    return osg::Vec3f(OverlayOrigin.x() + PixelsPerUnit * position.x(),
                      OverlayOrigin.y() + PixelsPerUnit * position.y(), 0.0f);
}

// Undoes OverlayPixel for x and y: pixel (210, 710) gives (2, -3). The caller has to supply z
// because no pixel carries it.
osg::Vec3f KynTerm::FromOverlayPixel(const osg::Vec3f& pixel, float z) {
    return osg::Vec3f((pixel.x() - OverlayOrigin.x()) / PixelsPerUnit,
                      (pixel.y() - OverlayOrigin.y()) / PixelsPerUnit, z);
}

// The answer follows m_displayHUD at the moment of the call, so after the flag flips, the node
// shown before can no longer be reached through here. It is null until BuildNodes has run, which
// SetNodeShown tolerates.
osg::Node* KynTerm::ShownNode() const { return m_displayHUD ? m_hudNode.get() : m_sceneNode.get(); }

void KynTerm::SetNodeShown(osg::Node* node, bool shown) {
    if (node)
        node->setNodeMask(shown ? ~0u : 0u);
}

void KynTerm::SetShownNodeMask(bool shown) { SetNodeShown(ShownNode(), shown); }

void KynTerm::ShowText(osgText::Text& text, const wxString& value) {
    text.setText(value.utf8_string(), osgText::String::ENCODING_UTF8);
}

// Both texts are built whatever the display mode, so switching later only changes node masks. The
// display text, position, colour and font size are read here and must be set beforehand.
void KynTerm::BuildNodes() {
    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    OwnStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
    osg::ref_ptr<osg::Geode> textGeode = new osg::Geode;
    textGeode->setStateSet(OwnStateSet());
    osg::ref_ptr<osg::Geode> overlayGeode = new osg::Geode;
    // Both geodes share one state set, so the render bin that RefreshNodes chooses for a new alpha
    // reaches both texts.
    overlayGeode->setStateSet(OwnStateSet());

    m_overlayText = new osgText::Text;
    m_overlayText->setMaximumWidth(800.0f);
    ShowText(*m_overlayText, m_displayText);
    m_overlayText->setFont(LabelFont());
    m_overlayText->setFontResolution(40, 40);
    m_overlayText->setCharacterSize(OverlayCharacterSize(m_fontSize), 1.0f);
    m_overlayText->setBackdropType(osgText::Text::OUTLINE);
    m_overlayText->setBackdropColor(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    m_overlayText->setPosition(OverlayPixel(m_state->position));
    ShareTextStateSet(*m_overlayText);
    overlayGeode->addDrawable(m_overlayText.get());

    m_sceneText = new osgText::Text;
    ShowText(*m_sceneText, m_displayText);
    m_sceneText->setFont(LabelFont());
    m_sceneText->setPosition(m_state->position);
    m_sceneText->setFontResolution(40, 40);
    m_sceneText->setCharacterSize(SceneCharacterSize(m_fontSize), 1.0f);
    m_sceneText->setAutoRotateToScreen(true);
    ShareTextStateSet(*m_sceneText);
    textGeode->addDrawable(m_sceneText.get());
    m_sceneText->setColor(m_color);
    m_overlayText->setColor(m_color);

    m_shapeNode = textGeode;
    m_shadowReceiverNode = textGeode;
    OwnGroup()->addChild(textGeode.get());
    m_sceneNode = OwnGroup();
    m_hudNode = overlayGeode;
    // Has to follow the assignment of m_sceneNode and m_hudNode: with null nodes no mask would be
    // set and both texts would stay visible. It also applies the stored hidden and defined flags.
    SetDisplayHUD(m_displayHUD);
    if (m_termKind != TermKind::TEXT_DISPLAY)
        AddToObjectTree();
}

// While a locus samples (batch mode) or the term is hidden, the picture stays as it was.
void KynTerm::RefreshNodes() {
    // m_overlayText answers for both texts here, because BuildNodes makes them together.
    if (!m_overlayText.valid() || m_state->batchMode || m_hidden)
        return;
    // The scene text is kept current in both modes, the overlay's wording and place only while the
    // overlay is in use. Switching to the overlay calls Update through SetHidden if the term is
    // visible and defined.
    if (m_displayHUD) {
        m_overlayText->setPosition(OverlayPixel(m_state->position));
        ShowText(*m_overlayText, m_displayText);
    }
    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    ShowText(*m_sceneText, m_displayText);
    m_sceneText->setPosition(m_state->position);
    m_sceneText->setColor(m_color);
    m_overlayText->setColor(m_color);
}

// A term that is itself undefined stays invisible in either place.
void KynTerm::SetDisplayHUD(bool on) {
    m_displayHUD = on;
    SetNodeShown(on ? m_sceneNode.get() : m_hudNode.get(), false);
    SetNodeShown(on ? m_hudNode.get() : OwnGroup(), m_state->ownDefined);
    // The mask just set looks only at the defined state. This call hides the new node again if the
    // term is hidden, and otherwise updates a defined term. It relies on m_displayHUD already
    // having its new value.
    SetHidden(m_hidden);
}

void KynTerm::SetFontSize(int size) {
    m_fontSize = size;
    if (m_overlayText.valid())
        m_overlayText->setCharacterSize(OverlayCharacterSize(size), 1.0f);
    if (m_sceneText.valid())
        m_sceneText->setCharacterSize(SceneCharacterSize(size), 1.0f);
}

void KynTerm::SetHidden(bool hidden) {
    // The flag is stored before Update runs, because RefreshNodes does nothing while it is set.
    // Unhiding an undefined term changes only the flag; TakeDefinedState shows the node once the
    // term becomes defined.
    m_hidden = hidden;
    if (hidden) {
        SetShownNodeMask(false);
    } else if (m_state->ownDefined) {
        SetShownNodeMask(true);
        Update();
    }
}

void KynTerm::SetNodeVisible(bool visible) {
    if (!visible)
        SetShownNodeMask(false);
    else if (m_state->ownDefined)
        SetShownNodeMask(true);
}

// Answers whether the flag really changed. The term's own flag decides visibility: setting the
// inherited flag to true does not show a term whose own flag is false.
bool KynTerm::TakeDefinedState(bool value, bool inherited) {
    if (m_state->Defined(inherited) == value)
        return false;
    m_state->SetDefined(inherited, value);
    if (!value || !m_state->ownDefined)
        SetShownNodeMask(false);
    else if (!m_hidden)
        SetShownNodeMask(true);
    if (!m_state->batchMode)
        MarkRowForRefresh();
    return true;
}

// An overlay pixel has no height, so the stored z is kept when the term is moved in the overlay.
void KynTerm::SetPosition(const osg::Vec3f& position) {
    if (m_displayHUD)
        m_state->position = FromOverlayPixel(position, m_state->position.z());
    else
        m_state->position = position;
    m_state->changed = true;
}

const osg::Vec3f& KynTerm::GetPosition() const {
    if (!m_displayHUD)
        return m_state->position;
    // The method returns a reference, so the computed pixel needs a member to live in. The next
    // call in overlay mode overwrites it; copy the result to keep it longer.
    m_overlayPixel = OverlayPixel(m_state->position);
    return m_overlayPixel;
}

wxString KynTerm::TreeItemText() const {
    return IsDefined() ? m_displayText : KynObject::TreeItemText();
}

void KynTerm::ReleaseSceneGraph() {
    KynPoint::ReleaseSceneGraph();
    m_overlayText = nullptr;
}
