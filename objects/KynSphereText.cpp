// KynSphere: kind names, the construction-protocol sentence and the object text.
#include <wx/intl.h>

#include "objects/KynSphere.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

namespace {

const char* const KindNames[] = {"PV", "PPPP", "PP", "PTERM"};

// One sentence per kind, after the sphere's name.
const Sentence Sentences[] = {
    {Literal(" ist"), Phrase(wxTRANSLATE(" die Kugel mit dem Mittelpunkt ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" und dem Radiusvektor ")), NameOfParent(1), Literal(".\n")},
    {Literal(" ist"), Phrase(wxTRANSLATE(" die Kugel durch die vier Punkte ")), NameOfParent(0),
     Phrase(wxTRANSLATE(", ")), NameOfParent(1), Phrase(wxTRANSLATE(", ")), NameOfParent(2),
     Phrase(wxTRANSLATE(" und ")), NameOfParent(3), Literal(".\n")},
    {Literal(" ist"), Phrase(wxTRANSLATE(" die Kugel mit dem Mittelpunkt ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" und dem Randpunkt ")), NameOfParent(1), Literal(".\n")},
    {Literal(" ist"), Phrase(wxTRANSLATE(" die Kugel mit dem Mittelpunkt ")), NameOfParent(0),
     Phrase(wxTRANSLATE(", deren Radius durch den Term ")), NameOfParent(1),
     Phrase(wxTRANSLATE(" gegeben ist")), Literal(".\n")},
};

} // namespace

wxString KynSphere::GetKindName() { return KindNameFromTable(KindNames, m_kind, "Unbekannt"); }

wxString KynSphere::Describe() {
    const Sentence* sentence = SentenceFromTable(Sentences, m_kind);
    const wxString text = sentence ? ComposeSentence(*sentence, m_parents)
                                   : " ist" + wxString::FromUTF8(" sehr ungewöhnlich!");
    return m_name + text + CentreAndRadiusText(m_centre, m_radius);
}

wxString KynSphere::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Kugel") +
           WriteTag("KugelTyp", IntToText(m_kind));
}

bool KynSphere::Load(const wxString& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("KugelTyp", text));
    m_changed = true;
    return true;
}
