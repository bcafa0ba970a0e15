// KynShadow: the object text and building the projective shadow on the receiver.
#include "terms/KynShadow.h"

#include <algorithm>

#include <wx/intl.h>

#include "objects/GuiServices.h"
#include "objects/TaggedText.h"

namespace {

// Whether `node` is `of` itself or stands above it; a caster there would put the receiver inside
// its own shadow camera, a loop in the scene.
bool ContainsNode(osg::Node* node, osg::Node* of) {
    for (const osg::NodePath& path : of->getParentalNodePaths())
        if (std::find(path.begin(), path.end(), node) != path.end())
            return true;
    return false;
}

} // namespace

void KynShadow::DefineByObjects(const KynObjectList& objects) {
    m_parents = objects;
    m_state->changed = true;
}

bool KynShadow::Load(const TagText& text) {
    KynObject::Load(text);
    m_state->changed = true;
    return true;
}

wxString KynShadow::Save() { return KynObject::Save() + WriteTag("objekttyp", "Schatten"); }

// Without a light, a caster and a receiver (a damaged file) nothing is built; a caster without
// a node, or one that holds the receiver, is left out.
void KynShadow::Realize() {
    if (m_parents.size() >= 3) {
        KynObject* receiver = m_parents.back();
        osg::ref_ptr<osg::Group> receiverGroup = receiver->GetRootGroup();
        osg::ref_ptr<osg::Group> casters = new osg::Group;
        for (size_t i = 1; i + 1 < m_parents.size(); ++i) {
            osg::ref_ptr<osg::Node> node = m_parents[i]->GetSceneNode();
            if (node.valid() && receiverGroup.valid() &&
                !ContainsNode(node.get(), receiverGroup.get()))
                casters->addChild(node.get());
        }
        receiver->AddProjectiveShadow(casters.get(), m_parents.front());
    }
    FinishRealize(WithoutLabel);
    ShowUserMessage(wxGetTranslation(
        "Warning! You will have to restart the program after using projective Shadows!"));
}
