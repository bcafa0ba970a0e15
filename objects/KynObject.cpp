// Life cycle of KynObject and the base answers of its virtual operations.
#include "objects/KynObject.h"

#include "objects/UpdatePlan.h"

#include <osg/AlphaFunc>
#include <osg/LightModel>
#include <osg/ShadeModel>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

// The render attributes every object starts with are never changed afterwards, so objects share
// them. The scene-graph library erases a state set from an attribute's user list one entry at a
// time; each shared copy serves a bounded number of state sets, so that deleting n objects stays
// linear.
constexpr unsigned int MaxStateSetsPerAttribute = 64;

template <typename Make> osg::StateAttribute* SharedAttribute(Make make) {
    // Kept to the end of the program: state sets still alive then hold their own references.
    static auto* current = new osg::ref_ptr<osg::StateAttribute>;
    if (!current->valid() || (*current)->getNumParents() >= MaxStateSetsPerAttribute)
        *current = make();
    return current->get();
}

} // namespace

KynObject::KynObject()
    : m_ownGroup(new osg::Group), m_material(new osg::Material), m_stateSet(new osg::StateSet) {
    m_stateSet->setAttribute(m_material.get(), osg::StateAttribute::ON);
    m_stateSet->setAttributeAndModes(SharedAttribute([] {
                                         auto* lightModel = new osg::LightModel;
                                         lightModel->setTwoSided(true);
                                         return lightModel;
                                     }),
                                     osg::StateAttribute::ON);
    m_stateSet->setAttributeAndModes(
        SharedAttribute([] { return new osg::ShadeModel(osg::ShadeModel::SMOOTH); }),
        osg::StateAttribute::ON);
    m_stateSet->setMode(GL_ALPHA_TEST, osg::StateAttribute::ON);
    m_stateSet->setAttributeAndModes(
        SharedAttribute([] { return new osg::AlphaFunc(osg::AlphaFunc::GREATER, 0.0f); }),
        osg::StateAttribute::ON);
    m_ownGroup->setStateSet(m_stateSet.get());
}

// The reference-counted members drop their references by themselves; links to other objects
// and the tree item are the document's to undo before deleting.
KynObject::~KynObject() {
    ForgetPendingRefresh();
    UpdatePlan::StructureChanged();
}

int KynObject::GetType() const { return KYN_OTHER; }
bool KynObject::IsFree() const { return false; }
bool KynObject::IsSegment() const { return false; }
void KynObject::Update() {}
void KynObject::Realize() { wxLogError("%s", wxGetTranslation("Basisklasse KynObject realize!")); }
KynTerm* KynObject::AsTerm() { return nullptr; }
KynLinear* KynObject::AsLinear() { return nullptr; }
osg::ref_ptr<osg::LightSource> KynObject::GetLightSource() { return nullptr; }
int KynObject::GetKind() const { return m_kind; }
void KynObject::RenameReference(wxString, wxString) {}
wxString KynObject::GetKindName() { return "Unbekannt"; }
bool KynObject::IsDrivingParent(KynObject*) { return false; }

osg::ref_ptr<osg::Node> KynObject::GetShadowReceiverNode() const {
    return m_shadowReceiverNode.valid() ? m_shadowReceiverNode : m_sceneNode;
}

wxString KynObject::Describe() {
    wxString text = wxGetTranslation("Name: ") + m_name + "\n" + wxGetTranslation("Eltern: \n");
    for (KynObject* parent : m_parents)
        text += "\t" + parent->GetName() + "\n";
    return text;
}

wxString KynObject::ExportAsList() {
    const wxString q = "\"";
    wxString text =
        "[" + q + m_name + q + ", " + q + GetTypeName() + q + ", " + q + GetKindName() + q + ", [";
    for (size_t i = 0; i < m_parents.size(); ++i)
        text += (i ? "," : "") + q + m_parents[i]->GetName() + q;
    text += "],";
    text += wxString::Format("[%f,%f,%f,%f],", m_color.r(), m_color.g(), m_color.b(), m_color.a());
    text += "[" + q + (m_hidden ? "VERSTECKT" : "SICHTBAR") + q + "],";
    text += "[";
    const std::vector<osg::Vec3f>& points = GetExportPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        const osg::Vec3f& p = points[i];
        text += wxString::Format("%s[%f,%f,%f]", i ? "," : "", p.x(), p.y(), p.z());
    }
    return text + "]]";
}
