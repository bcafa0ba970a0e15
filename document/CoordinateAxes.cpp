// The coordinate system's geode: the axes, their letters and their ticks.
#include "document/CoordinateAxes.h"

#include <algorithm>
#include <cmath>

#include <osg/Material>
#include <osgText/Text>
#include <wx/string.h>

#include "objects/LabelBatch.h"
#include "objects/ObjectFiles.h"
#include "objects/ShapeNodes.h"

namespace {

// How each axis looks: shapes stand along z before they are turned onto the axis.
struct AxisLook {
    const char* letter;
    osg::Vec3d unit;
    osg::Vec4f color;
    osg::Quat cylinderRotation;
    osg::Quat coneRotation;
    osg::Quat tickRotation;
};

const osg::Vec3d XAxis(1, 0, 0), YAxis(0, 1, 0), ZAxis(0, 0, 1);
const AxisLook Axes[3] = {
    {"X", XAxis, {1, 0, 0, 1}, {osg::PI_2, YAxis}, {osg::PI_2, YAxis}, {}},
    {"Y", YAxis, {0, 1, 0, 1}, {osg::PI_2, XAxis}, {-osg::PI_2, XAxis}, {}},
    {"Z", ZAxis, {0, 0, 1, 1}, {}, {}, {osg::PI_2, XAxis}},
};

// Cones keep the colour a drawable has unless one is set.
const osg::Vec4f ShapeDefaultColor(1, 1, 1, 1);

osg::ref_ptr<osg::Geode> NewAxesGeode() {
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    osg::ref_ptr<osg::Material> material = new osg::Material;
    material->setColorMode(osg::Material::AMBIENT_AND_DIFFUSE);
    material->setAmbient(osg::Material::FRONT_AND_BACK, osg::Vec4f(1, 0, 0, 1));
    material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4f(1, 0, 0, 1));
    material->setShininess(osg::Material::FRONT_AND_BACK, 0.0f);
    geode->getOrCreateStateSet()->setAttributeAndModes(material.get(), osg::StateAttribute::ON);
    return geode;
}

osg::ref_ptr<osg::ShapeDrawable> Cylinder(const osg::Vec3d& centre, double radius, double height,
                                          const osg::Quat& rotation, const osg::Vec4f& color) {
    osg::ref_ptr<osg::Cylinder> shape = new osg::Cylinder(centre, radius, height);
    shape->setRotation(rotation);
    return MakeShapeDrawable(shape.get(), color);
}

osg::ref_ptr<osg::ShapeDrawable> Cone(const osg::Vec3d& centre, double radius, double height,
                                      const osg::Quat& rotation) {
    osg::ref_ptr<osg::Cone> shape = new osg::Cone(centre, radius, height);
    shape->setRotation(rotation);
    return MakeShapeDrawable(shape.get(), ShapeDefaultColor);
}

osg::ref_ptr<osgText::Text> Text(const wxString& text, const osg::Vec3d& position, double height,
                                 osg::ref_ptr<osgText::Text> drawable = new osgText::Text) {
    drawable->setFont(LabelFont());
    drawable->setCharacterSize(height, 1.0f);
    drawable->setAutoRotateToScreen(true);
    drawable->setPosition(position);
    drawable->setText(text.utf8_string(), osgText::String::ENCODING_UTF8);
    return drawable;
}

// The sized system's texts are sharper and outlined in black, as the labels are; the label batch
// draws them with the labels.
osg::ref_ptr<osgText::Text> OutlinedText(const wxString& text, const osg::Vec3d& position,
                                         double height) {
    osg::ref_ptr<osgText::Text> drawable = Text(text, position, height, new BatchedText);
    drawable->setFontResolution(40, 40);
    drawable->setBackdropType(osgText::Text::OUTLINE);
    drawable->setBackdropColor(osg::Vec4f(0, 0, 0, 1));
    return drawable;
}

