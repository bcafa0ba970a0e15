// KynLight: light numbers, switching the light on and off in the camera's state set, and the
// light's group with its unlit marker.
#include "terms/KynLight.h"

#include <set>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/Trace.h"

namespace {

// The numbers the living lights hold. A new light takes the lowest free one, so two lights
// never share an OpenGL light and deleting one never switches off another.
std::set<int>& LightNumbersInUse() {
    static std::set<int> numbers;
    return numbers;
}

int LowestFreeLightNumber() {
    int number = 0;
    for (int used : LightNumbersInUse()) {
        if (used != number)
            break;
        ++number;
    }
    return number;
}

int TakeLightNumber() {
    const int number = LowestFreeLightNumber();
    LightNumbersInUse().insert(number);
    NextLightNumber = LowestFreeLightNumber();
    return number;
}

void GiveBackLightNumber(int number) {
    LightNumbersInUse().erase(number);
    NextLightNumber = LowestFreeLightNumber();
}

} // namespace

KynLight::KynLight(osg::StateSet* rootStateSet) : m_rootStateSet(rootStateSet) {
    m_lightFlag = true;
    osg::ref_ptr<osg::Light> light = new osg::Light(TakeLightNumber());
    light->setAmbient(m_ambient);
    light->setDiffuse(m_diffuse);
    light->setSpecular(m_specular);
    light->setDirection(m_spotDirection);
    light->setSpotCutoff(static_cast<float>(m_spotCutoff));
    m_lightSource = new osg::LightSource;
    m_lightSource->setLight(light.get());
    if (!IsShining()) {
        // Never drawn, so no OpenGL call names a light the driver does not have.
        Trace(wxString::Format("Licht Nummer %d bleibt dunkel\n", GetLightNumber()));
        m_lightSource->getOrCreateStateSet()->clear();
        m_lightSource->setNodeMask(0);
        return;
    }
    m_lightSource->setLocalStateSetModes(osg::StateAttribute::ON);
    if (m_rootStateSet.valid())
        m_lightSource->setStateSetModes(*m_rootStateSet, osg::StateAttribute::ON);
}

// The camera's state set is left as it was before the light came: its mode for this light
// goes, rather than staying off for the next light that takes the number.
KynLight::~KynLight() {
    if (IsShining()) {
        m_lightSource->setLocalStateSetModes(osg::StateAttribute::OFF);
        if (m_rootStateSet.valid())
            m_rootStateSet->removeMode(GL_LIGHT0 + GetLightNumber());
    }
    GiveBackLightNumber(GetLightNumber());
}

int KynLight::GetLightNumber() const { return m_lightSource->getLight()->getLightNum(); }

bool KynLight::Load(const TagText& text) {
    KynPoint::Load(text);
    m_state->changed = true;
    return true;
}

void KynLight::PlaceLight() {
    const bool parallel = GlobalSettings().BoolValues["LichtParallel"];
    m_lightSource->getLight()->setPosition(osg::Vec4(m_state->position, parallel ? 0.0f : 1.0f));
}

void KynLight::Update() {
    KynPoint::Update();
    PlaceLight();
}

// The light's group holds the light source and the marker, drawn unlit so that it shows its own
// colour whatever the lights do.
void KynLight::Realize() {
    KynPoint::Realize();
    osg::ref_ptr<osg::Group> group = new osg::Group;
    group->setName(m_name.utf8_string());
    group->addChild(m_lightSource.get());
    // The point keeps its marker's place as its shape node.
    if (m_shapeNode.valid()) {
        m_shapeNode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        group->addChild(m_shapeNode.get());
    }
    m_ownGroup = group;
    PlaceLight();
    m_sceneNode = group;
}
