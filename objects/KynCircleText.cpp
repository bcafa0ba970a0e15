// KynCircle: the construction-protocol sentence and the object text.
#include <wx/intl.h>

#include "objects/KynCircle.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

namespace {

// One sentence per kind, after the circle's name.
const Sentence Sentences[] = {
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" der Kreis mit dem Mittelpunkt ")),
     NameOfParent(0), Phrase(wxTRANSLATE(", dem Randpunkt ")), NameOfParent(1),
     Phrase(wxTRANSLATE(" und der Normalen ")), NameOfParent(2), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" der Schnittkreis der Kugeln ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" der Kreis mit dem Mittelpunkt ")),
     NameOfParent(0), Phrase(wxTRANSLATE(", dessen Radius durch die Laenge von  ")),
     NameOfParent(1), Phrase(wxTRANSLATE(" gegeben ist und dessen Kreisebene senkrecht zu")),
     NameOfParent(2), Literal(" ist.\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" der Kreis mit dem Mittelpunkt ")),
     NameOfParent(0), Phrase(wxTRANSLATE(", dem Randpunkt ")), NameOfParent(1),
     Phrase(wxTRANSLATE(" und der Kreisebene ")), NameOfParent(2), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" der Schnittkreis von ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" der Kreis mit dem Mittelpunkt ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und der Normalen ")), NameOfParent(1),
     Phrase(wxTRANSLATE(", dessen Radius durch den Term ")), NameOfParent(2),
     Phrase(wxTRANSLATE(" gegeben ist")), Literal(".\n")},
};

} // namespace

wxString KynCircle::Describe() {
    const Sentence* sentence = SentenceFromTable(Sentences, m_kind);
    const wxString text = sentence ? ComposeSentence(*sentence, m_parents)
                                   : wxGetTranslation(" ist") + UnusualKindSentence();
    return m_name + text + CentreAndRadiusText(m_centre, m_radius);
}

wxString KynCircle::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Kreis") +
           WriteTag("KreisTyp", IntToText(m_kind));
}

bool KynCircle::Load(const wxString& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("KreisTyp", text));
    m_changed = true;
    return true;
}
