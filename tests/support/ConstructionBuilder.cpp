// Making test constructions from object texts; the class words are those of the construction
// file.
#include "support/ConstructionBuilder.h"

#include <functional>
#include <memory>
#include <vector>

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
#include "objects/TaggedText.h"
#include "terms/KynAnimation.h"
#include "terms/KynLight.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

// Pairs a class word with the factory for its class. The factory is a std::function so that the
// table can hold both Make instances and the lambda that passes KynLight its constructor argument.
struct ClassRow {
    const char* word;
    std::function<std::unique_ptr<KynObject>()> make;
};

template <typename T> std::unique_ptr<KynObject> Make() { return std::make_unique<T>(); }

const ClassRow ClassRows[] = {
    {"KynGroup", Make<KynGroup>},
    {"Schieberegler", Make<KynSchieberegler>},
    {"Term", Make<KynTerm>},
    {"Punkt", Make<KynPoint>},
    {"Ebene", Make<KynPlane>},
    {"Vektor", Make<KynVector>},
    {"Parallelogramm", Make<KynParallel>},
    {"Modell", Make<KynModel>},
    {"Dreieck", Make<KynTriangle>},
    {"Kugel", Make<KynSphere>},
    {"Gerade", Make<KynLine>},
    {"Kreis", Make<KynCircle>},
    {"Ortslinie", Make<KynLocus>},
    {"Abbildung", Make<KynTransform>},
    {"Licht", [] { return std::make_unique<KynLight>(nullptr); }},
    {"Schatten", Make<KynShadow>},
    {"Animation", Make<KynAnimation>},
};

} // namespace

KynPoint* ConstructionBuilder::Point(const wxString& name, osg::Vec3f position) {
    KynPoint* point = m_document.Add(std::make_unique<KynPoint>(), name);
    point->SetPosition(position);
    return point;
}

// Finds the first row whose word equals the stored one exactly, makes an empty object from it and
// lets the object read its own text. An unknown word leaves the document unchanged.
KynObject* ConstructionBuilder::Load(const wxString& objectText) {
    const wxString word = GetTagValue("objekttyp", objectText).Strip(wxString::both);
    for (const ClassRow& row : ClassRows) {
        if (word != row.word)
            continue;
        std::unique_ptr<KynObject> object = row.make();
        object->Load(objectText);
        // The name is taken before the call because the order in which arguments are evaluated is
        // not fixed: object could already be moved from when GetName ran.
        const wxString name = object->GetName();
        return m_document.Add(std::move(object), name);
    }
    return nullptr;
}

bool ConstructionBuilder::LoadAll(const wxString& constructionText) {
    std::vector<wxString> texts;
    AppendTagListRaw(texts, "objekte", constructionText);
    bool known = true;
    // Load stands left of && so that it runs for each text. The other way round, the first unknown
    // word would short-circuit the rest and leave their objects out of the document.
    for (const wxString& text : texts)
        known = Load(text) && known;
    return known;
}

// Call it once all objects are added, since links are resolved against the whole document. Linking
// and realizing are separate loops so that no object is realized while a later one still has
// unresolved links.
void ConstructionBuilder::LinkAndRealize() {
    for (KynObject* object : m_document.objects) {
        object->ResolveParentLinks(m_document);
        object->ResolveChildLinks(m_document);
    }
    for (KynObject* object : m_document.objects)
        object->Realize();
}

wxString ConstructionBuilder::SaveAll() const {
    wxString text;
    for (KynObject* object : m_document.objects)
        text += "<objekte>\n" + object->Save() + "</objekte>\n";
    return text;
}
