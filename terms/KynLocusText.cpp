// KynLocus: the object text and the construction-protocol sentence.

#include "objects/ProtocolSentence.h"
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

wxString FlagText(bool flag) { return IntToText(flag ? 1 : 0); }

} // namespace

wxString KynLocus::Describe() {
    const Sentence& sentence = m_IsCurve               ? CurveSentence
                               : m_parents.size() == 2 ? SurfaceSentence
                                                       : TwoDriverSentence;
    return m_name + ComposeSentence(sentence, m_parents);
}

wxString KynLocus::Save() {
    return KynObject::Save() + WriteTag("objekttyp", "Ortslinie") +
           WriteTag("OrtslinieTyp", IntToText(m_kind)) +
           WriteTag("OrtslinieCount", IntToText(m_Count)) +
           WriteTag("OrtslinieStartX", DoubleToText(m_StartX)) +
           WriteTag("OrtslinieStartY", DoubleToText(m_StartY)) +
           WriteTag("OrtslinieDX", DoubleToText(m_DX)) +
           WriteTag("OrtslinieDY", DoubleToText(m_DY)) +
           WriteTag("OrtslinieSprung", FlagText(m_Sprung)) +
           WriteTag("OrtslinieKeineKreisanpassung", FlagText(m_KeineKreisanpassung)) +
           WriteTag("OrtslinieKeineKreisanpassung2", FlagText(m_KeineKreisanpassung2)) +
           WriteTag("OrtslinieClipping", DoubleToText(m_Clipping)) +
           WriteTag("OrtslinieSprunggroesse", IntToText(m_Sprunggroesse));
}

bool KynLocus::Load(const wxString& text) {
    m_Loaded = true;
    KynObject::Load(text);
    auto integer = [&text](const char* key) { return TextToInt(GetTagValue(key, text)); };
    auto real = [&text](const char* key) { return TextToDouble(GetTagValue(key, text)); };

    m_kind = integer("OrtslinieTyp");
    m_Count = integer("OrtslinieCount");
    m_StartX = static_cast<float>(real("OrtslinieStartX"));
    m_StartY = static_cast<float>(real("OrtslinieStartY"));
    m_DX = static_cast<float>(real("OrtslinieDX"));
    m_DY = static_cast<float>(real("OrtslinieDY"));
    m_Sprung = integer("OrtslinieSprung") != 0;
    m_KeineKreisanpassung = integer("OrtslinieKeineKreisanpassung") != 0;
    m_KeineKreisanpassung2 = integer("OrtslinieKeineKreisanpassung2") != 0;
    m_Clipping = real("OrtslinieClipping");
    m_Sprunggroesse = integer("OrtslinieSprunggroesse");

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
    m_changed = true;
    return true;
}
