// Life cycle of KynObject and the base answers of its virtual operations.
#include "objects/KynObject.h"

#include <utility>

#include "objects/Globals.h"
#include "objects/UpdatePlan.h"

#include <wx/intl.h>
#include <wx/log.h>

// The scene pieces are made when first needed; see MakeOwnScene.
KynObject::KynObject() = default;

// The reference-counted members drop their references by themselves; links to other objects
// are the document's to undo before deleting. A row left for the caller to delete afterwards
// forgets its owner.
KynObject::~KynObject() {
    CloseDialogs();
    if (ObjectTree && m_treeItem.IsOk())
        ObjectTree->ForgetRowOwner(m_treeItem);
    ForgetPendingRefresh();
    UpdatePlan::StructureChanged();
}

void KynObject::CloseDialogs() {
    // Each dialog is unlinked before it hears, so that it cannot reach the object again.
    for (PropertyWindow** dialog : {&m_editDialog, &m_colourDialog})
        if (PropertyWindow* window = std::exchange(*dialog, nullptr))
            window->ObjectGone();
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
