// KynLine: kind names, the construction-protocol sentence, the object-tree text and the object
// text.
#include <wx/intl.h>

#include "objects/CoordinateText.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

namespace {

// Kind 2 through a flat object stands perpendicular to it.
const Sentence NormalSentence = {Phrase(wxTRANSLATE(" ist")),
                                 Phrase(wxTRANSLATE(" die Normale zu ")),
                                 NameOfParent(1),
                                 Phrase(wxTRANSLATE(" durch ")),
                                 NameOfParent(0),
                                 Literal(".\n")};

} // namespace

wxString KynLine::GetKindName() { return KindNameOf(FindRow(m_kind), "Unbekannt"); }

// The sentence comes from the kind's table row, with the parents' names filled in, followed by the
// parametric form.
wxString KynLine::Describe() {
    const KindRow* row = FindRow(m_kind);
    // Load stores the kind unchecked, so a damaged text can leave one without a row.
    if (!row)
        return m_name + wxGetTranslation(" ist") + UnusualKindSentence();
    const Sentence* sentence = &row->sentence;
    // The second parent may give only a direction; the table's own sentence then stays.
    if (m_kind == NORMALE && ParentAs<KynWithNormal>(1))
        sentence = &NormalSentence;
    const wxString text = m_name + ComposeSentence(*sentence, m_parents);
    // The unit direction makes t the signed distance from the support point.
    const osg::Vec3f& s = m_line->support;
    const osg::Vec3f& d = m_line->direction;
    return text + wxString::Format("Parameterform: (%f|%f|%f)+ t *(%f|%f|%f)\n", s.x(), s.y(),
                                   s.z(), d.x(), d.y(), d.z());
}

wxString KynLine::TreeItemText() const {
    if (!IsDefined())
        return KynObject::TreeItemText();
    wxString text;
    text.reserve(m_name.length() + 64);
    text << m_name << ": x=";
    AppendCoordinates(text, m_line->first, 5, DecimalPlaces);
    text << " + s";
    // The span is not normalized: a segment from (0|0|0) to (3|0|0) shows (3|0|0) here but (1|0|0)
    // in Describe.
    AppendCoordinates(text, m_line->span, 5, DecimalPlaces);
    return text;
}

wxString KynLine::Save() {
    // The enum's number itself is stored, so renumbering the kinds would change the meaning of
    // saved constructions.
    return KynObject::Save() + WriteTag("objekttyp", "Gerade") +
           WriteTag("GeradeTyp", IntToText(m_kind));
}

// Only the kind is read here; the points are computed again from the parents.
bool KynLine::Load(const TagText& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("GeradeTyp", text));
    m_state->changed = true;
    return true;
}
