// KynSphere: kind names, the construction-protocol sentence and the object text.
#include <wx/intl.h>

#include "objects/KynSphere.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

// Turns a sphere into words and tagged text and back; names and sentences come from the table row
// of its kind, and the only tagged value added for the sphere's geometry is the kind number.
wxString KynSphere::GetKindName() { return KindNameOf(FindRow(m_kind), "Unbekannt"); }

wxString KynSphere::Describe() {
    // A loaded kind number is not checked on reading, so the row can be null here.
    const KindRow* row = FindRow(m_kind);
    const wxString text = row ? ComposeSentence(row->sentence, m_parents)
                              : " ist" + wxString::FromUTF8(" sehr ungewöhnlich!");
    return m_name + text + CentreAndRadiusText(m_centre, m_radius);
}

wxString KynSphere::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Kugel") +
           WriteTag("KugelTyp", IntToText(m_kind));
}

bool KynSphere::Load(const TagText& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("KugelTyp", text));
    m_state->changed = true;
    return true;
}
