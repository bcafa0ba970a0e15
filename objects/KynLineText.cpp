// KynLine: kind names, the construction-protocol sentence, the object-tree text and the object
// text.
#include <wx/intl.h>

#include "objects/CoordinateText.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

namespace {

const char* const KindNames[] = {"PP",
                                 "EE",
                                 "NORMALE",
                                 "SEGMENT_PP",
                                 "ABB_LINE",
                                 "ABB_SEGMENT",
                                 "ZYLINDER_TERM",
                                 "ZYLINDER_VEKTOR",
                                 "PV",
                                 "DREIECK_DREIECK",
                                 "DREIECK_EBENE",
                                 "PARALLELOGRAMM_EBENE",
                                 "PARALLELOGRAMM_DREIECK",
                                 "PARALLELOGRAMM_PARALLELOGRAMM"};

// One sentence per kind, after the line's name; kind 2 with a flat second parent has its own.
const Sentence Sentences[] = {
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Gerade durch die Punkte ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Schnittgerade der Ebenen ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Parallele zu ")), NameOfParent(1),
     Phrase(wxTRANSLATE(" durch ")), NameOfParent(0), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Strecke mit den Endpunkten ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist das Bild der Geraden ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" unter der Abbildung ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist das Bild der Geraden ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" unter der Abbildung ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist ein Zylinder mit den Endpunkten ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(", dessen Radius durch den Term "),
     NameOfParent(2), Literal(" gegeben ist.\n")},
    {Phrase(wxTRANSLATE(" ist ein Zylinder mit den Endpunkten ")), NameOfParent(0),
     Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(", dessen Radius durch den Vektor "),
     NameOfParent(2), Literal(" gegeben ist.\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Gerade mit dem Stuetzpunkt ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und dem Richtungsvektor")), Literal(" "),
     NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Schnittstrecke der Dreiecke ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Schnittstrecke des Dreiecks ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" mit der Ebene ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Schnittstrecke des Parallelogramms ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" mit der Ebene ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Schnittstrecke des Parallelogramms ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" mit dem Dreieck ")), NameOfParent(1), Literal(".\n")},
    {Phrase(wxTRANSLATE(" ist")), Phrase(wxTRANSLATE(" die Schnittstrecke der Parallelogramme ")),
     NameOfParent(0), Phrase(wxTRANSLATE(" und ")), NameOfParent(1), Literal(".\n")},
};

const Sentence NormalSentence = {Phrase(wxTRANSLATE(" ist")),
                                 Phrase(wxTRANSLATE(" die Normale zu ")),
                                 NameOfParent(1),
                                 Phrase(wxTRANSLATE(" durch ")),
                                 NameOfParent(0),
                                 Literal(".\n")};

} // namespace

wxString KynLine::GetKindName() { return KindNameFromTable(KindNames, m_kind, "Unbekannt"); }

wxString KynLine::Describe() {
    const Sentence* sentence = SentenceFromTable(Sentences, m_kind);
    if (!sentence)
        return m_name + wxGetTranslation(" ist") + UnusualKindSentence();
    if (m_kind == NORMALE && ParentAs<KynWithNormal>(1))
        sentence = &NormalSentence;
    const wxString text = m_name + ComposeSentence(*sentence, m_parents);
    const osg::Vec3f& s = m_Stuetzpunkt;
    const osg::Vec3f& d = m_Richtung;
    return text + wxString::Format("Parameterform: (%f|%f|%f)+ t *(%f|%f|%f)\n", s.x(), s.y(),
                                   s.z(), d.x(), d.y(), d.z());
}

wxString KynLine::TreeItemText() const {
    if (!IsDefined())
        return KynObject::TreeItemText();
    wxString text;
    text.reserve(m_name.length() + 64);
    text << m_name << ": x=";
    AppendCoordinates(text, m_Punkt1, 5, DecimalPlaces);
    text << " + s";
    AppendCoordinates(text, m_Richtungsvektor, 5, DecimalPlaces);
    return text;
}

wxString KynLine::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Gerade") +
           WriteTag("GeradeTyp", IntToText(m_kind));
}

bool KynLine::Load(const wxString& text) {
    KynObject::Load(text);
    m_kind = TextToInt(GetTagValue("GeradeTyp", text));
    m_changed = true;
    return true;
}
