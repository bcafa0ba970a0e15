// KynSpannedPolygon: the define-as operations, the corners by kind, realizing and updating, the
// protocol sentence and the object text of triangles and parallelograms.
#include "objects/KynSpannedPolygon.h"
#include "objects/FiniteResult.h"

#include <cmath>
#include <wx/intl.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynPoint.h"
#include "objects/ProtocolSentence.h"
#include "objects/TaggedText.h"
#include "objects/TermInterfaces.h"

namespace {

// One NaN or infinite coordinate is enough to make the result false.
bool AllCoordinatesFinite(const osg::Vec3f& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// Crosses the edges AB and AC, so the normal's side depends on the order of the corners: (0,0,0),
// (2,0,0), (0,3,0) give (0,0,6) and then (0,0,1); swapping the last two gives (0,0,-1). Corners on
// one line give a zero cross product, which normalize leaves at zero.
osg::Vec3f UnitNormal(const std::array<osg::Vec3f, 3>& c) {
    osg::Vec3f n = (c[1] - c[0]) ^ (c[2] - c[0]);
    n.normalize();
    return n;
}

// Each %7.*f takes two arguments, the precision and then the number, so k must stand before every
// coordinate. With k = 2, 1.5 is padded to seven characters.
wxString CornerText(const osg::Vec3f& p) {
    const int k = DecimalPlaces;
    return wxString::Format("(%7.*f|%7.*f|%7.*f)", k, double(p.x()), k, double(p.y()), k,
                            double(p.z()));
}

} // namespace

// m_style is a reference, so the style handed in must outlive the polygon; Describe, Save and Load
// still read it.
KynSpannedPolygon::KynSpannedPolygon(const Style& style) : m_style(style) {
    SetColorVec4(GlobalSettings().Vec4Values[style.colorKey]);
    for (const osg::Vec2f& pair : style.texturePairs)
        m_texture.coords->push_back(pair);
}

void KynSpannedPolygon::DefineByThreePoints(KynPoint* a, KynPoint* b, KynPoint* c) {
    Define(ThreePoints, {a, b, c});
}

void KynSpannedPolygon::DefineImageOf(KynSpannedPolygon* source, KynObject* mapping) {
    Define(Image, {source, mapping});
    if (source)
        SetColorVec4(source->GetColor());
}

// Pointers that do not belong to the present kind are set to null, so nothing from an earlier kind
// lingers. Realize calls this before computing; Update relies on what was cached then.
void KynSpannedPolygon::CacheParents() {
    for (size_t i = 0; i < 3; ++i)
        m_cornerPoints[i] = m_kind == ThreePoints ? ParentAs<KynPoint>(i) : nullptr;
    // The source of an image is of the image's own class.
    KynSpannedPolygon* source = m_kind == Image ? ParentAs<KynSpannedPolygon>(0) : nullptr;
    // A source of another type, say a parallelogram for a triangle, counts as missing, and
    // ComputeCorners then fails.
    m_source = source && source->GetType() == GetType() ? source : nullptr;
    m_mapping = m_kind == Image ? ParentAs<PointMapping>(1) : nullptr;
}

// Works on a local array and stores it only at the end, so a failure at the third corner does not
// leave two new corners beside an old one.
bool KynSpannedPolygon::ComputeCorners() {
    std::array<osg::Vec3f, 3> corners;
    if (m_kind == ThreePoints) {
        for (size_t i = 0; i < 3; ++i) {
            if (!m_cornerPoints[i])
                return false;
            corners[i] = m_cornerPoints[i]->GetPosition();
        }
    } else if (m_kind == Image) {
        // The source's first three export points are its A, B, C, written by its own Realize and
        // Update. The source therefore has to be updated before its image, or the image maps the
        // earlier corners.
        if (!m_source || !m_mapping || m_source->GetExportPoints().size() < 3)
            return false;
        for (size_t i = 0; i < 3; ++i) {
            corners[i] = m_mapping->MapPoint(m_source->GetExportPoints()[i]);
            if (!AllCoordinatesFinite(corners[i]))
                return false;
        }
    } else {
        // Load takes any number as the kind; one outside the enum ends here and leaves the polygon
        // undefined.
        return false;
    }
    m_corners = corners;
    m_normal = UnitNormal(corners);
    return true;
}

std::array<osg::Vec3f, 3> KynSpannedPolygon::GetCorners() const {
    if (m_kind != ThreePoints || !m_cornerPoints[0] || !m_cornerPoints[1] || !m_cornerPoints[2])
        return m_corners;
    return {m_cornerPoints[0]->GetPosition(), m_cornerPoints[1]->GetPosition(),
            m_cornerPoints[2]->GetPosition()};
}

osg::Vec3f KynSpannedPolygon::GetNormal() {
    if (m_kind == Image)
        return m_normal;
    const std::array<osg::Vec3f, 3> c = GetCorners();
    return (c[1] - c[0]) ^ (c[2] - c[0]);
}

// Uses the corners as they are now: (0,0,0), (3,0,0), (0,3,0) give (1,1,0).
osg::Vec3f KynSpannedPolygon::GetAnchorPoint() {
    const std::array<osg::Vec3f, 3> c = GetCorners();
    return (c[0] + c[1] + c[2]) * 0.33333334f;
}

void KynSpannedPolygon::Realize() {
    CacheParents();
    const bool defined = ComputeCorners();
    // The polygon is built even when no corners were found, from whatever m_corners holds, so that
    // Update has something to reshape later.
    BuildPolygon(DrawnCorners(), m_normal);
    m_exportPoints.assign(m_corners.begin(), m_corners.end());
    FinishRealize(WithLabel);
    SetDefined(defined && HasFiniteResult(), false);
}

// The normal is tested too, because finite corners can still overflow it: edges of length 1e30 at
// right angles give a product of 1e60, beyond the range of a float.
bool KynSpannedPolygon::HasFiniteResult() const {
    return AllFinite({m_corners[0], m_corners[1], m_corners[2], m_normal});
}

void KynSpannedPolygon::Update() {
    ++m_state->updateCounter;
    ApplyPendingTexturing();
    // HasFiniteResult alone would not do: after a failed computation the old corners are still
    // there and may well be finite. The drawing and the export points then keep those old corners.
    SetDefined(ComputeCorners() && HasFiniteResult(), false);
    ReshapePolygon(DrawnCorners(), m_normal);
    m_state->changed = false;
    UpdateLabel();
    m_exportPoints.assign(m_corners.begin(), m_corners.end());
}

// Three corner points are named; an image has none, so its sentence names the source and the
// mapping and gives the corners they make.
wxString KynSpannedPolygon::Describe() {
    const wxString is = m_name + wxGetTranslation(" ist");
    if (m_kind == ThreePoints) {
        const Sentence sentence = {
            Phrase(m_style.cornersPhrase), NameOfParent(0), Literal(", "), NameOfParent(1),
            Phrase(wxTRANSLATE(" und ")),  NameOfParent(2), Literal(".\n")};
        return is + ComposeSentence(sentence, m_parents);
    }
    if (m_kind == Image) {
        const Sentence sentence = {Phrase(m_style.imagePhrase), NameOfParent(0),
                                   Phrase(wxTRANSLATE(" unter ")), NameOfParent(1),
                                   Phrase(wxTRANSLATE(" mit den Eckpunkten "))};
        // The corners printed are the stored ones, so the sentence shows the state of the last
        // successful computation.
        return is + ComposeSentence(sentence, m_parents) + CornerText(m_corners[0]) + ", " +
               CornerText(m_corners[1]) + wxGetTranslation(" und ") + CornerText(m_corners[2]) +
               ".\n";
    }
    return is + UnusualKindSentence();
}

wxString KynSpannedPolygon::Save() {
    return KynObject::Save() + WriteTag("objekttyp", m_style.classWord) +
           WriteTag(m_style.kindTag, IntToText(m_kind));
}

bool KynSpannedPolygon::Load(const TagText& text) {
    KynObject::Load(text);
    // A text without the kind tag is read as kind 0, three points.
    m_kind = HasTag(m_style.kindTag, text) ? TextToInt(GetTagValue(m_style.kindTag, text)) : 0;
    m_state->changed = true;
    return true;
}
