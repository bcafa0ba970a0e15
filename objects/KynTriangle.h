// KynTriangle: a filled triangle spanned by three points, or the image of another triangle under
// a mapping. Intersection lines read it as a double-precision triangle; flat objects built on it
// read its normal.
#pragma once

#include "geometry/TriangleIntersection.h"
#include "objects/KynSpannedPolygon.h"

class KynTriangle : public KynSpannedPolygon {
public:
    KynTriangle();

    // The source's corners mapped one by one, in the source's order.
    void DefineAsImage(KynTriangle* source, KynObject* mapping);

    // A, B, C in this order.
    Triangle3d GetWm4Triangle() const;

    int GetType() const override { return KYN_TRIANGLE; }

protected:
    std::vector<osg::Vec3f> DrawnCorners() const override;
};
