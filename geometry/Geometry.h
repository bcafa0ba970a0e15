// Shared geometric constructions of the objects, mappings and the 3D view: perpendicular pairs,
// plane, line, circle and sphere intersections, and a small Gauss solver.
#pragma once

#include <Eigen/Core>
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

// Gauss elimination with partial pivoting for n = 1 to 3 unknowns. Each row holds the n
// coefficients followed by the right-hand side; rows are left in their eliminated form. False
// when a pivot falls below 1e-5 in magnitude (singular or nearly so), or n is out of range.
bool SolveGauss(double rows[][4], int n, double solution[]);

// The line in which two planes (point and normal each) meet: its point nearest to point1 and its
// unit direction. False for parallel planes.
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
// sphere or has no normal; a tangent plane gives radius 0 and true.
bool CutSphereByCirclePlane(const osg::Vec3f& point, const osg::Vec3f& normal,
                            const osg::Vec3f& sphereCentre, double sphereRadius,
                            osg::Vec3f& circleNormal, osg::Vec3f& circleCentre,
                            double& circleRadius);

bool IntersectCircleAndSphere(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                              const osg::Vec3f& sphereCentre, double sphereRadius, osg::Vec3f& x1,
                              osg::Vec3f& x2);

// The points where the line through linePoint with direction d meets the circle. A line in the
// circle's plane gives two points (equal for a tangent) and twoSolutions true; a line crossing
// the plane gives its one crossing point in x1 when that lies on the circle (x2 untouched).
bool IntersectLineAndCircle(const osg::Vec3f& centre, double radius, const osg::Vec3f& normal,
                            const osg::Vec3f& linePoint, const osg::Vec3f& d, osg::Vec3f& x1,
                            osg::Vec3f& x2, bool& twoSolutions);

// Conversions between the scene graph's single and the intersection queries' double precision.
osg::Vec3f ToVec3f(double a, double b, double c);
osg::Vec3f ToVec3f(const Eigen::Vector3d& v);
Eigen::Vector3d ToWmVector3d(float x, float y, float z);
Eigen::Vector3d ToWmVector3d(const osg::Vec3f& v);
