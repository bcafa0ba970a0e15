// Creating objects by class word, and the load sequence of a construction file.
#include "support/TextConstruction.h"

#include <functional>
#include <map>
#include <memory>

#include "objects/KynCircle.h"
#include "objects/KynGroup.h"
#include "objects/KynLine.h"
#include "objects/KynModel.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynTriangle.h"
#include "objects/KynVector.h"
#include "objects/LinkCycles.h"
#include "objects/TaggedText.h"
#include "terms/KynAnimation.h"
#include "terms/KynLight.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

using Factory = std::function<std::unique_ptr<KynObject>(osg::StateSet*)>;

template <typename T> Factory Make() {
    return [](osg::StateSet*) { return std::make_unique<T>(); };
}

std::unique_ptr<KynObject> CreateByClassWord(const wxString& word, osg::StateSet* cameraStateSet) {
    static const std::map<wxString, Factory> factories = {
        {"KynGroup", Make<KynGroup>()},
        {"Punkt", Make<KynPoint>()},
        {"Modell", Make<KynModel>()},
        {"Licht", [](osg::StateSet* s) { return std::make_unique<KynLight>(s); }},
        {"Term", Make<KynTerm>()},
        {"Schieberegler", Make<KynSchieberegler>()},
        {"Gerade", Make<KynLine>()},
        {"Ebene", Make<KynPlane>()},
        {"Vektor", Make<KynVector>()},
        {"Parallelogramm", Make<KynParallel>()},
        {"Dreieck", Make<KynTriangle>()},
        {"Kugel", Make<KynSphere>()},
        {"Kreis", Make<KynCircle>()},
        {"Ortslinie", Make<KynLocus>()},
        {"Abbildung", Make<KynTransform>()},
        {"Schatten", Make<KynShadow>()},
        {"Animation", Make<KynAnimation>()},
    };
    auto factory = factories.find(word);
    return factory == factories.end() ? nullptr : factory->second(cameraStateSet);
}

} // namespace

TextConstruction::TextConstruction(const wxString& fileText) {
    for (const wxString& text : ReadTagListRaw("objekte", fileText)) {
        std::unique_ptr<KynObject> object =
            CreateByClassWord(GetTagValue("objekttyp", text), cameraStateSet.get());
        if (!object)
            continue;
        object->Load(text);
        document.Adopt(std::move(object));
    }
    for (KynObject* object : document.objects) {
        object->ResolveParentLinks(document);
        object->ResolveChildLinks(document);
    }
    cutObjects = CutLinkCycles(document.objects);
    for (KynObject* object : document.objects) {
        object->Realize();
        osg::ref_ptr<osg::Node> node = object->GetSceneNode();
        if (node.valid() && node->getNumParents() == 0 && !object->AsTerm())
            sceneGroup->addChild(node.get());
    }
    for (KynObject* object : document.objects)
        object->Update();
}

wxString TextConstruction::DescribeAll() {
    wxString text;
    for (KynObject* object : document.objects)
        text += object->Describe();
    return text;
}

wxString TextConstruction::Save() {
    std::vector<wxString> texts;
    for (KynObject* object : document.objects)
        texts.push_back(object->Save());
    return ConstructionText(texts);
}

wxString ConstructionText(const std::vector<wxString>& objectTexts) {
    wxString text;
    for (const wxString& objectText : objectTexts)
        text += "<objekte>\n" + objectText + "</objekte>\n";
    return text;
}
