// KynCircle: the construction-protocol sentence and the object text.
#include <wx/intl.h>

#include "objects/KynCircle.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

// Composes a circle's protocol sentence from its kind's row and turns the circle into tagged text
// and back; Save and Load have to agree on the KreisTyp tag.
wxString KynCircle::Describe() {
    const KindRow* row = FindRow(m_kind);
    const wxString text = row ? ComposeSentence(row->sentence, m_parents)
                              : wxGetTranslation(" ist") + UnusualKindSentence();
    return m_name + text + CentreAndRadiusText(m_centre, m_radius);
}

wxString KynCircle::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Kreis") +
           WriteTag("KreisTyp", IntToText(m_kind));
}

bool KynCircle::Load(const TagText& text) {
    KynObject::Load(text);
    // Any number is taken as it stands; FindRow answers null outside the table.
    m_kind = TextToInt(GetTagValue("KreisTyp", text));
    m_state->changed = true;
    return true;
}
