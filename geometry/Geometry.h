// Shared geometric constructions of the objects, mappings and the 3D view: perpendicular pairs,
// plane, line, circle and sphere intersections, and a small Gauss solver.
#pragma once

#include <Eigen/Core>
#include <initializer_list>
#include <osg/LineSegment>
#include <osg/Plane>
#include <osg/Vec3f>
#include <vector>

// Planes are carried as osg::Plane(n, n·P) for a plane through P with normal n and read as the
// set of x with n·x equal to the fourth coefficient. This is the opposite sign of osg's own
// distance function, so never mix these planes with osg::Plane::distance.
osg::Plane PlaneThroughPoint(const osg::Vec3f& point, const osg::Vec3f& normal);

// Two unit vectors perpendicular to d (which need not be a unit vector), v = d × u.
void MakePerpendicularPair(const osg::Vec3f& d, osg::Vec3f& u, osg::Vec3f& v);

// Point where the whole line through start and end meets the plane; (1000, 1000, 1000) when
// the line is parallel to it.
osg::Vec3f IntersectPlaneAndLine(const osg::Plane& plane, const osg::Vec3f& start,
                                 const osg::Vec3f& end);
osg::Vec3f IntersectPlaneAndLine(const osg::Plane& plane, const osg::LineSegment& segment);
bool IsLineNotParallelToPlane(const osg::Plane& plane, const osg::LineSegment& segment);

// The not-found marker of IntersectPlaneAndLine.
inline osg::Vec3f NoIntersectionPoint() { return osg::Vec3f(1000.0f, 1000.0f, 1000.0f); }

// The point halfway between a and b.
inline osg::Vec3f MidpointOf(const osg::Vec3f& a, const osg::Vec3f& b) {
    return a * 0.5f + b * 0.5f;
}

// The unit vector along v; a zero vector stays zero.
osg::Vec3f UnitVector(osg::Vec3f v);

// Positions are single precision, so a place computed from coordinates that reach a given scale
// is only known to a few float steps of that scale: the allowance for that rounding.
double RoundingAllowance(double scale);

// The largest absolute coordinate of the points, or size when that is larger: the scale of the
// rounding allowance for a figure at those points.
double CoordinateScale(std::initializer_list<osg::Vec3f> points, double size);

// Whether |deviation| stays within share·size, plus the rounding allowance of coordinates up to
// scale. Tolerances scale with the objects they compare this way, so that they are neither too
// loose for small objects nor too tight for large ones or ones far from the origin.
bool IsNegligible(double deviation, double share, double size, double scale);

// Whether a and b are parallel up to the sine of their angle: |a × b| against |a|·|b|, in double
// precision and before anything is normalised, so that normals differing only by rounding count
// as parallel. A zero vector is parallel to every vector.
bool AreParallel(const osg::Vec3f& a, const osg::Vec3f& b, double sineLimit);

// Whether a and b are perpendicular up to the cosine of their angle (|a·b| against |a|·|b|): a
// line along a runs in a plane with normal b. A zero vector is perpendicular to every vector.
bool ArePerpendicular(const osg::Vec3f& a, const osg::Vec3f& b, double cosineLimit);

// How far the centre of a sphere (or circle) of radius r may lie from a line or plane that still
// touches it: the discriminant allowance of −0.0001 for a unit radius and direction, scaled with
// the radius, and the rounding allowance of coordinates up to scale. A line or plane moved through
// the tangent position keeps its touching point within that.
double TouchingDistance(double radius, double scale);

// The parameters t where the line point + t·d meets the sphere of centre c and radius r (its sign
// does not matter): first the larger one, (√D − B) / 2A, then (−B − √D) / 2A. The quadratic is
// formed from point − c in double precision, its discriminant from the distance of c from the
// line, so far from the origin nothing cancels. A line passing within TouchingDistance gives the
// touching point twice; false for a line farther off or without direction.
bool IntersectLineAndSphere(const osg::Vec3f& point, const osg::Vec3f& d, const osg::Vec3f& c,
                            double r, double roots[2]);

