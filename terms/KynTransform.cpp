// KynTransform: construction, the define-as operations, the matrix by kind from the parents and
// the mapping of points.
#include "terms/KynTransform.h"

#include <cmath>

#include "geometry/MappingMatrices.h"
#include "objects/Globals.h"
#include "objects/KynLine.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynVector.h"
#include "terms/AngleUnit.h"
#include "terms/KynTerm.h"

namespace {

// Used to turn degrees into radians in RotationByValue.
const double Pi = 3.141592653589793;

// The number a term or slider holds now; nothing for a missing term or a value that is no number.
std::optional<double> TermNumber(const KynTerm* term) {
    // A term whose value is a vector or undefined gives nothing, just like a missing term, so
    // callers need a single test for all these cases.
    if (!term)
        return std::nullopt;
    const KynAlgObject value = term->GetValue();
    if (!value.IsNumber())
        return std::nullopt;
    return value.GetNumber();
}

// A plane without normal (collinear points, parallel vectors) determines no mapping.
bool HasNormal(KynPlane* plane) { return plane && plane->GetNormal().length2() > 0.0f; }

} // namespace

KynTransform::KynTransform() = default;

// The order of the list is a contract: the method computing the matrix fetches each parent by its
// index in it. This holds for all the define-as operations below, so reordering a list means
// changing the matching ParentAs calls too.
void KynTransform::DefineAsTranslation(KynVector* shift) {
    Define(Translation, {shift}, SetsChangedMark(FindRow(Translation)));
}

void KynTransform::DefineAsPointReflection(KynPoint* centre) {
    Define(PointReflection, {centre}, SetsChangedMark(FindRow(PointReflection)));
}

void KynTransform::DefineAsLineReflection(KynLine* axis) {
    Define(LineReflection, {axis}, SetsChangedMark(FindRow(LineReflection)));
}

void KynTransform::DefineAsPlaneReflection(KynPlane* mirror) {
    Define(PlaneReflection, {mirror}, SetsChangedMark(FindRow(PlaneReflection)));
}

void KynTransform::DefineAsLinearMap(KynVector* a1, KynVector* a2, KynVector* a3) {
    Define(LinearMap, {a1, a2, a3}, SetsChangedMark(FindRow(LinearMap)));
}

void KynTransform::DefineAsRotationByTwoVectors(KynLine* axis, KynVector* from, KynVector* to) {
    Define(RotationByTwoVectors, {axis, from, to}, SetsChangedMark(FindRow(RotationByTwoVectors)));
}

void KynTransform::DefineAsRotationByVectorLength(KynLine* axis, KynVector* angle) {
    Define(RotationByVectorLength, {axis, angle}, SetsChangedMark(FindRow(RotationByVectorLength)));
}

// The axis is parent 0 here as in the other two rotations, which lets all three end in
// RotationAboutFirstParent.
void KynTransform::DefineAsRotationByTerm(KynLine* axis, KynTerm* angleTerm) {
    Define(RotationByTerm, {axis, angleTerm}, SetsChangedMark(FindRow(RotationByTerm)));
}

void KynTransform::DefineAsParallelProjection(KynPlane* target, KynVector* direction) {
    Define(ParallelProjection, {target, direction}, SetsChangedMark(FindRow(ParallelProjection)));
}

// Both projections keep the plane as parent 0, so the centre is parent 1, whereas in a central
// dilation the centre is parent 0.
void KynTransform::DefineAsCentralProjection(KynPlane* target, KynPoint* centre) {
    Define(CentralProjection, {target, centre}, SetsChangedMark(FindRow(CentralProjection)));
}

void KynTransform::DefineAsComposition(KynTransform* first, KynTransform* second) {
    Define(Composition, {first, second}, SetsChangedMark(FindRow(Composition)));
}

void KynTransform::DefineAsCentralDilation(KynPoint* centre, KynTerm* factorTerm) {
    Define(CentralDilation, {centre, factorTerm}, SetsChangedMark(FindRow(CentralDilation)));
}

