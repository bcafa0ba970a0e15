// KynTerm: the object text and the renaming of objects inside the term text.
#include "objects/TaggedText.h"
#include "objects/Trace.h"
#include "terms/KynTerm.h"
#include "terms/TermText.h"

namespace {

// Terms saved without a font size, or with "0", show the size older files meant; a font size of
// 0 itself is written "-0".
constexpr int FontSizeWhenMissing = 12;

} // namespace

wxString KynTerm::Save() {
    wxString text = KynPoint::Save();
    text += WriteTag("TermTyp", IntToText(m_termKind));
    // A construction file joins the lines of a value, so the text goes on one line.
    text += WriteTag("TermString", TermTextOnOneLine(m_termText));
    text += WriteTag("DisplayHUD", IntToText(m_displayHUD ? 1 : 0));
    text +=
        WriteTag("FontSize", m_fontSize == 0 ? wxString(ZeroSetOnPurpose) : IntToText(m_fontSize));
    text += WriteTagList("ParameterNames", m_parameterNames);
    return text;
}

// The first update after loading parses the text from scratch, its names standing only for the
// parents, which the document links by the names the text stored.
bool KynTerm::Load(const TagText& text) {
    KynPoint::Load(text);
    m_kind = PointKind::TERM;
    m_termKind = TextToInt(GetTagValue("TermTyp", text));
    m_termText = GetTagValue("TermString", text);
    m_displayHUD = TextToInt(GetTagValue("DisplayHUD", text)) != 0;
    const wxString fontSize = GetTagValue("FontSize", text);
    m_fontSize = TextToInt(fontSize);
    if (m_fontSize == 0 && !IsZeroSetOnPurpose(fontSize))
        m_fontSize = FontSizeWhenMissing;
    m_parameterNames = ReadTagList("ParameterNames", text);
    m_state->changed = false;
    m_reparsePending = true;
    m_parser.SetNamedObjects(TermParser::NamedObjects::AmongParents);
    return true;
}

// A renamed parent stays the same parent: the text takes the new name and is read again among
// the parents the term has. Letting them go and linking them anew would move the term behind its
// siblings in each parent's children, and undoing the rename could not give the order back.
void KynTerm::RenameReference(wxString oldName, wxString newName) {
    if (m_termKind != TermKind::STRINGTERM)
        return;
    m_parser.RenameName(oldName, newName);
    m_termText = m_parser.GetText();
    TakeParentsFromNames();
    Update();
}

// The names are found by parsing the text once with a parser of its own, which links nothing
// and whose value is not used.
void KynTerm::ApplyRenames(RenameMap renames) {
    Trace(m_name + "wird geparst\n");
    KynPoint::ApplyRenames(renames);
    TermParser parser(this, TermParser::NamedObjects::StayUnlinked);
    parser.SetText(m_termText);
    parser.Compile();
    parser.RenameNames(renames);
    SetTermString(parser.GetText());
}
