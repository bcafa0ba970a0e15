// KynSchieberegler: the overlay pieces (plate, bar, knob and value text) and how they follow the
// slider's place and knob.
#include <osg/Geode>

#include "objects/ObjectFiles.h"
#include "terms/KynSchieberegler.h"

namespace {

constexpr float PlateWidth = 150.0f;
constexpr float PlateHeight = 100.0f;
// Measured from the plate's lower left corner. Its x must equal that of PlateMiddle, which
// SetPosition subtracts to turn a mouse place into a knob position; otherwise the knob would jump
// when dragged.
const osg::Vec3f BarMiddle(75.0f, 10.0f, 0.0f);
const osg::Vec3f ValueTextOffset(15.0f, 50.0f, 0.0f);
const osg::Vec4f PlateColor(0.51f, 0.51f, 0.51f, 1.0f);
const osg::Vec4f KnobColor(0.0f, 0.11f, 0.9f, 1.0f);
constexpr float BarRadius = 1.1f;
constexpr float BarLength = 145.0f;
constexpr float ValueTextSize = 30.0f;

} // namespace

// Update calls this outside batch mode, possibly before Realize has made the pieces; the plate's
// geometry stands for all of them in the check.
void KynSchieberegler::PlacePieces() {
    if (!m_plateGeometry.valid())
        return;
    const osg::Vec3f c = OverlayPixel(m_state->position);
    m_overlayText->setPosition(c + ValueTextOffset);
    m_barShape->setCenter(c + BarMiddle);
    // With the corner at x = 200 and a knob position of 35, the knob's centre lies at 200 + 75 +
    // 35 = 310.
    m_knobShape->setCenter(c + BarMiddle + osg::Vec3f(static_cast<float>(m_knobPosition), 0, 0));
    (*m_plateVertices)[0] = c;
    (*m_plateVertices)[1] = c + osg::Vec3f(PlateWidth, 0.0f, 0.0f);
    (*m_plateVertices)[2] = c + osg::Vec3f(PlateWidth, PlateHeight, 0.0f);
    (*m_plateVertices)[3] = c + osg::Vec3f(0.0f, PlateHeight, 0.0f);
    m_plateVertices->dirty();
    // A shape drawable is geometry made from its shape: it moves only when built again.
    m_barDrawable->build();
    m_knobDrawable->build();
    // Bounds are cached, so without this culling would go by the old place.
    m_plateGeometry->dirtyBound();
    m_barDrawable->dirtyBound();
    m_knobDrawable->dirtyBound();
    ShowText(*m_overlayText, m_displayText);
}

void KynSchieberegler::Realize() {
    // Comes first because PlacePieces shows the text and ExportPoint reads the value set here.
    ComputeSliderValue();

    // One colour for the whole plate (bound overall: the scene graph has no per-primitive
    // colours any more).
    m_plateGeometry = new osg::Geometry;
    m_plateVertices = new osg::Vec3Array(4);
    m_plateGeometry->setVertexArray(m_plateVertices.get());
    osg::ref_ptr<osg::Vec4Array> plateColors = new osg::Vec4Array(1);
    (*plateColors)[0] = PlateColor;
    m_plateGeometry->setColorArray(plateColors.get(), osg::Array::BIND_OVERALL);
    m_plateGeometry->addPrimitiveSet(new osg::DrawArrays(osg::PrimitiveSet::QUADS, 0, 4));
    // The corners are rewritten on each move; a compiled display list would keep drawing the old
    // ones.
    m_plateGeometry->setUseDisplayList(false);

    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(0.5f);

    m_barShape = new osg::Cylinder(osg::Vec3f(), BarRadius, BarLength);
    // A cylinder's axis is z at first; the quarter turn about y lays it along x, the way the knob
    // travels.
    m_barShape->setRotation(osg::Quat(osg::PI_2, osg::Vec3f(0.0f, 1.0f, 0.0f)));
    m_barDrawable = new osg::ShapeDrawable(m_barShape.get(), hints.get());
    m_barDrawable->setColor(m_color);
    m_barDrawable->setUseDisplayList(false);

    m_knobShape = new osg::Box(osg::Vec3f(), 18.0f, 15.0f, 0.003f);
    m_knobDrawable = new osg::ShapeDrawable(m_knobShape.get(), hints.get());
    m_knobDrawable->setColor(KnobColor);
    m_knobDrawable->setUseDisplayList(false);

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    m_hudNode = geode;
    m_stateSet = geode->getOrCreateStateSet();
    OwnStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    OwnStateSet()->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    // Without a depth test later drawing covers earlier, so the plate goes in first.
    geode->addDrawable(m_plateGeometry.get());
    geode->addDrawable(m_barDrawable.get());
    geode->addDrawable(m_knobDrawable.get());

    m_overlayText = new osgText::Text;
    m_overlayText->setFont(LabelFont());
    m_overlayText->setCharacterSize(ValueTextSize);
    geode->addDrawable(m_overlayText.get());
    // Needs every piece above, the text included, since it uses them unchecked.
    PlacePieces();

    m_shapeNode = geode;
    m_sceneNode = geode;
    m_ownGroup = new osg::Group;
    AddToObjectTree();
    m_exportPoints.push_back(ExportPoint());
}
