// KynPoint: the object text, the kind names, the protocol sentence and the object-tree text.
#include <algorithm>

#include <wx/intl.h>

#include "objects/CoordinateText.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/TaggedText.h"

namespace {

const char* const KindNames[] = {"FREE",
                                 "ONPLANE",
                                 "GERADE_EBENE",
                                 "EEE",
                                 "LL",
                                 "ONLINE",
                                 "MP",
                                 "KK1",
                                 "KK2",
                                 "LK1",
                                 "LK2",
                                 "LS1",
                                 "LS2",
                                 "ABB",
                                 "ONCIRCLE",
                                 "ONSPHERE",
                                 "TERM",
                                 "AUS_TERM",
                                 "ONPOINT",
                                 "OSG_INTERSECT",
                                 "OSG_INTERSECT_SECONDARY",
                                 "ONLINEAR",
                                 "VEKTORSPITZE",
                                 "KREIS_KUGEL1",
                                 "KREIS_KUGEL2",
                                 "KREIS_EBENE1",
                                 "KREIS_EBENE2"};
static_assert(std::size(KindNames) == PointKind::Count, "one name per kind");

// The protocol sentence of a kind after "<name> ist": phrase i stands before the name of parent
// i, the last phrase after the last name. A further intersection point names the object and the
// line of its first intersection point, which are that point's parents.
struct Sentence {
    const char* phrases[4];
    bool namesFromFirstParent;
};

constexpr const char* Unusual = wxTRANSLATE(" sehr ungewöhnlich!");

const Sentence Sentences[] = {
    {{wxTRANSLATE(" frei.\n")}, false},
    {{wxTRANSLATE(" frei beweglich auf der Ebene "), ".\n"}, false},
    {{wxTRANSLATE(" der Schnittpunkt von "), wxTRANSLATE(" mit "), ".\n"}, false},
    {{wxTRANSLATE(" der Schnittpunkt der drei Ebenen "), ", ", ", ", ".\n"}, false},
    {{wxTRANSLATE(" der Schnittpunkt von "), wxTRANSLATE(" und "), ".\n"}, false},
    {{wxTRANSLATE(" frei beweglich auf der Geraden "), ".\n"}, false},
    {{wxTRANSLATE(" der Mittelpunkt von "), wxTRANSLATE(" und "), ".\n"}, false},
    {{wxTRANSLATE(" der erste Schnittpunkt von "), wxTRANSLATE(" und "), ".\n"}, false},
    {{wxTRANSLATE(" der zweite Schnittpunkt von "), wxTRANSLATE(" und "), ".\n"}, false},
    {{wxTRANSLATE(" der erste Schnittpunkt von "), wxTRANSLATE(" und "), ".\n"}, false},
    {{wxTRANSLATE(" der zweite Schnittpunkt von "), wxTRANSLATE(" und "), ".\n"}, false},
    {{wxTRANSLATE(" der erste Schnittpunkt von "), wxTRANSLATE(" und der Kugel "), ".\n"}, false},
    {{wxTRANSLATE(" der zweite Schnittpunkt von "), wxTRANSLATE(" und der Kugel "), ".\n"}, false},
    {{wxTRANSLATE(" das Bild von "), wxTRANSLATE(" unter der Abbildung "), ".\n"}, false},
    {{wxTRANSLATE(" frei beweglich auf dem Kreis "), ".\n"}, false},
    {{wxTRANSLATE(" frei beweglich auf der Kugel "), ".\n"}, false},
    {{wxTRANSLATE(" ein Term. \n")}, false},
    {{wxTRANSLATE(" durch den Term "), wxTRANSLATE(" definiert. \n")}, false},
    {{wxTRANSLATE(" an den Punkt "), wxTRANSLATE(" gebunden.\n")}, false},
    {{wxTRANSLATE(" der Schnittpunkt von "), wxTRANSLATE(" mit der Geraden "), ".\n"}, false},
    {{wxTRANSLATE(" ein weiterer Schnittpunkt von "), wxTRANSLATE(" mit der Geraden "), ".\n"},
     true},
    {{Unusual}, false},
    {{wxTRANSLATE(" die Spitze des Vektors "), ".\n"}, false},
    {{wxTRANSLATE(" der erste Schnittpunkt des Kreises "), wxTRANSLATE(" mit der Kugel "), ".\n"},
     false},
    {{wxTRANSLATE(" der zweite Schnittpunkt des Kreises "), wxTRANSLATE(" mit der Kugel "), ".\n"},
     false},
    {{wxTRANSLATE(" der erste Schnittpunkt des Kreises "), wxTRANSLATE(" mit der Ebene "), ".\n"},
     false},
    {{wxTRANSLATE(" der zweite Schnittpunkt des Kreises "), wxTRANSLATE(" mit der Ebene "), ".\n"},
     false},
};
static_assert(std::size(Sentences) == PointKind::Count, "one sentence per kind");

const Sentence UnknownKindSentence = {{Unusual}, false};

// Punctuation stays as it is; every other phrase goes through the message catalog.
wxString Phrase(const char* text) {
    const wxString phrase = wxString::FromUTF8(text);
    return phrase == ".\n" || phrase == ", " ? phrase : wxGetTranslation(phrase);
}

// A parent the list does not have (a damaged file) is named by an empty text.
wxString NameAt(const KynObjectList& objects, size_t index) {
    return index < objects.size() ? objects[index]->GetName() : wxString();
}

} // namespace

