// KynLight: a free point that carries a scene light; the light shines from wherever the point
// is dragged, switched on in the state set of the view's camera.
#pragma once

#include <osg/LightSource>
#include <osg/StateSet>

#include "objects/KynPoint.h"

class KynLight : public KynPoint {
public:
    // Fixed OpenGL has this many lights; a light numbered beyond them stays dark.
    static const int MaxShiningLights = 8;

    // Takes the lowest light number no other light holds and switches the light on in
    // `rootStateSet` (the camera's state set; may be null where there is no view).
    explicit KynLight(osg::StateSet* rootStateSet);
    ~KynLight() override;

    osg::ref_ptr<osg::LightSource> GetLightSource() override { return m_lightSource; }
    int GetLightNumber() const;
    bool IsShining() const { return GetLightNumber() < MaxShiningLights; }

    bool Load(const TagText& text) override;
    void Update() override;
    void Realize() override;

private:
    // The light stands at the point: a point light, or with "LichtParallel" a directional light
    // from that direction.
    void PlaceLight();

    osg::Vec4f m_ambient{0.2f, 0.2f, 0.2f, 1.0f};
    osg::Vec4f m_specular{1.0f, 1.0f, 1.0f, 1.0f};
    osg::Vec4f m_diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    osg::Vec3f m_spotDirection{0.0f, 0.0f, -1.0f};
    osg::ref_ptr<osg::LightSource> m_lightSource;
    double m_spotCutoff = 180.0;
    osg::ref_ptr<osg::StateSet> m_rootStateSet;
};