// point + t·d, formed in double precision.
osg::Vec3f PointAlongLine(const osg::Vec3f& point, const osg::Vec3f& d, double t);

// Gauss elimination with partial pivoting for n = 1 to 3 unknowns. Each row holds the n
// coefficients followed by the right-hand side; rows are left in their eliminated form. False
// when a pivot falls below 1e-5 in magnitude (singular or nearly so), or n is out of range.
bool SolveGauss(double rows[][4], int n, double solution[]);

// The line in which two planes (point and normal each) meet: its point nearest to point1 and its
// unit direction. False for planes whose normals make an angle with a sine below 0.0001.
bool IntersectTwoPlanes(const osg::Vec3f& point1, const osg::Vec3f& normal1,
                        const osg::Vec3f& point2, const osg::Vec3f& normal2, osg::Vec3f& point,
                        osg::Vec3f& direction);

// True when two circles (or spheres) of the given radii whose centres are dist apart cross in
// two points; false when they touch, are concentric, separate or nested.
bool CirclesCrossInTwoPoints(double radius1, double radius2, double dist);

// The two crossing points of two circles in one plane with normal n; x1 lies on the side of
// (centre2 − centre1) × n.
bool IntersectCoplanarCircles(const osg::Vec3f& centre1, double radius1, const osg::Vec3f& centre2,
                              double radius2, const osg::Vec3f& normal, osg::Vec3f& x1,
                              osg::Vec3f& x2);

// The circle in which the plane through point with the given normal cuts the sphere: its normal
// (a copy of the plane's), centre and radius. False, with radius 0, when the plane misses the
// sphere or has no normal; a tangent plane (within TouchingDistance) gives radius 0 and true.
bool CutSphereByCirclePlane(const osg::Vec3f& point, const osg::Vec3f& normal,
                            const osg::Vec3f& sphereCentre, double sphereRadius,
                            osg::Vec3f& circleNormal, osg::Vec3f& circleCentre,
                            double& circleRadius);

bool IntersectCircleAndSphere(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                              const osg::Vec3f& sphereCentre, double sphereRadius, osg::Vec3f& x1,
                              osg::Vec3f& x2);

// Of two circles in different planes, the point that lies on both among the two where the line
// common to their planes (through linePoint with direction d) meets the first circle: the first
// root (which = 0) or the second (1) of IntersectLineAndSphere. It counts when its distances
// from both centres are off their radii by no more than a twentieth of the radius (a squared
// distance off by a tenth of the squared radius). False for a line that misses the first circle
// or a point off the second.
bool IntersectCirclesAlongLine(const osg::Vec3f& linePoint, const osg::Vec3f& d,
                               const osg::Vec3f& centre1, double radius1, const osg::Vec3f& centre2,
                               double radius2, int which, osg::Vec3f& x);

// Whether x, a point found on the circle's sphere, lies in the circle's plane: within the share
// of its radius (and the rounding of the coordinates) of it.
bool LiesInCirclePlane(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                       const osg::Vec3f& x, double share);

// Where the line through linePoint with direction d crosses the circle's plane, when that point
// lies on the circle within a thousandth of its radius (and the rounding of the coordinates).
// False for a line parallel to the plane.
bool CrossPlaneOnCircle(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                        const osg::Vec3f& linePoint, const osg::Vec3f& d, osg::Vec3f& x);

// The points where the line through linePoint with direction d meets the circle. A line in the
// circle's plane gives two points (equal for a tangent) and twoSolutions true; a line crossing
// the plane gives its one crossing point in x1 when that lies on the circle within a thousandth
// of its radius (x2 untouched).
bool IntersectLineAndCircle(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                            const osg::Vec3f& linePoint, const osg::Vec3f& d, osg::Vec3f& x1,
                            osg::Vec3f& x2, bool& twoSolutions);

// Conversions between the scene graph's single and the intersection queries' double precision.
osg::Vec3f ToVec3f(double a, double b, double c);
osg::Vec3f ToVec3f(const Eigen::Vector3d& v);
Eigen::Vector3d ToWmVector3d(float x, float y, float z);
Eigen::Vector3d ToWmVector3d(const osg::Vec3f& v);
