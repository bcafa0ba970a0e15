// The cheapest scene the scene-graph library allows for a construction of points and lines: one
// marker geometry and one cylinder in vertex buffers, shared by all, a plain transform per object,
// and each shown label as a text of the same look as the view's, its state shared with the others.
#pragma once

#include <osg/AlphaFunc>
#include <osg/LightModel>
#include <osg/MatrixTransform>
#include <osg/ShapeDrawable>

#include "document/Konstruktion.h"
#include "objects/KynLine.h"
#include "objects/KynPoint.h"
#include "objects/ObjectFiles.h"
#include "objects/ObjectLabel.h"

namespace reference_scene {

// One unit shape in vertex buffers, shared by every object drawn with it.
inline osg::ref_ptr<osg::Geode> SharedShape(osg::Shape* shape, float detail) {
    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(detail);
    osg::ref_ptr<osg::ShapeDrawable> drawable = new osg::ShapeDrawable(shape, hints.get());
    drawable->setUseDisplayList(false);
    drawable->setUseVertexBufferObjects(true);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(drawable.get());
    return geode;
}

inline void AddPlaced(osg::Group& scene, osg::Node& shape, const osg::Matrix& place) {
    osg::ref_ptr<osg::MatrixTransform> transform = new osg::MatrixTransform(place);
    transform->addChild(&shape);
    scene.addChild(transform.get());
}

inline void AddLabel(osg::Group& scene, ObjectLabel& label, const osg::Vec3f& anchor) {
    if (!label.IsShowing())
        return;
    osg::ref_ptr<osgText::Text> text = new osgText::Text;
    text->setFont(LabelFont());
    text->setPosition(anchor + osg::Vec3f(label.displacement));
    text->setCharacterSize(static_cast<float>(label.fontSize), 1.0f);
    text->setAutoRotateToScreen(true);
    text->setFontResolution(80, 80);
    text->setBackdropType(osgText::Text::OUTLINE);
    text->setText(label.text.utf8_string(), osgText::String::ENCODING_UTF8);
    ShareTextStateSet(*text);
    osg::ref_ptr<osg::Geode> textGeode = new osg::Geode;
    textGeode->addDrawable(text.get());
    scene.addChild(textGeode.get());
}

} // namespace reference_scene

// Without labels, it shows what the labels' text costs a frame.
inline osg::ref_ptr<osg::Group> ReferenceScene(const Konstruktion& document,
                                               bool withLabels = true) {
    using namespace reference_scene;
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    osg::StateSet* state = scene->getOrCreateStateSet();
    auto* lightModel = new osg::LightModel;
    lightModel->setTwoSided(true);
    state->setAttributeAndModes(lightModel, osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::AlphaFunc(osg::AlphaFunc::GREATER, 0.0f),
                                osg::StateAttribute::ON);
    state->setMode(GL_BLEND, osg::StateAttribute::ON);
    state->setMode(GL_RESCALE_NORMAL, osg::StateAttribute::ON);

    osg::ref_ptr<osg::Geode> marker = SharedShape(new osg::Box(osg::Vec3f(), 2.0f), 0.5f);
    osg::ref_ptr<osg::Geode> cylinder = SharedShape(new osg::Cylinder(osg::Vec3f(), 1, 1), 1.0f);
    cylinder->getOrCreateStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    for (KynObject* object : document.GetObjects()) {
        if (auto* point = dynamic_cast<KynPoint*>(object)) {
            const float s = point->GetSize();
            const osg::Vec3f& p = point->GetPosition();
            AddPlaced(*scene, *marker, osg::Matrix::scale(s, s, s) * osg::Matrix::translate(p));
            if (withLabels)
                AddLabel(*scene, point->GetLabel(), p);
        } else if (auto* line = dynamic_cast<KynLine*>(object)) {
            const osg::Cylinder& shape = *line->GetCylinder();
            const float r = shape.getRadius();
            AddPlaced(*scene, *cylinder,
                      osg::Matrix::scale(r, r, shape.getHeight()) *
                          osg::Matrix::rotate(shape.getRotation()) *
                          osg::Matrix::translate(shape.getCenter()));
            if (withLabels)
                AddLabel(*scene, line->GetLabel(), shape.getCenter());
        }
    }
    return scene;
}
