// KynParallel: a filled parallelogram spanned by three consecutive corners A, B, C, or the image
// of another parallelogram under a mapping. Its fourth corner D = A + C − B lies opposite B.
// Intersection lines read it as two double-precision triangles sharing the diagonal A C.
#pragma once

#include "geometry/TriangleIntersection.h"
#include "objects/KynSpannedPolygon.h"

class KynParallel : public KynSpannedPolygon {
public:
    KynParallel();

    // The source's three given corners mapped one by one; the fourth follows from them.
    void DefineAsImage(KynParallel* source, KynObject* mapping);

    osg::Vec3f GetFourthCorner() const;
    // A, B, C and A, C, D: together they cover the parallelogram.
    Triangle3d GetFirstWm4Triangle() const;
    Triangle3d GetSecondWm4Triangle() const;

    int GetType() const override { return KYN_PARALLEL; }

protected:
    std::vector<osg::Vec3f> DrawnCorners() const override;
};
