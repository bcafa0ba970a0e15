// The cheapest scene the scene-graph library allows for a construction of points: one marker
// geometry in vertex buffers and one state set shared by all, a plain transform per point, and
// each point's label as a text of the same look as the view's, its state shared with the others.
#pragma once

#include <osg/AlphaFunc>
#include <osg/LightModel>
#include <osg/MatrixTransform>
#include <osg/ShapeDrawable>

#include "document/Konstruktion.h"
#include "objects/KynPoint.h"
#include "objects/ObjectFiles.h"
#include "objects/ObjectLabel.h"

inline osg::ref_ptr<osg::Group> ReferenceScene(const Konstruktion& document) {
    osg::ref_ptr<osg::Group> scene = new osg::Group;
    osg::StateSet* state = scene->getOrCreateStateSet();
    auto* lightModel = new osg::LightModel;
    lightModel->setTwoSided(true);
    state->setAttributeAndModes(lightModel, osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::AlphaFunc(osg::AlphaFunc::GREATER, 0.0f),
                                osg::StateAttribute::ON);
    state->setMode(GL_BLEND, osg::StateAttribute::ON);
    state->setMode(GL_RESCALE_NORMAL, osg::StateAttribute::ON);

    osg::ref_ptr<osg::TessellationHints> hints = new osg::TessellationHints;
    hints->setDetailRatio(0.5f);
    osg::ref_ptr<osg::ShapeDrawable> box =
        new osg::ShapeDrawable(new osg::Box(osg::Vec3f(), 2.0f), hints.get());
    box->setUseDisplayList(false);
    box->setUseVertexBufferObjects(true);
    osg::ref_ptr<osg::Geode> marker = new osg::Geode;
    marker->addDrawable(box.get());

    for (KynObject* object : document.GetObjects()) {
        auto* point = dynamic_cast<KynPoint*>(object);
        if (!point)
            continue;
        box->setColor(point->GetColor());
        const float s = point->GetSize();
        const osg::Vec3f& p = point->GetPosition();
        osg::ref_ptr<osg::MatrixTransform> place =
            new osg::MatrixTransform(osg::Matrix::scale(s, s, s) * osg::Matrix::translate(p));
        place->addChild(marker.get());
        scene->addChild(place.get());

        const ObjectLabel& label = point->GetLabel();
        osg::ref_ptr<osgText::Text> text = new osgText::Text;
        text->setFont(LabelFont());
        text->setPosition(p + osg::Vec3f(label.displacement));
        text->setCharacterSize(static_cast<float>(label.fontSize), 1.0f);
        text->setAutoRotateToScreen(true);
        text->setFontResolution(80, 80);
        text->setBackdropType(osgText::Text::OUTLINE);
        text->setText(label.text.utf8_string(), osgText::String::ENCODING_UTF8);
        ShareTextStateSet(*text);
        osg::ref_ptr<osg::Geode> textGeode = new osg::Geode;
        textGeode->addDrawable(text.get());
        scene->addChild(textGeode.get());
    }
    return scene;
}
