// The dispatcher's code table. The codes of the user tool bars' preselection have no row yet: they
// build nothing.
#include "commands/ConstructionCodes.h"

#include <algorithm>
#include <vector>

namespace {

using C = CreationCommand;
using A = ConstructionCode::Action;

// Maps each construction code to what Build does for it, as a constant table searched by
// FindConstructionCode. Rows are plain aggregates, and the two helpers here copy a row, set one
// flag and return it, so the table needn't spell out the unused second command before the flag.
// Dispatch looks a row up once a mode's picks are complete; StepKindsOfCreation looks it up
// earlier to derive a starter's step kinds, and gets them only from rows whose action is Create.
// This helper marks codes 6 to 9, and its flag takes effect only in Build's Create branch.
ConstructionCode AtClick(ConstructionCode row) {
    row.startsAtClick = true;
    return row;
}

// Build reads this flag before it switches on the action, so it works for SelectionCommand rows
// (51 and 72) as well as for the Create rows 31 to 35. It clears Mode.CheckSubtypes, after which
// StepAccepts tests the kinds alone, until a Start with subtypes turns the test on again. For
// example, row 31 comes back with CreateLocus and no second command unchanged and endsSubtypeTest
// set to true.
ConstructionCode EndingSubtypes(ConstructionCode row) {
    row.endsSubtypeTest = true;
    return row;
}

// clang-format off
const std::vector<ConstructionCode> Codes = {
    {0, A::Create, C::CreateIntersectionPointLineLine},
    {1, A::Create, C::CreateFirstIntersectionPointLineCircle, C::CreateSecondIntersectionPointLineCircle},
    {2, A::Create, C::CreateIntersectionPointLinePlane},
    {3, A::Create, C::CreateFirstIntersectionPointLineSphere, C::CreateSecondIntersectionPointLineSphere},
    {4, A::Create, C::CreateFirstIntersectionPointCircleCircle, C::CreateSecondIntersectionPointCircleCircle},
    {5, A::Create, C::CreateIntersectionPointThreePlanes},
    AtClick({6, A::Create, C::CreatePointOnPlane}),
    AtClick({7, A::Create, C::CreatePointOnLine}),
    AtClick({8, A::Create, C::CreatePointOnSphere}),
    AtClick({9, A::Create, C::CreatePointOnCircle}),
    {10, A::Create, C::CreatePointFromTerm},
    {11, A::Create, C::CreateMidpoint},
    {12, A::Create, C::CreateImageOfPoint},
    {13, A::Create, C::CreateLineThroughTwoPoints},
    {14, A::Create, C::CreateIntersectionLinePlanePlane},
    {15, A::Create, C::CreatePerpendicularOrParallelLine},
    {16, A::Create, C::CreateSegmentFromTwoPoints},
    {17, A::Create, C::CreatePlaneThroughThreePoints},
    {18, A::Create, C::CreatePlaneFromPointAndNormal},
    {19, A::Create, C::CreatePerpendicularOrParallelPlane},
    {20, A::Create, C::CreatePlaneFromPointAndTwoVectors},
    {21, A::Create, C::CreateTriangle},
    {22, A::Create, C::CreateParallelogram},
    {29, A::Create, C::CreateSphereFromCentreAndBoundaryPoint},
    {30, A::Create, C::CreateSphereFromCentreAndRadiusVector},
    EndingSubtypes({31, A::Create, C::CreateLocus}),
    EndingSubtypes({32, A::Create, C::CreateLocus}),
    EndingSubtypes({33, A::Create, C::CreateLocusSurfaceTwoDrivers}),
    EndingSubtypes({34, A::Create, C::CreateLocus}),
    EndingSubtypes({35, A::Create, C::CreateLocusSurfaceOfCurve}),
    {36, A::Create, C::CreateVectorFromTwoPoints},
    {37, A::Create, C::CreateVectorSum},
    {38, A::Create, C::CreateVectorDifference},
    {39, A::CrossProduct, C::CreateCrossProduct},
    {40, A::Create, C::CreatePointReflection},
    {41, A::Create, C::CreatePlaneReflection},
    {42, A::Create, C::CreateRotationByTwoVectors},
    {43, A::Create, C::CreateRotationByVectorLength},
    {44, A::Create, C::CreateRotationByTerm},
    {45, A::Create, C::CreateTranslationByVector},
    {46, A::Create, C::CreateLinearMapFromThreeVectors},
    {54, A::PlayMacro, C::Count},
    {64, A::ChooseByFlatSecond, C::CreatePerpendicularOrParallelLine, C::CreatePlaneFromPointAndNormal},
    {65, A::ChooseByFlatSecond, C::CreatePlaneFromPointAndNormal, C::CreatePerpendicularOrParallelLine},
    {67, A::BindPoint, C::Count},
    {68, A::ReleasePoint, C::Count},
    {76, A::StorePreselection, C::Count},
    // The picks go to the buttons and commands that build from the selection: circles, mappings,
    // loci, the angles, the sphere, dependent points and the intersection of two objects.
    {23, A::SelectionCommand, C::Count},
    {24, A::SelectionCommand, C::Count},
    {25, A::SelectionCommand, C::Count},
    {26, A::SelectionCommand, C::Count},
    {27, A::SelectionCommand, C::Count},
    {28, A::SelectionCommand, C::Count},
    {47, A::SelectionCommand, C::Count},
    {48, A::SelectionCommand, C::Count},
    {49, A::SelectionCommand, C::Count},
    {50, A::SelectionCommand, C::Count},
    EndingSubtypes({51, A::SelectionCommand, C::Count}),
    EndingSubtypes({72, A::SelectionCommand, C::Count}),
    {70, A::SelectionCommand, C::Count},
    {71, A::SelectionCommand, C::Count},
    {77, A::SelectionCommand, C::Count},
    {78, A::SelectionCommand, C::Count},
    {52, A::SelectionCommand, C::Count},
    {55, A::SelectionCommand, C::Count},
    {56, A::SelectionCommand, C::Count},
    {57, A::SelectionCommand, C::Count},
    {58, A::SelectionCommand, C::Count},
    {66, A::SelectionCommand, C::Count},
    {69, A::SelectionCommand, C::Count},
};
// clang-format on

} // namespace

// The pointer leads into the constant table, so callers may keep it and must not free it. The
// table is filled during static initialization, so this must not be called from another file's
// static initializer, which may run first.
const ConstructionCode* FindConstructionCode(int code) {
    // The rows aren't sorted by code (23 stands after 76), so the search has to be linear. If a
    // code had two rows, the first would win.
    const auto row = std::find_if(Codes.begin(), Codes.end(),
                                  [code](const ConstructionCode& row) { return row.code == code; });
    // A code with no row, such as 53 or 60, gives null; Dispatch then builds nothing and
    // StepKindsOfCreation returns no kinds.
    return row == Codes.end() ? nullptr : &*row;
}
