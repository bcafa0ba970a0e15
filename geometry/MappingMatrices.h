// The 4 × 4 matrices of the mappings of space and the mapping of a point by one. A matrix M acts
// on points as column vectors, (x', y', z', w) = M · (x, y, z, 1), with M(r, c) the entry in row
// r and column c: the upper-left block is the linear part, column 3 the translation.
#pragma once

#include <osg/Matrixf>
#include <osg/Vec3f>

osg::Matrixf TranslationMatrix(const osg::Vec3f& shift);
osg::Matrixf PointReflectionMatrix(const osg::Vec3f& centre);
// The mirror axis through support with the given direction; a zero direction gives a matrix
// that is not finite.
osg::Matrixf LineReflectionMatrix(const osg::Vec3f& support, const osg::Vec3f& direction);
osg::Matrixf PlaneReflectionMatrix(const osg::Vec3f& point, const osg::Vec3f& normal);
// The linear map sending the unit vectors to a1, a2 and a3.
osg::Matrixf LinearMapMatrix(const osg::Vec3f& a1, const osg::Vec3f& a2, const osg::Vec3f& a3);
// The scene graph's rotation by angle about the axis, used unchanged on column vectors: seen from
// the axis' tip it turns clockwise. An axis of length zero gives the identity.
osg::Matrixf RotationMatrix(const osg::Vec3f& support, const osg::Vec3f& axis, float angle);
// The angle for RotationMatrix that turns the direction of a1 towards that of a2 about the axis,
// whichever way the axis points: the angle between them in space, or 2π less it. Not a number
// when either vector has no length.
double RotationAngleBetween(const osg::Vec3f& a1, const osg::Vec3f& a2, const osg::Vec3f& axis);
// Onto the plane through point with the normal, along direction; not finite when the direction
// lies in the plane or either vector has no length.
osg::Matrixf ParallelProjectionMatrix(const osg::Vec3f& point, const osg::Vec3f& normal,
                                      const osg::Vec3f& direction);
// Onto the plane through point with the normal, from centre. Its last row gives the weight
// n̂·(centre − X), which is 0 on the plane through the centre parallel to the projection plane.
osg::Matrixf CentralProjectionMatrix(const osg::Vec3f& point, const osg::Vec3f& normal,
                                     const osg::Vec3f& centre);
osg::Matrixf CentralDilationMatrix(const osg::Vec3f& centre, float factor);
// First one mapping, then the other: second · first.
osg::Matrixf CompositionMatrix(const osg::Matrixf& first, const osg::Matrixf& second);

// The image of point: divided by the weight unless the weight is exactly 0 (a weight that is not
// a number divides too).
osg::Vec3f MapPointByMatrix(const osg::Matrixf& matrix, const osg::Vec3f& point);

bool IsFiniteMatrix(const osg::Matrixf& matrix);