// Uses the matrix left by the last Recompute and does not ask whether the mapping is defined. An
// undefined mapping holds the identity, so it returns points unchanged.
osg::Vec3f KynTransform::MapPoint(const osg::Vec3f& point) const {
    return MapPointByMatrix(m_matrix, point);
}

// Like the other matrix methods, it changes nothing itself: it returns a matrix or nothing, and
// Recompute turns nothing into the undefined state.
std::optional<osg::Matrixf> KynTransform::TranslationByVector() const {
    KynVector* shift = ParentAs<KynVector>(0);
    if (!shift)
        return std::nullopt;
    return TranslationMatrix(shift->GetDirection());
}

std::optional<osg::Matrixf> KynTransform::ReflectionInPoint() const {
    KynPoint* centre = ParentAs<KynPoint>(0);
    if (!centre)
        return std::nullopt;
    return PointReflectionMatrix(centre->GetPosition());
}

std::optional<osg::Matrixf> KynTransform::ReflectionInLine() const {
    KynLine* axis = ParentAs<KynLine>(0);
    if (!axis)
        return std::nullopt;
    return LineReflectionMatrix(axis->GetSupportPoint(), axis->GetUnitDirection());
}

std::optional<osg::Matrixf> KynTransform::ReflectionInPlane() const {
    KynPlane* mirror = ParentAs<KynPlane>(0);
    // HasNormal also covers a missing plane, so the mirror can be used without a further null
    // test.
    if (!HasNormal(mirror))
        return std::nullopt;
    return PlaneReflectionMatrix(mirror->GetSupportPoint(), mirror->GetNormal());
}

std::optional<osg::Matrixf> KynTransform::LinearMapByVectors() const {
    KynVector* a1 = ParentAs<KynVector>(0);
    KynVector* a2 = ParentAs<KynVector>(1);
    KynVector* a3 = ParentAs<KynVector>(2);
    // Only missing parents are refused. Linearly dependent vectors still go on to LinearMapMatrix,
    // so a map that flattens space is not ruled out at this point.
    if (!a1 || !a2 || !a3)
        return std::nullopt;
    return LinearMapMatrix(a1->GetDirection(), a2->GetDirection(), a3->GetDirection());
}

// Last step of all three rotation kinds; the angle arrives in radians. The test on the angle asks
// whether there is one, not whether it is zero, so a rotation by 0 stays defined.
std::optional<osg::Matrixf>
KynTransform::RotationAboutFirstParent(std::optional<double> angle) const {
    KynLine* axis = ParentAs<KynLine>(0);
    // A rotation about a line without direction would silently be the identity.
    if (!axis || !angle || axis->GetUnitDirection().length2() == 0.0f)
        return std::nullopt;
    return RotationMatrix(axis->GetSupportPoint(), axis->GetUnitDirection(),
                          static_cast<float>(*angle));
}

std::optional<osg::Matrixf> KynTransform::RotationBetweenVectors() const {
    KynLine* axis = ParentAs<KynLine>(0);
    KynVector* from = ParentAs<KynVector>(1);
    KynVector* to = ParentAs<KynVector>(2);
    // The axis is tested here although RotationAboutFirstParent tests it again, because its
    // direction is already needed to work out the angle between the vectors.
    if (!axis || !from || !to)
        return std::nullopt;
    return RotationAboutFirstParent(
        RotationAngleBetween(from->GetDirection(), to->GetDirection(), axis->GetUnitDirection()));
}

// The vector's length is the angle in radians, whatever the angle unit.
std::optional<osg::Matrixf> KynTransform::RotationByLength() const {
    KynVector* angle = ParentAs<KynVector>(1);
    if (!angle)
        return std::nullopt;
    // A length is never negative, so the direction of turning comes from the axis alone. The
    // vector (3, 4, 0) turns by 5 radians.
    return RotationAboutFirstParent(angle->GetDirection().length());
}

