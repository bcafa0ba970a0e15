// KynPoint: the object text, the kind names, the protocol sentence and the object-tree text.
#include <algorithm>

#include <wx/intl.h>

#include "objects/CoordinateText.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

wxString KynPoint::GetKindName() { return KindNameOf(FindRow(m_kind), KynObject::GetKindName()); }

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
    AppendTag(text, "objekttyp", GetClassWord());
    AppendTag(text, "PosX", double(m_state->position.x()));
    AppendTag(text, "PosY", double(m_state->position.y()));
    AppendTag(text, "PosZ", double(m_state->position.z()));
    AppendTag(text, "PunktTyp", m_kind);
    AppendTag(text, "PunktSecondaryNumber", m_secondaryNumber);
    AppendTag(text, "PunktFixed", m_fixed ? 1 : 0);
    if (IsOnCurve())
        AppendTag(text, "PunktLineKoord", m_place->curveParameter);
    if (m_kind == PointKind::ONSPHERE || m_kind == PointKind::ONPLANE) {
        AppendTag(text, "PunktPlaneKoordX", double(m_place->surfaceCoordinates.x()));
        AppendTag(text, "PunktPlaneKoordY", double(m_place->surfaceCoordinates.y()));
    }
    return text;
}

// A bound point saved with its parameter comes back exactly there; without it, the changed mark
// stays set and the first update projects the stored position onto the carrier.
bool KynPoint::Load(const TagText& text) {
    KynObject::Load(text);
    // The parents are linked anew after loading; references taken before are void.
    ClearParentReferences();
    m_state->position.set(TagFloat("PosX", text), TagFloat("PosY", text), TagFloat("PosZ", text));
    m_kind = TagInt("PunktTyp", text);
    m_secondaryNumber = TagInt("PunktSecondaryNumber", text);
    m_fixed = TagInt("PunktFixed", text) != 0;
    if (!HasTag("LabelString", text))
        m_label.show = ShowPointLabels;
    m_state->changed = true;
    if (IsOnCurve() && HasTag("PunktLineKoord", text)) {
        m_place->curveParameter = TagDouble("PunktLineKoord", text);
        m_state->changed = false;
    }
    if ((m_kind == PointKind::ONPLANE || m_kind == PointKind::ONSPHERE) &&
        HasTag("PunktPlaneKoordX", text)) {
        m_place->surfaceCoordinates.set(TagFloat("PunktPlaneKoordX", text),
                                        TagFloat("PunktPlaneKoordY", text));
        m_state->changed = false;
    }
    return true;
}

// The sentence names the parents as the list holds them; a damaged file may have left some out.
wxString KynPoint::Describe() {
    if (const KindRow* row = FindRow(m_kind))
        return m_name + ComposeSentence(row->sentence, m_parents);
    return m_name + wxGetTranslation(" ist") + UnusualKindSentence();
}

wxString KynPoint::TreeItemText() const {
    if (!IsDefined())
        return KynObject::TreeItemText();
    wxString text;
    text.reserve(m_name.length() + 32);
    text += m_name;
    AppendCoordinates(text, m_state->position, 7, DecimalPlaces);
    return text;
}
