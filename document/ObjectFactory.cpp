// The table from type words to the classes of construction objects.
#include "document/ObjectFactory.h"

#include <functional>
#include <map>
#include <optional>

#include <wx/log.h>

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
#include "objects/TagElements.h"
#include "objects/TagText.h"
#include "objects/TaggedText.h"
#include "terms/KynAnimation.h"
#include "terms/KynLight.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

using Maker = std::function<std::unique_ptr<KynObject>(osg::StateSet*)>;

// Drops the state set, so that classes built without arguments fit the same Maker signature as
// KynLight, whose entry passes it on.
template <typename T> Maker Make() {
    return [](osg::StateSet*) { return std::make_unique<T>(); };
}

} // namespace

std::unique_ptr<KynObject> MakeObjectOfTypeWord(const wxString& word,
                                                osg::StateSet* sceneStateSet) {
    // Built on the first call and shared by later ones; a new class can be loaded from text only
    // once its type word has a row here.
    static const std::map<wxString, Maker> makers = {
        {"KynGroup", Make<KynGroup>()},
        {"Schieberegler", Make<KynSchieberegler>()},
        {"Term", Make<KynTerm>()},
        {"Punkt", Make<KynPoint>()},
        {"Ebene", Make<KynPlane>()},
        {"Vektor", Make<KynVector>()},
        {"Parallelogramm", Make<KynParallel>()},
        {"Modell", Make<KynModel>()},
        {"Dreieck", Make<KynTriangle>()},
        {"Kugel", Make<KynSphere>()},
        {"Gerade", Make<KynLine>()},
        {"Kreis", Make<KynCircle>()},
        {"Ortslinie", Make<KynLocus>()},
        {"Abbildung", Make<KynTransform>()},
        {"Licht", [](osg::StateSet* stateSet) { return std::make_unique<KynLight>(stateSet); }},
        {"Schatten", Make<KynShadow>()},
        {"Animation", Make<KynAnimation>()},
    };
    auto maker = makers.find(word);
    return maker == makers.end() ? nullptr : maker->second(sceneStateSet);
}

bool LoadObjectText(KynObject& object, const wxString& text) {
    bool cut = false;
    object.Load(SoundFlatText(text, &cut));
    return cut;
}

wxString NameInObjectText(const wxString& text) {
    // An object text begins with its name; one whose name holds no tag reads as it is.
    static const wxString open = "<Name>", close = "</Name>";
    // The quick way needs the first '<' after the opening tag to be the closing tag's own. In
    // "<Name>A</Name>" both searches give 7, and the one character from 6 on is the name; in
    // "<Name>A<b</Name>" they give 7 and 9, so the text takes the slower way below.
    const size_t closePos = text.find(close);
    if (text.StartsWith(open) && closePos != wxString::npos &&
        text.find('<', open.length()) == closePos)
        return TrimWhitespace(text.substr(open.length(), closePos - open.length()));
    // SoundFlatText reports through this flag, but a name lookup has no use for it.
    bool cut = false;
    return GetTagValue("Name", SoundFlatText(text, &cut));
}

std::unique_ptr<KynObject> MakeObjectFromText(const wxString& text, osg::StateSet* sceneStateSet,
                                              bool* cut) {
    // MakeObjectFromOwnText may rewrite its argument, so it works on a copy and the caller's text
    // stays as it was.
    wxString own(text);
    return MakeObjectFromOwnText(own, sceneStateSet, cut);
}

std::unique_ptr<KynObject> MakeObjectFromOwnText(wxString& text, osg::StateSet* sceneStateSet,
                                                 bool* cut) {
    // The tags found once tell whether the text is sound, as nearly every one is; only a text
    // that is not is written again and its tags found anew.
    std::optional<TagText> found(std::in_place, text);
    bool textCut = false;
    if (!found->IsFlatSequence()) {
        // The tags found so far describe the text before its rewriting, so they are dropped first
        // and found again afterwards; the reference below is taken only once they are final.
        found.reset();
        textCut = MakeFlatTextSound(text);
        found.emplace(text);
    }
    const TagText& tags = *found;
    const wxString word = GetTagValue("objekttyp", tags);
    std::unique_ptr<KynObject> object = MakeObjectOfTypeWord(word, sceneStateSet);
    // An unknown word still yields an object of the base class, so loading goes on and the caller
    // never gets null from here.
    if (!object) {
        wxLogError("%s ist unbekannt!", word);
        object = std::make_unique<KynObject>();
    }
    object->Load(tags);
    if (cut)
        *cut = textCut;
    return object;
}
