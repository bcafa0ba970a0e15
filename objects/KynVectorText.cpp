// KynVector: kind names, the construction-protocol sentence, the component rows of the object
// tree and the object text.
#include <vector>
#include <wx/intl.h>

#include "objects/CoordinateText.h"
#include "objects/Globals.h"
#include "objects/KynVector.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

namespace {

// The components, evened out to one length and framed by the six characters of a tall pair of
// parentheses.
std::vector<wxString> ColumnRows(const osg::Vec3f& components) {
    std::vector<wxString> texts;
    for (int i = 0; i < 3; ++i)
        texts.push_back(wxString::Format("%6.*f", DecimalPlaces, components[i]));
    PadToLongest(texts);
    return {"/" + texts[0] + "\\", "|" + texts[1] + "|", "\\" + texts[2] + "/"};
}

} // namespace

wxString KynVector::GetKindName() { return KindNameOf(FindRow(m_kind), "Unbekannt"); }

wxString KynVector::Describe() {
    const KindRow* row = FindRow(m_kind);
    if (!row)
        return m_name + wxGetTranslation(" ist") + UnusualKindSentence();
    return m_name + ComposeSentence(row->sentence, m_parents);
}

// The vector's item holds its name; the components hang below it as three rows.
void KynVector::AddToObjectTree() {
    AppendTreeItem(m_name);
    if (!m_treeItem.IsOk())
        return;
    const std::vector<wxString> rows = ColumnRows(m_direction);
    for (size_t i = 0; i < rows.size(); ++i)
        m_rowItems[i] = ObjectTree->AppendItem(m_treeItem, rows[i], this);
}

void KynVector::RefreshRowTexts() {
    if (!ObjectTree || !m_treeItem.IsOk())
        return;
    const std::vector<wxString> rows = ColumnRows(m_direction);
    for (size_t i = 0; i < rows.size(); ++i)
        ObjectTree->SetItemText(m_rowItems[i], rows[i]);
}

wxString KynVector::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Vektor") +
           WriteTag("VektorTyp", IntToText(m_kind));
}

bool KynVector::Load(const TagText& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("VektorTyp", text));
    m_state->changed = true;
    return true;
}
