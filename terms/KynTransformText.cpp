// KynTransform: the construction-protocol sentence, the matrix rows in the object tree and the
// object text.
#include <wx/intl.h>

#include "objects/CoordinateText.h"
#include "objects/Globals.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"
#include "terms/KynTransform.h"

wxString KynTransform::Describe() {
    if (const KindRow* row = FindRow(m_kind))
        return m_name + ComposeSentence(row->sentence, m_parents);
    return m_name + wxGetTranslation(" ist") + wxGetTranslation(" eine unbekannte Abbildung.");
}

// The entries, each with two decimals in at least six characters and evened out to one length,
// framed row by row so that the four rows draw a bracketed matrix.
std::vector<wxString> KynTransform::RowTexts() const {
    std::vector<wxString> entries;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            entries.push_back(wxString::Format("%6.2f", static_cast<double>(m_matrix(r, c))));
    PadToLongest(entries);
    static const char* const Brackets[4][2] = {{"/", "\\"}, {"|", "|"}, {"|", "|"}, {"\\", "/"}};
    std::vector<wxString> rows;
    for (int r = 0; r < 4; ++r) {
        wxString row = Brackets[r][0];
        for (int c = 0; c < 4; ++c)
            row += (c ? " " : "") + entries[4 * r + c];
        rows.push_back(row + Brackets[r][1]);
    }
    return rows;
}

// The mapping's item holds its name; the matrix hangs below it as four rows.
void KynTransform::AddToObjectTree() {
    AppendTreeItem(m_name);
    if (!m_treeItem.IsOk())
        return;
    const std::vector<wxString> rows = RowTexts();
    for (size_t i = 0; i < rows.size(); ++i)
        m_rowItems[i] = ObjectTree->AppendItem(m_treeItem, rows[i], this);
    RefreshTreeItemText();
}

void KynTransform::RefreshRowTexts() {
    if (!m_treeItem.IsOk())
        return;
    const std::vector<wxString> rows = RowTexts();
    for (size_t i = 0; i < rows.size(); ++i)
        ObjectTree->SetItemText(m_rowItems[i], rows[i]);
}

wxString KynTransform::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Abbildung") +
           WriteTag("AbbildungTyp", IntToText(m_kind));
}

bool KynTransform::Load(const TagText& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("AbbildungTyp", text));
    m_state->changed = true;
    return true;
}
