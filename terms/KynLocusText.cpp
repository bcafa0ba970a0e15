// KynLocus: the object text and the construction-protocol sentence.

#include "objects/ProtocolSentence.h"
#include "objects/TagFields.h"
#include "objects/TaggedText.h"
#include "terms/KynLocus.h"

namespace {

const Sentence CurveSentence = {Literal(" ist"), Phrase(wxTRANSLATE(" die Ortskurve des Punktes ")),
                                NameOfParent(1), Phrase(wxTRANSLATE(" bei der Bewegung von ")),
                                NameOfParent(0), Literal(".\n")};

const Sentence SurfaceSentence = {Literal(" ist"), Phrase(wxTRANSLATE(" die Ortflaeche von ")),
                                  NameOfParent(1), Phrase(wxTRANSLATE(" bei der Bewegung von ")),
                                  NameOfParent(0), Literal(".\n")};

const Sentence TwoDriverSentence = {Literal(" ist"), Phrase(wxTRANSLATE(" die Ortflaeche von ")),
                                    NameOfParent(2), Phrase(wxTRANSLATE(" bei der Bewegung von ")),
                                    NameOfParent(0), Phrase(wxTRANSLATE(" und ")),
                                    NameOfParent(1), Literal(".\n")};

} // namespace

wxString KynLocus::Describe() {
    const Sentence& sentence = m_IsCurve               ? CurveSentence
                               : m_parents.size() == 2 ? SurfaceSentence
                                                       : TwoDriverSentence;
    return m_name + ComposeSentence(sentence, m_parents);
}

// The stored fields after the common ones, in the order of the object text.
const TagField<KynLocus> KynLocus::StoredFields[] = {
    IntegerField<KynLocus>("OrtslinieTyp", &KynLocus::m_kind),
    IntegerField<KynLocus>("OrtslinieCount", &KynLocus::m_Count),
    SingleField<KynLocus>("OrtslinieStartX", &KynLocus::m_StartX),
    SingleField<KynLocus>("OrtslinieStartY", &KynLocus::m_StartY),
    SingleField<KynLocus>("OrtslinieDX", &KynLocus::m_DX),
    SingleField<KynLocus>("OrtslinieDY", &KynLocus::m_DY),
    FlagField<KynLocus>("OrtslinieSprung", &KynLocus::m_Sprung),
    FlagField<KynLocus>("OrtslinieKeineKreisanpassung", &KynLocus::m_KeineKreisanpassung),
    FlagField<KynLocus>("OrtslinieKeineKreisanpassung2", &KynLocus::m_KeineKreisanpassung2),
    RealField<KynLocus>("OrtslinieClipping", &KynLocus::m_Clipping),
    IntegerField<KynLocus>("OrtslinieSprunggroesse", &KynLocus::m_Sprunggroesse),
};

wxString KynLocus::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Ortslinie") +
           WriteTagFields(*this, StoredFields);
}

bool KynLocus::Load(const TagText& text) {
    m_Loaded = true;
    KynObject::Load(text);
    ReadTagFields(*this, StoredFields, text);

    // A missing tag reads as 0; these fields have no use for 0 and take working values instead.
    if (m_Count == 0)
        m_Count = 25;
    if (m_Clipping == 0.0)
        m_Clipping = 200.0;
    if (m_Sprunggroesse == 0)
        m_Sprunggroesse = 30;
    if (m_DX == 0.0f)
        m_DX = 0.8f;
    if (m_DY == 0.0f)
        m_DY = 0.8f;

    // Every row of samples is allocated and recomputed per update, so a count from a file is
    // held to what the dialog offers; fewer than two samples would also leave no step between.
    SetSampleCount(m_Count);
    m_state->changed = true;
    return true;
}
