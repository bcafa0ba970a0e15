// KynPlane: kind names, the construction-protocol sentence with the parametric and the normal
// form, the equation in the object tree, and the object text.
#include <osg/Vec3d>
#include <wx/intl.h>

#include "objects/Globals.h"
#include "objects/KynPlane.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"

namespace {

// PN and PNG through a flat object stand parallel to it.
const Sentence ParallelSentence = {Phrase(wxTRANSLATE(" ist")),
                                   Phrase(wxTRANSLATE(" die Ebene durch ")),
                                   NameOfParent(0),
                                   Phrase(wxTRANSLATE(" parallel zu ")),
                                   NameOfParent(1),
                                   Literal(".\n")};

} // namespace

// A kind number read from a text may have no row; the name is then "Unbekannt".
wxString KynPlane::GetKindName() { return KindNameOf(FindRow(m_kind), "Unbekannt"); }

// Besides composing text, this overwrites m_span1 and m_span2 for PN and PNG, so the call changes
// the plane. For the other kinds it prints the spans already stored.
wxString KynPlane::Describe() {
    const bool throughNormal = m_kind == PN || m_kind == PNG;
    wxString text = m_name;
    // This test has to come before the row lookup: PN and PNG have rows too, and theirs would say
    // "mit Normale" even when the second parent has a normal of its own to be parallel to.
    if (throughNormal && ParentAs<KynWithNormal>(1))
        text += ComposeSentence(ParallelSentence, m_parents);
    else if (const KindRow* row = FindRow(m_kind))
        text += ComposeSentence(row->sentence, m_parents);
    else
        text += wxGetTranslation(" ist") + wxGetTranslation(" sehr ungewoehnlich!");

    if (throughNormal) {
        // Two vectors spanning the plane, from the normal and whichever axis is farther from it.
        m_span1 = m_normal ^ osg::Vec3f(1.0f, 0.0f, 0.0f);
        // With n = (1, 0, 0) the first product is zero, so the y axis takes over and gives (0, 0,
        // 1); the second span then becomes (0, 1, 0). For a unit normal the limit also catches
        // directions close to the x axis, where the product would be short.
        if (m_span1.length2() < 0.1f)
            m_span1 = m_normal ^ osg::Vec3f(0.0f, 1.0f, 0.0f);
        m_span2 = m_span1 ^ m_normal;
    }
    const osg::Vec3f& p = m_supportPoint;
    const osg::Vec3f& w1 = m_span1;
    const osg::Vec3f& w2 = m_span2;
    const osg::Vec3f& n = m_normal;
    text += wxGetTranslation("Parameterform: x = (") +
            wxString::Format("%f|%f|%f) + s*(%f|%f|%f)+ t*(%f|%f|%f)\n", p.x(), p.y(), p.z(),
                             w1.x(), w1.y(), w1.z(), w2.x(), w2.y(), w2.z());
    text += wxGetTranslation("Normalenform: x1*") +
            wxString::Format("%f+x2*%f+x3*%f=%f\n", n.x(), n.y(), n.z(), n * p);
    return text;
}

wxString KynPlane::TreeItemText() const {
    if (!IsDefined())
        return KynObject::TreeItemText();
    // Normalising a double copy makes the constant the signed distance from the origin: a stored
    // normal (0, 0, 2) through (0, 0, 3) shows 1 for z and the constant 3, where Describe prints 2
    // and 6.
    osg::Vec3d normal(m_normal);
    normal.normalize();
    const double constant = normal * osg::Vec3d(m_supportPoint);
    const int k = DecimalPlaces;
    // Each * takes its precision from the k before the number, and %+ prints the sign that joins
    // the terms.
    return m_name + wxString::Format(": %7.*f x%+7.*f y%+7.*f z=%7.*f", k, normal.x(), k,
                                     normal.y(), k, normal.z(), k, constant);
}

// The spans and axes are not written here, and Load does not set them either.
wxString KynPlane::Save() {
    const osg::Vec3f& p = m_supportPoint;
    const osg::Vec3f& n = m_normal;
    return KynObject::Save() + WriteTag("objekttyp", "Ebene") +
           WriteTag("EbenePunktX", DoubleToText(p.x())) +
           WriteTag("EbenePunktY", DoubleToText(p.y())) +
           WriteTag("EbenePunktZ", DoubleToText(p.z())) +
           WriteTag("EbeneNormaleX", DoubleToText(n.x())) +
           WriteTag("EbeneNormaleY", DoubleToText(n.y())) +
           WriteTag("EbeneNormaleZ", DoubleToText(n.z())) + WriteTag("EbeneTyp", IntToText(m_kind));
}

// Support point and normal come straight from the text, so the plane has a place even when its
// parents cannot give one. The kind number is stored as read; code that uses it goes through
// FindRow and handles null.
bool KynPlane::Load(const TagText& text) {
    KynObject::Load(text);
    auto real = [&text](const char* key) {
        return static_cast<float>(TextToDouble(GetTagValue(key, text)));
    };
    m_supportPoint.set(real("EbenePunktX"), real("EbenePunktY"), real("EbenePunktZ"));
    m_normal.set(real("EbeneNormaleX"), real("EbeneNormaleY"), real("EbeneNormaleZ"));
    m_kind = TextToInt(GetTagValue("EbeneTyp", text));
    // Planes from texts with a thin size would be drawn too small to see.
    if (m_size < MinimumSize)
        m_size = 1.0f;
    m_state->changed = true;
    return true;
}
