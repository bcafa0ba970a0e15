// The creation commands that build one object from an ObjectIndexList of parents, one value per
// way of making an object. Konstruktion::Create carries each out by its row in CreationRows.cpp.
#pragma once

enum class CreationCommand {
    // Planes.
    CreatePlaneThroughThreePoints,
    CreatePlaneFromPointAndTwoVectors,
    CreatePlaneFromPointAndNormal,
    CreatePerpendicularOrParallelPlane,
    // Vectors.
    CreateVectorFromTwoPoints,
    CreateVectorSum,
    CreateVectorDifference,
    CreateCrossProduct,
    // Lines, segments and cylinders.
    CreateLineThroughTwoPoints,
    CreateIntersectionLinePlanePlane,
    CreatePerpendicularOrParallelLine,
    CreateSegmentFromTwoPoints,
    CreateCylinderWithTermRadius,
    CreateCylinderWithVectorRadius,
    CreateLineFromPointAndDirection,
    CreateIntersectionSegmentTriangleTriangle,
    CreateIntersectionSegmentTrianglePlane,
    CreateIntersectionSegmentParallelogramPlane,
    CreateIntersectionSegmentParallelogramTriangle,
    CreateIntersectionSegmentParallelogramParallelogram,
    // Animations.
    CreateAnimation,
    // Points on carriers, from vectors and terms, intersections and midpoints.
    CreatePointOnLine,
    CreatePointOnPlane,
    CreatePointOnCircle,
    CreatePointOnSphere,
    CreateVectorTipPoint,
    CreatePointFromTerm,
    CreateIntersectionPointObjectLine,
    CreateIntersectionPointLinePlane,
    CreateIntersectionPointThreePlanes,
    CreateIntersectionPointLineLine,
    CreateMidpoint,
    CreateFirstIntersectionPointCircleCircle,
    CreateSecondIntersectionPointCircleCircle,
    CreateFirstIntersectionPointLineCircle,
    CreateSecondIntersectionPointLineCircle,
    CreateFirstIntersectionPointLineSphere,
    CreateSecondIntersectionPointLineSphere,
    CreateFirstIntersectionPointCircleSphere,
    CreateSecondIntersectionPointCircleSphere,
    CreateFirstIntersectionPointCirclePlane,
    CreateSecondIntersectionPointCirclePlane,
    // Images under a mapping.
    CreateImageOfPoint,
    CreateImageOfLine,
    CreateImageOfTriangle,
    CreateImageOfParallelogram,
    // Mappings.
    CreateTranslationByVector,
    CreatePointReflection,
    CreateLineReflection,
    CreatePlaneReflection,
    CreateLinearMapFromThreeVectors,
    CreateRotationByTwoVectors,
    CreateRotationByVectorLength,
    CreateRotationByTerm,
    CreateParallelProjection,
    CreateCentralProjection,
    CreateCompositionOfTransforms,
    CreateCentralDilation,
    // Circles by a normal and of spheres.
    CreateCircleFromCentreBoundaryPointAndNormal,
    CreateCircleFromCentreRadiusVectorAndNormal,
    CreateIntersectionCircleSphereSphere,
    CreateIntersectionCircleSpherePlane,
    // Loci.
    CreateIntersectionCurveObjectPlane,
    CreateLocus,
    CreateLocusSurfaceOfCurve,
    CreateLocusSurfaceTwoDrivers,
    // Measuring terms.
    CreateVectorLengthTerm,
    CreateSegmentLengthTerm,
    CreateScalarProductTerm,
    CreateAngleTermTwoObjects,
    CreateAngleTermThreePoints,
    // Solids.
    CreateParallelogram,
    CreateTriangle,
    CreateSphereFromCentreAndRadiusVector,
    CreateSphereFromCentreAndBoundaryPoint,
    // Solids whose radius is a term (Konstruktion::CreateSphereWithRadiusTerm and
    // Konstruktion::CreateCircleWithRadiusTerm also take the list without it).
    CreateSphereWithRadiusTerm,
    CreateCircleWithRadiusTerm,
    Count
};
