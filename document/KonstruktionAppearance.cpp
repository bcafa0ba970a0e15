// Konstruktion: the look of all objects at once. Taking the settings block of another construction
// file and, if the user wants, the colours and sizes it gives each class of object; shadows over
// the whole scene; the scene's groups sorted by place for faster culling.
#include <osgShadow/ShadowMap>
#include <osgShadow/ShadowedScene>
#include <osgShadow/SoftShadowMap>
#include <osgUtil/Optimizer>
#include <vector>
#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "document/TextFile.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/TaggedText.h"
#include "terms/AngleUnit.h"
#include "terms/KynLocus.h"

namespace {

// The settings keys of an object's colour and size; no size key for classes without one, no
// keys at all for classes whose look the settings do not give.
struct AppearanceKeys {
    const char* color = nullptr;
    const char* size = nullptr;
};

AppearanceKeys KeysFor(KynObject& object) {
    switch (object.GetType()) {
    case KYN_POINT:
        return {"Punktfarbe", "Punktgr"};
    case KYN_LINE:
        return object.IsSegment() ? AppearanceKeys{"Streckenfarbe", "Streckengr"}
                                  : AppearanceKeys{"Geradenfarbe", "Geradengr"};
    case KYN_PLANE:
        return {"Ebenenfarbe", "Ebenengr"};
    case KYN_CIRCLE:
        return {"Kreisfarbe", "Kreisgr"};
    case KYN_SPHERE:
        return {"Kugelfarbe"};
    case KYN_VECTOR:
        return {"Vektorfarbe", "Vektorgr"};
    case KYN_TRIANGLE:
        return {"Dreiecksfarbe"};
    case KYN_PARALLEL:
        return {"Parafarbe"};
    case KYN_LOCUS: {
        auto* locus = dynamic_cast<KynLocus*>(&object);
        return locus && locus->IsCurve() ? AppearanceKeys{"Ortslinienfarbe", "Ortsliniengr"}
                                         : AppearanceKeys{"Ortsflaechenfarbe"};
    }
    default:
        return {};
    }
}

} // namespace

bool Konstruktion::LoadSettingsFromFile(const wxString& path) {
    const TextFileContent file = ReadTextFile(path);
    if (file.state == TextFileState::Missing)
        return false;
    Einstellungen& settings = GlobalSettings();
    const wxString block = GetTagValue("Einstellungen", file.text);
    if (!block.empty())
        settings.FromText(block, false);
    ApplyDisplaySettings(settings);
    SetAngleUnit(settings.BoolValues["UseDegree"]);
    if (!Prompter || !Prompter->AskYesNo(wxGetTranslation("Should the new settings be applied "
                                                          "to all existing objects?"),
                                         wxGetTranslation("Apply settings")))
        return true;
    for (KynObject* object : m_objects) {
        const AppearanceKeys keys = KeysFor(*object);
        if (keys.color)
            object->SetColorVec4(settings.Vec4Values[keys.color]);
        if (keys.size)
            object->SetSize(float(settings.DoubleValues[keys.size]));
    }
    return true;
}

namespace {

// The technique the user picked by its place in the choices offered; null when cancelled.
osg::ref_ptr<osgShadow::ShadowTechnique> AskShadowTechnique() {
    const int choice =
        Prompter ? Prompter->AskChoice(wxGetTranslation("Waehlen Sie die Schattierungstechnik:"),
                                       wxGetTranslation("Schattierungstechnik"),
                                       {"ShadowMap", "SoftShadowMap"})
                 : -1;
    if (choice != 0 && choice != 1)
        return nullptr;
    osg::ref_ptr<osgShadow::ShadowMap> map =
        choice == 0 ? new osgShadow::ShadowMap : new osgShadow::SoftShadowMap;
    map->setTextureSize(osg::Vec2s(1024, 1024));
    map->setAmbientBias(osg::Vec2(0.5f, 0.5f));
    return map;
}

} // namespace

void Konstruktion::EnableGlobalShadows() {
    KynObject* light = nullptr;
    for (KynObject* object : m_objects) {
        if (object->GetLightSource().valid())
            light = object;
        if (object->GetTextureFile().empty()) {
            object->LoadTexture(DataFilePath("Texturen/DummyTextur.PNG"));
            object->Update();
            m_modified = true; // the file keeps the texture, and no undo step marks the change
        }
    }
    if (!light)
        return;
    osg::ref_ptr<osgShadow::ShadowedScene> shadowedScene = new osgShadow::ShadowedScene;
    shadowedScene->setReceivesShadowTraversalMask(1);
    shadowedScene->setCastsShadowTraversalMask(2);
    osg::ref_ptr<osgShadow::ShadowTechnique> technique = AskShadowTechnique();
    if (!technique)
        return;
    shadowedScene->setShadowTechnique(technique.get());

    // The objects, lit by the light's source, go under the shadowed scene; the axes, the heads-up
    // camera and the light's own group stay beside it, unshadowed.
    osg::ref_ptr<osg::Group> lightGroup = light->GetRootGroup();
    osg::ref_ptr<osg::LightSource> lightSource = light->GetLightSource();
    m_sceneGroup->removeChild(m_axesGeode.get());
    m_sceneGroup->removeChild(m_hudCamera.get());
    // After OptimizeScene the light's group may hang deeper than the scene group.
    for (osg::Group* parent : osg::Node::ParentList(lightGroup->getParents()))
        parent->removeChild(lightGroup.get());
    m_sceneGroup->setNodeMask(3);
    lightGroup->removeChild(lightSource.get());
    m_sceneGroup->addChild(lightSource.get());
    shadowedScene->addChild(m_sceneGroup.get());
    m_rootGroup->removeChild(m_sceneGroup.get());
    m_sceneGroup = new osg::Group;
    m_sceneGroup->addChild(shadowedScene.get());
    m_sceneGroup->addChild(m_axesGeode.get());
    m_sceneGroup->addChild(m_hudCamera.get());
    m_sceneGroup->addChild(lightGroup.get());
    m_rootGroup->addChild(m_sceneGroup.get());
}

void Konstruktion::OptimizeScene() {
    // The axes and the heads-up camera stay children of the scene group, where the document
    // takes them out again; only the objects' nodes are sorted into groups by place.
    std::vector<osg::ref_ptr<osg::Node>> setAside;
    for (osg::Node* node :
         {static_cast<osg::Node*>(m_axesGeode.get()), static_cast<osg::Node*>(m_hudCamera.get())})
        if (node && m_sceneGroup->removeChild(node))
            setAside.emplace_back(node);
    osgUtil::Optimizer optimizer;
    optimizer.optimize(m_sceneGroup.get(), osgUtil::Optimizer::SPATIALIZE_GROUPS);
    for (const osg::ref_ptr<osg::Node>& node : setAside)
        m_sceneGroup->addChild(node.get());
}