// The term's value is read in the angle unit set now.
std::optional<osg::Matrixf> KynTransform::RotationByValue() const {
    std::optional<double> angle = TermNumber(ParentAs<KynTerm>(1));
    // With degrees set, a value of 90 becomes 90 / 180 * Pi, about 1.571; otherwise 90 means 90
    // radians. A missing number skips the conversion and is refused by RotationAboutFirstParent.
    // Since the setting is read here, changing it affects the matrix only at the next Recompute.
    if (angle && IsDegreeSettingOn())
        angle = *angle / 180.0 * Pi;
    return RotationAboutFirstParent(angle);
}

std::optional<osg::Matrixf> KynTransform::ProjectionAlongVector() const {
    KynPlane* target = ParentAs<KynPlane>(0);
    KynVector* direction = ParentAs<KynVector>(1);
    // Only the plane's normal is tested here. How the direction lies to the plane is not looked
    // at; a matrix that comes out non-finite is caught in Recompute.
    if (!HasNormal(target) || !direction)
        return std::nullopt;
    return ParallelProjectionMatrix(target->GetSupportPoint(), target->GetNormal(),
                                    direction->GetDirection());
}

std::optional<osg::Matrixf> KynTransform::ProjectionFromPoint() const {
    KynPlane* target = ParentAs<KynPlane>(0);
    KynPoint* centre = ParentAs<KynPoint>(1);
    if (!HasNormal(target) || !centre)
        return std::nullopt;
    return CentralProjectionMatrix(target->GetSupportPoint(), target->GetNormal(),
                                   centre->GetPosition());
}

// The parents' matrices are taken as they stand, so both parents must be up to date before this
// mapping is recomputed. The order of the parents matters, because mappings in general do not
// commute.
std::optional<osg::Matrixf> KynTransform::CompositionOfMappings() const {
    KynTransform* first = ParentAs<KynTransform>(0);
    KynTransform* second = ParentAs<KynTransform>(1);
    if (!first || !second)
        return std::nullopt;
    return CompositionMatrix(first->GetMatrix(), second->GetMatrix());
}

std::optional<osg::Matrixf> KynTransform::DilationFromPoint() const {
    KynPoint* centre = ParentAs<KynPoint>(0);
    const std::optional<double> factor = TermNumber(ParentAs<KynTerm>(1));
    // The factor is tested for presence, not for its value, so 0 and negative factors are passed
    // on as numbers.
    if (!centre || !factor)
        return std::nullopt;
    return CentralDilationMatrix(centre->GetPosition(), static_cast<float>(*factor));
}

void KynTransform::Recompute() {
    // Starting from the identity means that every path which finds no usable matrix leaves a
    // harmless mapping behind instead of the previous, outdated one.
    m_matrix.makeIdentity();
    const KindRow* row = FindRow(m_kind);
    // This must come before the row is used, since FindRow answers null for a number outside the
    // table, which a loaded kind could be.
    if (!row) {
        SetDefined(true, false);
        return;
    }
    // Called through a copy: g++'s sanitizer misreads a call straight through the table entry
    // as one through a null object.
    const Computation compute = row->compute;
    const std::optional<osg::Matrixf> matrix = (this->*compute)();
    // The presence of a matrix is tested first, because an empty optional must not be
    // dereferenced. The finiteness test then stops infinities and NaN before they enter m_matrix
    // and, through MapPoint or a composition, reach dependent objects.
    const bool defined = matrix && IsFiniteMatrix(*matrix);
    if (defined)
        m_matrix = *matrix;
    SetDefined(defined, false);
}

void KynTransform::Realize() {
    // The matrix comes first because the tree shows its rows; added earlier, they would show
    // values from before the computation.
    Recompute();
    AddToObjectTree();
}

// The matrix and defined state are brought up to date on every call, even in batch mode, so that
// images depending on the mapping can follow each sample. Only the work on the tree is left out
// then.
void KynTransform::Update() {
    ++m_state->updateCounter;
    Recompute();
    m_state->changed = false;
    // Without an object tree there are no rows to refresh, and in batch mode rewriting them for
    // each intermediate state would be wasted work.
    if (m_state->batchMode || !ObjectTree)
        return;
    RefreshTreeItemText();
    RefreshRowTexts();
}
