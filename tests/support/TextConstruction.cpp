// The load sequence of a construction file.
#include "support/TextConstruction.h"

#include <memory>

#include "document/ObjectFactory.h"
#include "objects/LinkCycles.h"
#include "objects/TaggedText.h"

// Builds the construction in separate passes, because each pass needs the one before finished for
// the whole list. All objects are adopted before links are resolved, so a text may name an object
// that stands further down. Cycles are cut before anything is realized or updated, and updating
// waits until every object is realized. Save and ConstructionText go the other way and wrap each
// object's own text in an element again.
TextConstruction::TextConstruction(const wxString& fileText) {
    for (const wxString& text : ReadTagListRaw("objekte", fileText)) {
        std::unique_ptr<KynObject> object =
            MakeObjectOfTypeWord(GetTagValue("objekttyp", text), cameraStateSet.get());
        if (!object)
            continue;
        LoadObjectText(*object, text);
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
        // A node that already has a parent is not hung in the scene a second time, and a term's
        // node is left out.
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