wxString KynPoint::GetKindName() {
    return KindNameFromTable(KindNames, m_kind, KynObject::GetKindName());
}

wxString KynPoint::GetClassWord() const {
    struct Row {
        const char* word;
        bool termKind;
        bool KynPoint::*flag;
    };
    static const Row rows[] = {{"Schieberegler", true, &KynPoint::m_sliderFlag},
                               {"Term", true, nullptr},
                               {"Modell", false, &KynPoint::m_modelFlag},
                               {"Licht", false, &KynPoint::m_lightFlag},
                               {"Punkt", false, nullptr}};
    const bool termKind = m_kind == PointKind::TERM;
    const Row* row = std::find_if(std::begin(rows), std::end(rows), [&](const Row& candidate) {
        return candidate.termKind == termKind && (!candidate.flag || this->*candidate.flag);
    });
    return row->word;
}

wxString KynPoint::Save() {
    wxString text = KynObject::Save();
    text += WriteTag("objekttyp", GetClassWord());
    text += WriteTag("PosX", DoubleToText(m_position.x()));
    text += WriteTag("PosY", DoubleToText(m_position.y()));
    text += WriteTag("PosZ", DoubleToText(m_position.z()));
    text += WriteTag("PunktTyp", IntToText(m_kind));
    text += WriteTag("PunktSecondaryNumber", IntToText(m_secondaryNumber));
    text += WriteTag("PunktFixed", IntToText(m_fixed ? 1 : 0));
    if (IsOnCurve())
        text += WriteTag("PunktLineKoord", DoubleToText(m_curveParameter));
    if (m_kind == PointKind::ONSPHERE || m_kind == PointKind::ONPLANE) {
        text += WriteTag("PunktPlaneKoordX", DoubleToText(m_surfaceCoordinates.x()));
        text += WriteTag("PunktPlaneKoordY", DoubleToText(m_surfaceCoordinates.y()));
    }
    return text;
}

// A bound point saved with its parameter comes back exactly there; without it, the changed mark
// stays set and the first update projects the stored position onto the carrier.
bool KynPoint::Load(const wxString& text) {
    KynObject::Load(text);
    // The parents are linked anew after loading; references taken before are void.
    ClearParentReferences();
    auto value = [&text](const char* key) { return GetTagValue(key, text); };
    m_position.set(TextToFloat(value("PosX")), TextToFloat(value("PosY")),
                   TextToFloat(value("PosZ")));
    m_kind = TextToInt(value("PunktTyp"));
    m_secondaryNumber = TextToInt(value("PunktSecondaryNumber"));
    m_fixed = TextToInt(value("PunktFixed")) != 0;
    if (!HasTag("LabelString", text))
        m_label.show = ShowPointLabels;
    m_changed = true;
    if (IsOnCurve() && HasTag("PunktLineKoord", text)) {
        m_curveParameter = TextToDouble(value("PunktLineKoord"));
        m_changed = false;
    }
    if ((m_kind == PointKind::ONPLANE || m_kind == PointKind::ONSPHERE) &&
        HasTag("PunktPlaneKoordX", text)) {
        m_surfaceCoordinates.set(TextToFloat(value("PunktPlaneKoordX")),
                                 TextToFloat(value("PunktPlaneKoordY")));
        m_changed = false;
    }
    return true;
}

// The sentence names the parents, which are the objects of the typed references once those are
// taken; before that (or when a damaged file left some out) the parent list is all there is.
wxString KynPoint::Describe() {
    const bool known = m_kind >= 0 && m_kind < PointKind::Count;
    const Sentence& sentence = known ? Sentences[m_kind] : UnknownKindSentence;
    KynObjectList named = m_parents;
    if (sentence.namesFromFirstParent)
        named = m_parents.empty() ? KynObjectList() : m_parents.front()->GetParents();

    wxString text = m_name + wxGetTranslation(" ist") + Phrase(sentence.phrases[0]);
    for (size_t i = 1; i < std::size(sentence.phrases) && sentence.phrases[i]; ++i)
        text += NameAt(named, i - 1) + Phrase(sentence.phrases[i]);
    return text;
}

wxString KynPoint::TreeItemText() const {
    if (!IsDefined())
        return KynObject::TreeItemText();
    wxString text;
    text.reserve(m_name.length() + 32);
    text += m_name;
    AppendCoordinates(text, m_position, 7, DecimalPlaces);
    return text;
}
