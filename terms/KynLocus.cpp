// KynLocus: construction, the define-as operations, the dialog's setters, the clip box, the kind
// names and the anchor and label places on the grid.
#include "terms/KynLocus.h"

#include <algorithm>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/KynObjectMixins.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"

namespace {

// Drivers whose curve is closed or bounded run over their whole parameter range 0..2π: sliders
// (the only points that are curves themselves), points on circles and points on segments.
bool RunsOverWholeRange(KynPoint* driver) {
    if (!driver)
        return false;
    if (driver->AsLinear() || driver->GetKind() == PointKind::ONCIRCLE)
        return true;
    const KynObjectList parents = driver->GetParents();
    return std::any_of(parents.begin(), parents.end(),
                       [](KynObject* parent) { return parent->IsSegment(); });
}

// Row or column of the grid for a label displacement, which is meant to lie in -10..10; values
// outside, and NaN, stay on the grid's edge.
size_t GridIndex(double displacement, size_t size) {
    const double place = (displacement + 10.0) / 20.0 * static_cast<double>(size);
    if (!(place >= 0.0))
        return 0;
    if (place >= static_cast<double>(size))
        return size - 1;
    return static_cast<size_t>(place);
}

// The grid point a label displacement names: its row from dx, its place in the row from dy.
// False for an empty grid.
bool LabelCell(const KynLocus::Grid& grid, double dx, double dy, size_t& r, size_t& c) {
    if (grid.empty() || grid[0].empty())
        return false;
    r = GridIndex(dx, grid.size());
    const size_t length = std::min(grid[0].size(), grid[r].size());
    if (length == 0)
        return false;
    c = GridIndex(dy, length);
    return true;
}

} // namespace

KynLocus::KynLocus() {
    Einstellungen& settings = GlobalSettings();
    SetColorVec4(settings.Vec4Values["Ortsflaechenfarbe"]);
    m_size = static_cast<float>(settings.DoubleValues["Ortsliniengr"]);
}

KynLocus::~KynLocus() = default;

void KynLocus::DefineByDriverAndPoint(KynPoint* driver, KynPoint* traced) {
    Define(PP, {driver, traced}, SetsChangedMark(FindRow(PP)));
    if (RunsOverWholeRange(driver))
        m_KeineKreisanpassung = false;
}

void KynLocus::DefineByTwoDriversAndPoint(KynPoint* driver, KynPoint* driver2, KynPoint* traced) {
    Define(PPP, {driver, driver2, traced}, SetsChangedMark(FindRow(PPP)));
    if (RunsOverWholeRange(driver))
        m_KeineKreisanpassung = false;
    if (RunsOverWholeRange(driver2))
        m_KeineKreisanpassung2 = false;
}

void KynLocus::DefineByDriverAndCurve(KynPoint* driver, KynLinear* curve) {
    Define(PC, {driver, curve}, SetsChangedMark(FindRow(PC)));
    if (RunsOverWholeRange(driver))
        m_KeineKreisanpassung = false;
    if (curve->GetType() == KYN_CIRCLE || (curve->GetType() == KYN_LINE && curve->IsSegment()))
        m_KeineKreisanpassung2 = false;
}

void KynLocus::DefineAsIntersectionCurve(KynObject* object, KynPlane* plane) {
    Define(INTERSECTION_LINE, {object, plane}, SetsChangedMark(FindRow(INTERSECTION_LINE)));
}

void KynLocus::SetSampleCount(int n) {
    m_Count = std::clamp(n, MinSampleCount, MaxSampleCount);
    m_MeshRows = m_SampleRows = m_Count;
}

void KynLocus::SetClipSize(double size) {
    m_Clipping = size;
    if (!m_MeshClipNode.valid())
        return;
    const float half = static_cast<float>(size);
    m_MeshClipNode->createClipBox(osg::BoundingBox(-half, -half, -half, half, half, half), 0);
    m_MeshClipNode->setStateSetModes(*OwnStateSet(), osg::StateAttribute::ON);
}

wxString KynLocus::GetKindName() { return KindNameOf(FindRow(m_kind), "Unbekannt"); }

bool KynLocus::IsDrivingParent(KynObject* object) {
    const KindRow* row = FindRow(m_kind);
    const size_t drivers = row ? std::min(static_cast<size_t>(row->drivers), m_parents.size()) : 0;
    return std::find(m_parents.begin(), m_parents.begin() + drivers, object) !=
           m_parents.begin() + drivers;
}

osg::Vec3f KynLocus::GetAnchorPoint() {
    if (m_Positions.empty() || m_Positions[0].empty())
        return osg::Vec3f();
    const Row& middleRow = m_Positions[m_Positions.size() / 2];
    return middleRow[std::min(m_Positions[0].size() / 2, middleRow.size() - 1)];
}

osg::Vec3f KynLocus::GetLabelAnchor(double dx, double dy, double) {
    size_t r, c;
    return LabelCell(m_Positions, dx, dy, r, c) ? m_Positions[r][c] : osg::Vec3f();
}

osg::Vec3f KynLocus::GetLabelPosition(double dx, double dy, double dz) {
    size_t r, c;
    if (!LabelCell(m_Positions, dx, dy, r, c))
        return osg::Vec3f();
    osg::Vec3f normal;
    if (r < m_Normals.size() && c < m_Normals[r].size())
        normal = m_Normals[r][c];
    return m_Positions[r][c] + normal * static_cast<float>(dz);
}