// The ticks of one axis: min, min + step, ... below max. They are counted before anything is
// built, and each value is computed from its index rather than summed, so a step too small to
// advance cannot loop, rounding cannot add a tick at the maximum, and a huge box or a tiny step
// gets at most MaxTicksPerAxis ticks (the step widened to a multiple of itself).
std::vector<double> TickValues(double min, double max, double step) {
    if (!(max > min))
        return {};
    // The number of ticks is ceil(span / step), without the one that rounding would put at max.
    auto count = [&](double ratio) { return std::ceil(ratio - 1e-9 * ratio); };
    double ticks = count((max - min) / step);
    if (!(ticks <= MaxTicksPerAxis)) {
        const double stride = std::ceil(ticks / MaxTicksPerAxis);
        step = std::isfinite(stride) ? step * stride : (max - min) / MaxTicksPerAxis;
        ticks = std::min<double>(count((max - min) / step), MaxTicksPerAxis);
    }
    std::vector<double> values;
    for (int i = 0; i < static_cast<int>(ticks); ++i) {
        const double value = min + i * step;
        // A value that misses a whole number only by rounding is that number (and 0, not -0).
        const double whole = std::round(value) + 0.0;
        values.push_back(
            std::fabs(value - whole) <= 1e-9 * std::max(1.0, std::fabs(value)) ? whole : value);
    }
    return values;
}

wxString TickText(double value) {
    return wxString::Format(std::floor(value) == value ? "%3.0f" : "%3.1f", value);
}

} // namespace

osg::ref_ptr<osg::Geode> BuildInitialAxes() {
    osg::ref_ptr<osg::Geode> geode = NewAxesGeode();
    for (const AxisLook& axis : Axes) {
        osg::Vec4f color = axis.color;
        color.a() = 0.5f;
        geode->addDrawable(Cylinder(osg::Vec3d(), 0.01, 20.0, axis.cylinderRotation, color));
    }
    for (const AxisLook& axis : Axes)
        geode->addDrawable(Text(axis.letter, axis.unit * 10.8, 1.0));
    for (int n = -10; n < 10; ++n) {
        osg::ref_ptr<osgText::Text> number = Text(wxString::Format("%d", n), XAxis * n, 0.3);
        geode->addDrawable(number.get());
        for (const osg::Vec3d& unit : {YAxis, ZAxis}) {
            osg::ref_ptr<osgText::Text> copy =
                new osgText::Text(*number, osg::CopyOp::SHALLOW_COPY);
            copy->setPosition(unit * n);
            geode->addDrawable(copy.get());
        }
    }
    for (const AxisLook& axis : Axes)
        geode->addDrawable(Cone(axis.unit * 10.0, 0.5, 1.0, axis.coneRotation));
    return geode;
}

osg::ref_ptr<osg::Geode> BuildAxes(const AxesBox& box, double step) {
    step = std::fabs(step);
    if (step == 0.0 || !std::isfinite(step))
        step = 1.0;
    const osg::Vec3d span = box.max - box.min;
    const float length = std::max({float(span.x()), float(span.y()), float(span.z())});
    const double radius = length / 1000.0;
    const double letterHeight = length / 20.0;
    const double numberHeight = length / 40.0;
    const double letterDistance = 0.8 * length / 20.0;

    osg::ref_ptr<osg::Geode> geode = NewAxesGeode();
    for (int i = 0; i < 3; ++i) {
        const AxisLook& axis = Axes[i];
        const osg::Vec3d centre = axis.unit * ((box.min[i] + box.max[i]) * 0.5);
        geode->addDrawable(Cylinder(centre, radius, span[i], axis.cylinderRotation, axis.color));
    }
    for (int i = 0; i < 3; ++i) {
        const AxisLook& axis = Axes[i];
        geode->addDrawable(
            OutlinedText(axis.letter, axis.unit * (box.max[i] + letterDistance), letterHeight));
    }
    for (int i = 0; i < 3; ++i) {
        const AxisLook& axis = Axes[i];
        for (double value : TickValues(box.min[i], box.max[i], step)) {
            osg::ref_ptr<osgText::Text> number =
                OutlinedText(TickText(value), axis.unit * value, numberHeight);
            number->setAlignment(osgText::Text::CENTER_BOTTOM);
            geode->addDrawable(number.get());
            if (value != 0.0)
                geode->addDrawable(
                    Cylinder(axis.unit * value, radius, 4 * radius, axis.tickRotation, axis.color));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const AxisLook& axis = Axes[i];
        geode->addDrawable(
            Cone(axis.unit * box.max[i], length / 40.0, letterHeight, axis.coneRotation));
    }
    return geode;
}
